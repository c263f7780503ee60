#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of text fields. Stand-in until style editing arrives.
class RibbonStyleTextFieldTabs : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
