#pragma once
#include "styles/RibbonStyleSessionStatisticsTabs.h"

// The style-edit tabs of the session statistics style: general settings,
// the rises, falls, turnover and transactions lists and the overall pane's
// charts, registered in the order the mode selects from.
class RibbonStyleSessionStatisticsTabsV4Orbis : public RibbonStyleSessionStatisticsTabs {
public:
    using RibbonStyleSessionStatisticsTabs::RibbonStyleSessionStatisticsTabs;
    bool CreateTabs() override;

protected:
    bool CreateSideTab(RibbonTab* tab, const std::array<unsigned, 2>& groups,
                       const std::array<unsigned, 10>& controls) override;
    bool CreateStyleGroup(RibbonGroup* group) override;

private:
    bool CreateGeneralTab();
    bool CreateChartsTab();
};
