#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of chart windows. Stand-in until style editing arrives.
class RibbonStyleChartTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
