#pragma once
#include "styles/StyleEditTabsCreator.h"

class RibbonGroup;
class RibbonTab;

// What an orders sheet style's tab creator builds beside the general and
// summary tabs: the price-row tab, the odd/even rows tab, the style group
// and which optional chooser groups exist.
class RibbonStyleOrdersSheet : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;

protected:
    virtual bool CreatePriceRowTab() = 0;
    virtual bool CreateColumnsAndRowsTab() = 0;
    virtual bool CreateStyleGroup(RibbonGroup* group) = 0;
    virtual bool IsGroupAvailable(unsigned groupId) const = 0;
};
