#pragma once
#include "styles/RibbonStyleChartTabs.h"

// The chart window style's tabs of this edition: the style group with the
// chart variant of the copy-from gallery, and the tab of indicator colours,
// drawing-tool style, highlight and marker colours and alert symbols.
class RibbonStyleChartTabsV4Orbis : public RibbonStyleChartTabs {
public:
    using RibbonStyleChartTabs::RibbonStyleChartTabs;

protected:
    bool CreateOtherParametersTab() override;
    bool CreateStyleGroup(RibbonGroup* group) override;

private:
    bool AddAlertSymbols(RibbonGroup* group);
};
