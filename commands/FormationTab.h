#pragma once
#include "platform/modules/chart/FormationType.h"
#include "ribbon/ValmoroTab.h"

#include <vector>

class RibbonFormationTabBase;

// The context tab of a selected drawing of some kinds: offered while a
// drawing of one of its kinds is the chart's active object, captioned with
// that kind's name; its builder makes its groups.
class FormationTab : public ValmoroTab {
public:
    // `type` NoFormation: a tab of no kind, never offered.
    FormationTab(FormationType type, RibbonFormationTabBase* builder);

    // Adds the kind unless the tab has it.
    void AddFormationType(FormationType type);
    const std::vector<FormationType>& GetFormationTypes() const { return m_formationTypes; }
    // The tool's settings group; 0 when the tab has none.
    unsigned GetSettingsGroupId() const { return m_settingsGroupId; }
    void SetSettingsGroupId(unsigned id) { m_settingsGroupId = id; }

    bool IsAvailable() override;
    // Builds the groups once, then captions the tab with the active kind.
    bool EnsureGroupsCreated() override;

protected:
    bool CreateGroups() override;

private:
    std::vector<FormationType> m_formationTypes;
    unsigned m_settingsGroupId = 0;
};

// The tab of each builder, named by the first kind it serves.
template <FormationType First>
class FormationTabOf : public FormationTab {
public:
    explicit FormationTabOf(RibbonFormationTabBase* builder) : FormationTab(First, builder) {}
};

using FormationLineTab = FormationTabOf<StraightLine>;
using FormationLineByAngleTab = FormationTabOf<AngleLine>;
using FormationVerticalHorizontalLineTab = FormationTabOf<VerticalLine>;
using FormationAndrewsPitchforkTab = FormationTabOf<AndrewsPitchfork>;
using FormationRegressionChannelTab = FormationTabOf<RegressionChannel>;
using FormationShapeTab = FormationTabOf<Triangle>;
using FormationFiboTab = FormationTabOf<FiboRetracement>;
using FormationFiboTimeRangeTab = FormationTabOf<FiboTimeRange>;
using FormationFiboAngleAndFanTab = FormationTabOf<FiboFan>;
using FormationFiboTimeZoneTab = FormationTabOf<FiboTimeZones>;
using FormationGannFanTab = FormationTabOf<GannFan>;
using FormationGannLineTab = FormationTabOf<GannLine>;
using FormationCycleLinesTab = FormationTabOf<CycleLines>;
using FormationTextboxTab = FormationTabOf<NoFormation>;
using FormationFanTab = FormationTabOf<Fan>;
using FormationTextLabelTab = FormationTabOf<TextLabel>;
