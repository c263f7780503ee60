#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's session-statistics tabs. Stand-in until the module ribbon tabs arrive.
class RibbonSessionStatisticsV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
