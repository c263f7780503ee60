#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of the orders sheet. Stand-in until style editing arrives.
class RibbonStyleOrdersSheetV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
