#pragma once
#include "ribbon/RibbonStyleEditTabs.h"

// The style-edit tabs of offers windows. Stand-in until style editing arrives.
class RibbonStyleOffersTabsV4Orbis : public RibbonStyleEditTabs {
public:
    using RibbonStyleEditTabs::RibbonStyleEditTabs;
};
