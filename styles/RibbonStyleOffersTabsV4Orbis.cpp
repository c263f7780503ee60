/*
 * Builds the two style-edit tabs of the offers style. The side builder in the base class is set up
 * with the odd rows' ids, and the other sides are expressed as maps from those ids to their own.
 * CreateTabs uses such a map for the price row on the general tab and for the even rows on the
 * parameters tab, where the odd rows use the identity map.
 */
#include "styles/RibbonStyleOffersTabsV4Orbis.h"

#include "platform/modules/offers/StyleOffers.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditOffersStyle.h"

namespace {

using Side = TextFieldSideBuilder;

// The target's sides (price row, odd rows, even rows) in their chooser and
// text groups; their choosers share one short caption.
Side::SideIds SideOf(size_t n)
{
    // Pairs of chooser group and text group, indexed like the target's sides, so n must be below
    // 3. SideOf(2) gives chooser group 369 and text group 368.
    static constexpr std::pair<unsigned, unsigned> kGroups[] = {{363, 364}, {370, 371}, {369, 368}};
    return Side::SideOf(CmdTargetEditOffersStyle::Commands().sides[n].Ids(), kGroups[n].first, 33206,
                        kGroups[n].second);
}
constexpr size_t kPriceRow = 0;
// The ids every side map starts from.
constexpr size_t kOddRows = 1;
constexpr size_t kEvenRows = 2;

} // namespace

// The odd rows passed here must be the same side that MapSides starts from in CreateTabs.
RibbonStyleOffersTabsV4Orbis::RibbonStyleOffersTabsV4Orbis(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonStyleOffersTabs(factory, ribbonBar, CmdTargetEditOffersStyle::kIds, StyleOffers::Type, SideOf(kOddRows),
                            {.colourCaptions = false})
{
}

bool RibbonStyleOffersTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{367, 33193, 33192, 33194, 33204, 33195, 33196, 33197};
    const SideIdMap priceRow = Side::MapSides(SideOf(kOddRows), SideOf(kPriceRow));
    const SideIdMap evenRows = Side::MapSides(SideOf(kOddRows), SideOf(kEvenRows));
    ValmoroTab* general = AddTab(33179);
    if (!general || !CreateSide(general, priceRow) || !AddGridLinesGroup(general, kGrid) ||
        !AddColouringGroup(general, 366, 33198, kGrid.colour) || !CreateStyleGroup(general))
        return false;
    UseStylePreviews(general);
    RegisterTab(general);
    // The general tab is already registered at this point and stays so if the parameters tab
    // fails.
    ValmoroTab* parameters = AddTab(33180);
    if (!parameters || !CreateSide(parameters, Sides().IdentityMap()) || !CreateSide(parameters, evenRows))
        return false;
    UseStylePreviews(parameters);
    RegisterTab(parameters);
    return true;
}
