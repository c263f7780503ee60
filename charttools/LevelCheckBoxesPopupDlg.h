#pragma once
#include "charttools/ChartPopupDlg.h"
#include "platform/controls/Separator.h"

#include <vector>

// The common shape of the popups that only switch a drawing's fixed levels
// on and off: a check box per level, a separator line and OK/Cancel. Enter
// confirms; Esc is left to the drop-down. Check boxes past the levels a
// drawing has are off and cannot be changed.
class LevelCheckBoxesPopupDlg : public ChartPopupDlg {
public:
    LevelCheckBoxesPopupDlg(unsigned templateId, unsigned okId, unsigned cancelId, unsigned separatorId,
                            std::vector<unsigned> checkBoxIds, RibbonControlPopupEx* popupControl);

    std::size_t GetCheckBoxCount() const { return m_checkBoxIds.size(); }
    bool IsChecked(std::size_t row) const;
    void SetChecked(std::size_t row, bool checked);

protected:
    // Shows the states of the first rows, one per level; the others are off
    // and disabled. With no levels at all OK is off.
    void ShowStates(const std::vector<bool>& states, bool hasLevels);
    bool HasLevels() const { return m_hasLevels; }

    void OnOkClicked() override;
    void DoDataExchange(DataExchange& exchange) override;

private:
    unsigned m_separatorId;
    std::vector<unsigned> m_checkBoxIds;
    Separator m_separator;
    bool m_hasLevels = false;
};
