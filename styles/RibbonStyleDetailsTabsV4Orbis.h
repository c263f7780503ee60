#pragma once
#include "styles/RibbonStyleDetailsTabs.h"

// The style-edit tabs of the details window style: grid lines, colouring
// and the style group, then the odd and even text fields.
class RibbonStyleDetailsTabsV4Orbis : public RibbonStyleDetailsTabs {
public:
    using RibbonStyleDetailsTabs::RibbonStyleDetailsTabs;
    bool CreateTabs() override;
};
