#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of quote tables. Stand-in until style editing arrives.
class RibbonStyleTableTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
