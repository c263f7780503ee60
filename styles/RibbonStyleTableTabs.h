#pragma once
#include "styles/StyleEditTabsCreator.h"

// The quote table style's tabs: the general tab, then the parameters tab
// of the odd and even text fields.
class RibbonStyleTableTabs : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;

protected:
    virtual bool CreateGeneralTab() = 0;
    virtual bool CreateParametersTab() = 0;
};
