#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's transaction-list tabs. Stand-in until the module ribbon tabs arrive.
class RibbonTransListsTabsV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
