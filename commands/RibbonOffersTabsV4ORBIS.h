#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's offers tabs. Stand-in until the module ribbon tabs arrive.
class RibbonOffersTabsV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
