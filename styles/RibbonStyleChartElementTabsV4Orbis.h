#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of chart elements. Stand-in until style editing arrives.
class RibbonStyleChartElementTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
