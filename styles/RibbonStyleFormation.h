#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of drawing tools. Stand-in until style editing arrives.
class RibbonStyleFormation : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
