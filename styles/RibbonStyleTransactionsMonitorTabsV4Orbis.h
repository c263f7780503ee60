#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of transactions monitors. Stand-in until style editing arrives.
class RibbonStyleTransactionsMonitorTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
