/*
 * Flattens the three groups of fan lines into one list of rows, so that a check box index is
 * enough to find its line. SetLevels builds m_rowLevels and shows each line's visibility;
 * GetLevels walks the same list to store the boxes and returns the container it was given.
 */
#include "charttools/FormationGannFanLevelsDlg.h"

#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/GannFanFormationLevelsParam.h"
#include "platform/modules/chart/GannFanLevelsContainer.h"

FormationGannFanLevelsDlg::FormationGannFanLevelsDlg(RibbonControlPopupEx* popupControl)
    : LevelCheckBoxesPopupDlg(kTemplateId, 1079, 1080, 1078, {1050, 1054, 1056, 1057, 1059, 1061, 1062, 1063, 1064},
                              popupControl)
{
}

void FormationGannFanLevelsDlg::FillFromChart()
{
    const SimpleValue value = ActiveObjectsContainer::GetActiveFormationParameter(FormationParam::GannLevels);
    if (const auto* param = dynamic_cast<const GannFanFormationLevelsParam*>(value.AsObject().get()))
        SetLevels(param->Levels());
}

void FormationGannFanLevelsDlg::SetLevels(std::shared_ptr<GannFanLevelsContainer> levels)
{
    m_levels = std::move(levels);
    // Cleared even for null levels, so no row keeps a line of the former container.
    m_rowLevels.clear();
    if (m_levels) {
        for (std::size_t i = 0; i < m_levels->VerticalLevelsAmount(); ++i)
            m_rowLevels.push_back(m_levels->VerticalLevel(i));
        m_rowLevels.push_back(m_levels->BaseLevel());
        for (std::size_t i = 0; i < m_levels->HorizontalLevelsAmount(); ++i)
            m_rowLevels.push_back(m_levels->HorizontalLevel(i));
    }
    // With six vertical and six horizontal lines, the 13 rows are cut to nine: the vertical ones,
    // the base and two horizontal ones.
    if (m_rowLevels.size() > GetCheckBoxCount())
        m_rowLevels.resize(GetCheckBoxCount());
    std::vector<bool> states;
    for (const auto& level : m_rowLevels)
        states.push_back(level && level->Visible());
    ShowStates(states, m_levels != nullptr);
}

std::shared_ptr<GannFanLevelsContainer> FormationGannFanLevelsDlg::GetLevels()
{
    // A null line keeps its row, which holds the later indices in step with the boxes.
    for (std::size_t row = 0; row < m_rowLevels.size(); ++row)
        if (m_rowLevels[row])
            m_rowLevels[row]->Visible(IsChecked(row));
    return m_levels;
}
