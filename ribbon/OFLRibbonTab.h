#pragma once
#include "ribbon/ValmoroTab.h"

class RibbonOFLTabsCreator;

// The formula editor's tab: the folder group, then the formula group.
class OFLRibbonTab : public ValmoroTab {
public:
    explicit OFLRibbonTab(RibbonOFLTabsCreator* creator);

protected:
    bool CreateGroups() override;
};
