#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of chart windows. Stand-in until style editing arrives.
class RibbonStyleChartTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
