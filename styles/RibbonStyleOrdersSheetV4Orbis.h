#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of the orders sheet. Stand-in until style editing arrives.
class RibbonStyleOrdersSheetV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
