#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit creator of a style whose tabs are not built yet: it adds
// nothing and succeeds.
class EmptyStyleEditTabs : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
    bool CreateTabs() override { return true; }
};
