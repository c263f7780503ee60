#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The creator of tabs an edition does not have: it adds nothing and
// succeeds, so that the ribbon still comes up.
class EmptyTabsCreator : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
    bool CreateTabs() override { return true; }
};
