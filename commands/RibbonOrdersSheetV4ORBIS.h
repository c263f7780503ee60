#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's orders-sheet tabs. Stand-in until the module ribbon tabs arrive.
class RibbonOrdersSheetV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
