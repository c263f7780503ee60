#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's offers tabs. Stand-in until the module ribbon tabs arrive.
class RibbonOffersTabsV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
