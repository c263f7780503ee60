#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of transaction lists. Stand-in until style editing arrives.
class RibbonStyleTransactionsTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
