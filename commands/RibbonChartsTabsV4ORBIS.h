#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's chart tabs. Stand-in until the module ribbon tabs arrive.
class RibbonChartsTabsV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
