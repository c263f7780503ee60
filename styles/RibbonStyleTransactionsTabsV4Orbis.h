#pragma once
#include "styles/RibbonStyleTransactionsTabs.h"

// The style-edit tabs of the transaction list style: the general tab (grid
// lines, colouring, the style group), then three tabs of two sides each: odd
// and even rows, the two styles of rises, the two of falls.
class RibbonStyleTransactionsTabsV4Orbis : public RibbonStyleTransactionsTabs {
public:
    RibbonStyleTransactionsTabsV4Orbis(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateTabs() override;
};
