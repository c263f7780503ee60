#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of session statistics. Stand-in until style editing arrives.
class RibbonStyleSessionStatisticsTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
