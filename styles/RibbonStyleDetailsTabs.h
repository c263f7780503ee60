#pragma once
#include "styles/StyleEditTabsCreator.h"

// The details window style's tabs: the general tab, then the parameters
// tab of the odd and even text fields.
class RibbonStyleDetailsTabs : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
};
