#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's details tabs. Stand-in until the module ribbon tabs arrive.
class RibbonDetailsTabsV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
