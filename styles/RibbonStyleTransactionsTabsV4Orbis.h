#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of transaction lists. Stand-in until style editing arrives.
class RibbonStyleTransactionsTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
