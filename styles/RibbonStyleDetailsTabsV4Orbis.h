#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of details windows. Stand-in until style editing arrives.
class RibbonStyleDetailsTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
