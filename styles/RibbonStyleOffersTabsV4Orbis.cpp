#include "styles/RibbonStyleOffersTabsV4Orbis.h"

#include "platform/modules/offers/StyleOffers.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditOffersStyle.h"

namespace {

// The odd rows' side: the ids every side map starts from.
const TextFieldSideBuilder::SideIds kOddSide{370, 33207, 33206, 33216, 371, 33208, 33209,
                                             {33210, 33211, 33212, 33213, 33214, 33215}};

} // namespace

RibbonStyleOffersTabsV4Orbis::RibbonStyleOffersTabsV4Orbis(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar)
    : RibbonStyleOffersTabs(factory, ribbonBar, CmdTargetEditOffersStyle::kIds, StyleOffers::Type, kOddSide,
                            {.colourCaptions = false})
{
}

bool RibbonStyleOffersTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{367, 33193, 33192, 33194, 33204, 33195, 33196, 33197};
    const SideIdMap priceRow = TextFieldSideBuilder::MakeSideMap({{370, 363}, {371, 364}, {33207, 33205}},
                                                                 {{33208, 33183, 9}});
    const SideIdMap evenRows = TextFieldSideBuilder::MakeSideMap({{370, 369}, {371, 368}}, {{33207, 33217, 10}});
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
