#pragma once
#include "ribbon/EmptyStyleEditTabs.h"

// The style-edit tabs of offers windows. Stand-in until style editing arrives.
class RibbonStyleOffersTabsV4Orbis : public EmptyStyleEditTabs {
public:
    using EmptyStyleEditTabs::EmptyStyleEditTabs;
};
