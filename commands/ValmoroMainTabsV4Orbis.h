#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's main tabs. Stand-in until the module ribbon tabs arrive.
class ValmoroMainTabsV4Orbis : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
