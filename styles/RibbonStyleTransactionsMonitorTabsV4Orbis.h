#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of transactions monitors. Stand-in until style editing arrives.
class RibbonStyleTransactionsMonitorTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
