#pragma once
#include "styles/StyleEditSideTabs.h"

// The builders of the offers style's tabs.
class RibbonStyleOffersTabs : public StyleEditSideTabs {
public:
    using StyleEditSideTabs::StyleEditSideTabs;
};
