#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's chart tabs. Stand-in until the module ribbon tabs arrive.
class RibbonChartsTabsV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
