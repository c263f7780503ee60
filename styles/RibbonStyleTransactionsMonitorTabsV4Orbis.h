#pragma once
#include "styles/RibbonStyleTransactionsMonitorTabs.h"

// The style-edit tabs of the transactions monitor style: the general tab
// (grid lines, colouring, the style group), then the odd and even rows'
// sides.
class RibbonStyleTransactionsMonitorTabsV4Orbis : public RibbonStyleTransactionsMonitorTabs {
public:
    RibbonStyleTransactionsMonitorTabsV4Orbis(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateTabs() override;
};
