#pragma once
#include "styles/StyleEditTabsCreator.h"

// The chart window style's tabs: the style tab (its style group filled by
// CreateStyleGroup) registered and selected first, then the tab of the
// other parameters, made only after the first was built completely.
class RibbonStyleChartTabs : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override;

protected:
    virtual bool CreateOtherParametersTab() = 0;
    virtual bool CreateStyleGroup(RibbonGroup* group) = 0;

private:
    bool CreateStyleTab();
};
