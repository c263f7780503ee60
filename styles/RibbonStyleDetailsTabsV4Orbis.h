#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of details windows. Stand-in until style editing arrives.
class RibbonStyleDetailsTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
