#include "styles/RibbonStyleOffersTabsV4Orbis.h"

#include "platform/modules/offers/StyleOffers.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditOffersStyle.h"

bool RibbonStyleOffersTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33179, 33180};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33179) {
            if (!AddGridLinesGroup(tab, {367, 33193, 33192, 33194, 33204, 33195, 33196, 33197}))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, 365), CmdTargetEditOffersStyle::kIds, StyleOffers::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
