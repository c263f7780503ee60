#pragma once
#include "styles/StyleEditSideTabs.h"

// The builders of the transaction list style's tabs.
class RibbonStyleTransactionsTabs : public StyleEditSideTabs {
public:
    using StyleEditSideTabs::StyleEditSideTabs;
};
