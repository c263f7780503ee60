#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of quote tables. Stand-in until style editing arrives.
class RibbonStyleTableTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
