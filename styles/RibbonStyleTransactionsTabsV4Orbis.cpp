/*
 * Builds four tabs for the transaction list style: a general one and three that hold two sides
 * each. The six sides share one builder set up with side 0, and a map from side 0's ids gives each
 * its own controls. Each tab is registered once its groups are complete.
 */
#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"

#include "platform/modules/translist/StyleTransactionList.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTransactionsStyle.h"

namespace {

using Side = TextFieldSideBuilder;

// The target's side `n` (odd and even rows, the first and second styles of
// rises and of falls) in its chooser and text groups.
Side::SideIds SideOf(size_t n)
{
    // Indexed like the target's sides, so n must be below 6.
    static constexpr std::pair<unsigned, unsigned> kGroups[] = {{146, 374}, {375, 376}, {377, 378},
                                                                {379, 380}, {381, 382}, {383, 384}};
    return Side::SideOf(CmdTargetEditTransactionsStyle::Commands().sides[n].Ids(), kGroups[n].first, 33242,
                        kGroups[n].second);
}

} // namespace

RibbonStyleTransactionsTabsV4Orbis::RibbonStyleTransactionsTabsV4Orbis(RibbonsFactory* factory,
                                                                       ValmoroRibbonBar* ribbonBar)
    : RibbonStyleTransactionsTabs(factory, ribbonBar, CmdTargetEditTransactionsStyle::kIds,
                                  StyleTransactionList::Type, SideOf(0), {.colourCaptions = false})
{
}

bool RibbonStyleTransactionsTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{385, 33231, 33243, 33232, 33244, 33233, 33234, 33235};
    ValmoroTab* general = AddTab(33227);
    if (!general || !AddGridLinesGroup(general, kGrid) || !AddColouringGroup(general, 386, 33236, kGrid.colour) ||
        !CreateStyleGroup(general))
        return false;
    UseStylePreviews(general);
    RegisterTab(general);
    // Runs on across the tabs instead of restarting: 33228 takes sides 0 and 1, 33229 takes 2 and
    // 3, 33230 takes 4 and 5. Another tab id in the list would need two more sides and group
    // pairs.
    unsigned side = 0;
    for (unsigned tabId : {33228u, 33229u, 33230u}) {
        ValmoroTab* tab = AddTab(tabId);
        if (!tab)
            return false;
        for (unsigned end = side + 2; side < end; ++side)
            if (!CreateSide(tab, Side::MapSides(SideOf(0), SideOf(side))))
                return false;
        UseStylePreviews(tab);
        RegisterTab(tab);
    }
    return true;
}
