#pragma once
#include "styles/StyleEditSideTabs.h"

// The builders of the transactions monitor style's tabs.
class RibbonStyleTransactionsMonitorTabs : public StyleEditSideTabs {
public:
    using StyleEditSideTabs::StyleEditSideTabs;
};
