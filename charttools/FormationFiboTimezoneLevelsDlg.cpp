/*
 * Shows the enabled flags of a shared level container as check boxes and writes them back on
 * request, box i standing for level i in both directions.
 */
#include "charttools/FormationFiboTimezoneLevelsDlg.h"

#include "charttools/FormationCommandRoutines.h"
#include "platform/modules/chart/FiboLevelsContainer.h"

#include <algorithm>

FormationFiboTimezoneLevelsDlg::FormationFiboTimezoneLevelsDlg(RibbonControlPopupEx* popupControl)
    : LevelCheckBoxesPopupDlg(kTemplateId, 1047, 1048, 1046,
                              {1044, 1049, 1051, 1053, 1055, 1058, 1060, 1081, 1084, 1086, 1098, 1100, 1102, 1104, 1107},
                              popupControl)
{
}

void FormationFiboTimezoneLevelsDlg::FillFromChart()
{
    SetLevels(GetActiveFormationFiboLevels());
}

void FormationFiboTimezoneLevelsDlg::SetLevels(std::shared_ptr<FiboLevelsContainer> levels)
{
    m_levels = std::move(levels);
    std::vector<bool> states;
    // Stops at the shorter of the two: 18 levels give 15 states, 10 levels give 10. A null entry
    // counts as off.
    for (std::size_t i = 0; m_levels && i < std::min(kZones, m_levels->Size()); ++i)
        states.push_back(m_levels->GetLevel(i) && m_levels->GetLevel(i)->Enabled() != 0);
    ShowStates(states, m_levels != nullptr);
}

std::shared_ptr<FiboLevelsContainer> FormationFiboTimezoneLevelsDlg::GetLevels()
{
    // Uses the same bound as SetLevels, so levels past the last box keep their flag; null entries
    // are skipped.
    for (std::size_t i = 0; m_levels && i < std::min(kZones, m_levels->Size()); ++i)
        if (const std::shared_ptr<FiboLevel> level = m_levels->GetLevel(i))
            level->Enabled(IsChecked(i) ? 1 : 0);
    return m_levels;
}
