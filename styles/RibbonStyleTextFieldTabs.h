#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of text fields. Stand-in until style editing arrives.
class RibbonStyleTextFieldTabs : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
