#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of session statistics. Stand-in until style editing arrives.
class RibbonStyleSessionStatisticsTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
