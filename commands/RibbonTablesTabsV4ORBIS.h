#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's quote-table tabs. Stand-in until the module ribbon tabs arrive.
class RibbonTablesTabsV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
