#pragma once
#include "charttools/LevelCheckBoxesPopupDlg.h"

#include <memory>

class FiboLevelsContainer;

// The popup of the Fibonacci time zones: a check box for each of the 15
// zones "0" to "610". GetLevels writes the states into the levels it was
// filled with and gives those back.
class FormationFiboTimezoneLevelsDlg : public LevelCheckBoxesPopupDlg {
public:
    static constexpr unsigned kTemplateId = 513;
    static constexpr std::size_t kZones = 15;

    explicit FormationFiboTimezoneLevelsDlg(RibbonControlPopupEx* popupControl);

    // The levels of the active drawing.
    void FillFromChart();
    // Levels past the 15th are kept as they are; zones past a shorter list
    // are off and disabled.
    void SetLevels(std::shared_ptr<FiboLevelsContainer> levels);
    // Null when it was filled with none.
    std::shared_ptr<FiboLevelsContainer> GetLevels();

private:
    std::shared_ptr<FiboLevelsContainer> m_levels;
};
