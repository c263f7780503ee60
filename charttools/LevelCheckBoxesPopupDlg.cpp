/*
 * Keeps a column of check boxes in step with a drawing's levels, where row n is the nth id given
 * to the constructor. ShowStates sets marks, enabled states and the OK button in one pass, and the
 * flag it stores decides whether OnOkClicked may close the popup.
 */
#include "charttools/LevelCheckBoxesPopupDlg.h"

#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"

LevelCheckBoxesPopupDlg::LevelCheckBoxesPopupDlg(unsigned templateId, unsigned okId, unsigned cancelId,
                                                 unsigned separatorId, std::vector<unsigned> checkBoxIds,
                                                 RibbonControlPopupEx* popupControl)
    : ChartPopupDlg(templateId, okId, cancelId, popupControl), m_separatorId(separatorId),
      m_checkBoxIds(std::move(checkBoxIds))
{
}

void LevelCheckBoxesPopupDlg::DoDataExchange(DataExchange& exchange)
{
    DDX_Control(exchange, m_separatorId, m_separator);
}

bool LevelCheckBoxesPopupDlg::IsChecked(std::size_t row) const
{
    // A row past the ids, or one whose control is absent or no ButtonCtrl, reads as unchecked.
    const auto* box = row < m_checkBoxIds.size() ? dynamic_cast<const ButtonCtrl*>(GetDlgItem(m_checkBoxIds[row])) : nullptr;
    return box && box->GetCheck() == BST_CHECKED;
}

void LevelCheckBoxesPopupDlg::SetChecked(std::size_t row, bool checked)
{
    if (auto* box = row < m_checkBoxIds.size() ? dynamic_cast<ButtonCtrl*>(GetDlgItem(m_checkBoxIds[row])) : nullptr)
        box->SetCheck(checked ? BST_CHECKED : BST_UNCHECKED);
}

void LevelCheckBoxesPopupDlg::ShowStates(const std::vector<bool>& states, bool hasLevels)
{
    m_hasLevels = hasLevels;
    if (Wnd* ok = GetDlgItem(GetOkId()))
        ok->EnableWindow(hasLevels);
    for (std::size_t row = 0; row < m_checkBoxIds.size(); ++row) {
        // The bounds test comes before states[row]: five boxes with three states leave rows 3 and
        // 4 cleared and disabled.
        SetChecked(row, row < states.size() && states[row]);
        if (Wnd* box = GetDlgItem(m_checkBoxIds[row]))
            box->EnableWindow(row < states.size());
    }
}

void LevelCheckBoxesPopupDlg::OnOkClicked()
{
    // A confirmation that does not come through the disabled button is stopped here.
    if (m_hasLevels)
        ClosePopup(true);
}
