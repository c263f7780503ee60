/*
 * Builds and manages the four windows of one level row, cloned from the dialog's own controls.
 * Create must succeed before the row is used; the destructor destroys the windows. The index lives
 * in m_index, while the label and window ids are brought in line by separate calls.
 */
#include "charttools/FiboLevelDialogRow.h"

#include "platform/modules/chart/FiboLevel.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogStyles.h"

namespace {

std::wstring LabelOf(unsigned index)
{
    return L"Poziom " + std::to_wstring(index);
}

// MoveWindow takes a child's position in its parent's client coordinates, so the screen rectangle
// is converted first.
CRect RectInParent(const Wnd& window)
{
    CRect rect = window.GetWindowRect();
    window.GetParent()->ScreenToClient(rect);
    return rect;
}

} // namespace

FiboLevelDialogRow::~FiboLevelDialogRow()
{
    for (Wnd* control : GetControls())
        control->DestroyWindow();
}

bool FiboLevelDialogRow::Create(Dialog& parent, int yOffset, unsigned index)
{
    m_index = index;
    // The order must match Part and kTemplateIds, as the position picks both the model and the new
    // id: the edit of row 2 gets 1121 + 20 = 1141.
    const std::array<DialogControl*, 4> made{&m_checkBox, &m_label, &m_valueEdit, &m_spin};
    for (std::size_t part = 0; part < made.size(); ++part) {
        const Wnd* model = parent.GetDlgItem(kTemplateIds[part]);
        if (!model || !made[part]->CreateLike(*model, IdOf(static_cast<Part>(part), index), {0, yOffset}))
            return false;
    }
    m_label.SetWindowText(LabelOf(index));
    ShowSpin(false);
    m_valueEdit.SetValue(0, FiboLevelEditControl::kDecimals);
    return true;
}

// The windows keep their old ids until Renumber is called.
void FiboLevelDialogRow::SetIndex(unsigned index)
{
    m_index = index;
    m_label.SetWindowText(LabelOf(index));
}

void FiboLevelDialogRow::Renumber()
{
    for (std::size_t part = 0; part < kTemplateIds.size(); ++part)
        GetControls()[part]->SetDlgCtrlID(IdOf(static_cast<Part>(part), m_index));
}

void FiboLevelDialogRow::MoveBy(int dy)
{
    for (Wnd* control : GetControls()) {
        // After a Create that stopped halfway, some controls have no window to move.
        if (control->GetSafeHwnd() == WndHandle{})
            continue;
        const CRect rect = RectInParent(*control);
        control->MoveWindow({rect.left, rect.top + dy, rect.right, rect.bottom + dy});
    }
}

void FiboLevelDialogRow::WidenEditToSpin()
{
    const CRect edit = RectInParent(m_valueEdit);
    const CRect spin = RectInParent(m_spin);
    // An edit from 60 to 100 with a spin from 100 to 115 becomes 60 to 115.
    m_valueEdit.MoveWindow({edit.left, edit.top, spin.right, edit.bottom});
}

void FiboLevelDialogRow::ShowSpin(bool show)
{
    if (m_valueEdit.GetSafeHwnd() == WndHandle{} || m_spin.GetSafeHwnd() == WndHandle{})
        return;
    // Widening comes first in both cases. Setting the buddy narrows the edit each time, so
    // repeated calls with true would otherwise shrink it step by step.
    WidenEditToSpin();
    if (!show) {
        m_spin.ShowWindow(SW_HIDE);
        return;
    }
    // UDS_ALIGNRIGHT puts the spin on the edit's right edge and narrows it.
    m_spin.SendMessage(UDM_SETBUDDY, static_cast<WParam>(m_valueEdit.GetSafeHwnd()));
    m_spin.ShowWindow(SW_SHOWNA);
}

bool FiboLevelDialogRow::Owns(const Wnd* window) const
{
    // Compares object addresses, not window handles; null belongs to no row.
    return window == &m_checkBox || window == &m_label || window == &m_valueEdit || window == &m_spin;
}

void FiboLevelDialogRow::SetLevel(const FiboLevel& level, bool negativeValuesAllowed)
{
    // The sign rule is set before the value, so the edit already follows it when the level's
    // number arrives.
    m_valueEdit.NegativeValuesAllowed(negativeValuesAllowed);
    m_checkBox.SetCheck(level.Enabled() ? BST_CHECKED : BST_UNCHECKED);
    m_valueEdit.SetValue(level.Value(), FiboLevelEditControl::kDecimals);
}

std::shared_ptr<FiboLevel> FiboLevelDialogRow::GetLevel() const
{
    // Each call makes a new FiboLevel, so changing the result does not alter the row.
    return std::make_shared<FiboLevel>(m_valueEdit.GetLevelValue(), m_checkBox.GetCheck() == BST_CHECKED ? 1 : 0);
}
