#pragma once
#include "styles/RibbonStyleOffersTabs.h"

// The style-edit tabs of the offers window style: the general tab (the price
// row's side, grid lines, colouring, the style group), then the odd and even
// rows' sides.
class RibbonStyleOffersTabsV4Orbis : public RibbonStyleOffersTabs {
public:
    RibbonStyleOffersTabsV4Orbis(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateTabs() override;
};
