#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of chart elements. Stand-in until style editing arrives.
class RibbonStyleChartElementTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
