#include "styles/RibbonStyleOffersTabsV4Orbis.h"

#include "platform/modules/offers/StyleOffers.h"
#include "styles/CmdTargetEditOffersStyle.h"

bool RibbonStyleOffersTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{367, 33193, 33192, 33194, 33204, 33195, 33196, 33197};
    return CreateCommonTabs({{33179, 33180}, &kGrid, 365,
                             CmdTargetEditOffersStyle::kIds, StyleOffers::Type, GalleryVariant::Plain});
}
