#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's quote-table tabs. Stand-in until the module ribbon tabs arrive.
class RibbonTablesTabsV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
