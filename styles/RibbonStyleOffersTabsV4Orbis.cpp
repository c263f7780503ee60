#include "styles/RibbonStyleOffersTabsV4Orbis.h"

#include "platform/modules/offers/StyleOffers.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditOffersStyle.h"

namespace {

using Side = TextFieldSideBuilder;
// The style choosers' short caption, the same on every side.
constexpr unsigned kChooserCaption = 33206;

Side::SideIds PriceRow()
{
    return Side::SideOf(CmdTargetEditOffersStyle::Commands().sides[0].Ids(), 363, kChooserCaption, 364);
}

// The odd rows' side: the ids every side map starts from.
Side::SideIds OddRows()
{
    return Side::SideOf(CmdTargetEditOffersStyle::Commands().sides[1].Ids(), 370, kChooserCaption, 371);
}

Side::SideIds EvenRows()
{
    return Side::SideOf(CmdTargetEditOffersStyle::Commands().sides[2].Ids(), 369, kChooserCaption, 368);
}

} // namespace

RibbonStyleOffersTabsV4Orbis::RibbonStyleOffersTabsV4Orbis(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonStyleOffersTabs(factory, ribbonBar, CmdTargetEditOffersStyle::kIds, StyleOffers::Type, OddRows(),
                            {.colourCaptions = false})
{
}

bool RibbonStyleOffersTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{367, 33193, 33192, 33194, 33204, 33195, 33196, 33197};
    const SideIdMap priceRow = Side::MapSides(OddRows(), PriceRow());
    const SideIdMap evenRows = Side::MapSides(OddRows(), EvenRows());
    ValmoroTab* general = AddTab(33179);
    if (!general || !CreateSide(general, priceRow) || !AddGridLinesGroup(general, kGrid) ||
        !AddColouringGroup(general, 366, 33198, kGrid.colour) || !CreateStyleGroup(general))
        return false;
    UseStylePreviews(general);
    RegisterTab(general);
    ValmoroTab* parameters = AddTab(33180);
    if (!parameters || !CreateSide(parameters, Sides().IdentityMap()) || !CreateSide(parameters, evenRows))
        return false;
    UseStylePreviews(parameters);
    RegisterTab(parameters);
    return true;
}
