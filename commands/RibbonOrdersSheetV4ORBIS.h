#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's orders-sheet tabs. Stand-in until the module ribbon tabs arrive.
class RibbonOrdersSheetV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
