#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's details tabs. Stand-in until the module ribbon tabs arrive.
class RibbonDetailsTabsV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
