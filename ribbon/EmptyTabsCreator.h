#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The creator of a module whose tabs are not built yet: it adds nothing and
// succeeds, so that the ribbon still comes up.
class EmptyTabsCreator : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
    bool CreateTabs() override { return true; }
};
