#pragma once
#include "styles/StyleEditTabsCreator.h"
#include "styles/TextFieldSideBuilder.h"

// The builders of the transactions monitor style's tabs. Each text-field side is a style-chooser group and a text parameters
// group, laid out through a side id map; the style group ends the general tab.
class RibbonStyleTransactionsMonitorTabs : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;

protected:
    using SideIdMap = TextFieldSideBuilder::SideIdMap;
    virtual RibbonGroup* CreateStyleChooserGroup(RibbonTab* tab, const SideIdMap& side) = 0;
    virtual RibbonGroup* CreateTextParametersGroup(RibbonTab* tab, const SideIdMap& side) = 0;
    virtual bool CreateStyleGroup(RibbonTab* tab) = 0;
};
