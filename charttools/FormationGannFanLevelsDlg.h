#pragma once
#include "charttools/LevelCheckBoxesPopupDlg.h"

#include <memory>
#include <vector>

class GannFanLevelsContainer;
class GannLevel;

// The popup of the Gann fan: a check box per fan line, "8x1" to "1x8".
// The rows take the container's steep ("vertical") lines in order, then
// its base line, then its flat ("horizontal") lines, so the fifth row is
// the base line of the usual four and four. GetLevels writes the states
// into the levels it was filled with and gives those back.
class FormationGannFanLevelsDlg : public LevelCheckBoxesPopupDlg {
public:
    static constexpr unsigned kTemplateId = 514;

    explicit FormationGannFanLevelsDlg(RibbonControlPopupEx* popupControl);

    // The lines of the active drawing; a drawing without them leaves the
    // popup as it was.
    void FillFromChart();
    // Lines past the nine rows are kept as they are.
    void SetLevels(std::shared_ptr<GannFanLevelsContainer> levels);
    // Null when it was filled with none.
    std::shared_ptr<GannFanLevelsContainer> GetLevels();

private:
    std::shared_ptr<GannFanLevelsContainer> m_levels;
    // The line of each row, in row order.
    std::vector<std::shared_ptr<GannLevel>> m_rowLevels;
};
