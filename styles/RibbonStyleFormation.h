#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of drawing tools. Stand-in until style editing arrives.
class RibbonStyleFormation : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
