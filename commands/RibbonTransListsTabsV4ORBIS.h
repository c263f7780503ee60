#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's transaction-list tabs. Stand-in until the module ribbon tabs arrive.
class RibbonTransListsTabsV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
