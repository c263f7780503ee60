/*
 * Builds the tab's two groups through its creator; if the first fails, the second is not
 * attempted.
 */
#include "ribbon/OFLRibbonTab.h"

#include "ribbon/RibbonOFLTabsCreator.h"

OFLRibbonTab::OFLRibbonTab(RibbonOFLTabsCreator* creator) : ValmoroTab(ertlModule, creator) {}

bool OFLRibbonTab::CreateGroups()
{
    auto* creator = static_cast<RibbonOFLTabsCreator*>(GetCreator());
    return creator->CreateFolderGroup(this) && creator->CreateFormulaGroup(this);
}
