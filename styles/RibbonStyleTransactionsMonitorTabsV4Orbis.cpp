/*
 * Builds the two tabs of the transactions monitor style. The base class's side builder is
 * constructed with the ids of side 0, the odd rows, and the even rows are made through a map from
 * those ids. CreateTabs finishes and registers the general tab before it starts on the parameters
 * tab.
 */
#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"

namespace {

using Side = TextFieldSideBuilder;

// The target's sides, odd rows (the ids the even side's map starts from) and
// even rows, in their chooser and text groups.
Side::SideIds SideOf(size_t n)
{
    // Chooser group and text group for each side, indexed like the target's sides, so n is 0 or 1.
    static constexpr std::pair<unsigned, unsigned> kGroups[] = {{145, 319}, {317, 321}};
    return Side::SideOf(CmdTargetEditTransactionsMonitorStyle::Commands().sides[n].Ids(), kGroups[n].first, 323,
                        kGroups[n].second);
}

} // namespace

RibbonStyleTransactionsMonitorTabsV4Orbis::RibbonStyleTransactionsMonitorTabsV4Orbis(RibbonsFactory* factory,
                                                                                     ValmoroRibbonBar* ribbonBar)
    : RibbonStyleTransactionsMonitorTabs(factory, ribbonBar, CmdTargetEditTransactionsMonitorStyle::kIds,
                                         StyleTransactionsMonitor::Type, SideOf(0), {})
{
}

bool RibbonStyleTransactionsMonitorTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{139, 33827, 143, 33828, 144, 33829, 33830, 33831};
    const SideIdMap evenRows = Side::MapSides(SideOf(0), SideOf(1));
    ValmoroTab* general = AddTab(33806);
    if (!general || !AddGridLinesGroup(general, kGrid) || !AddColouringGroup(general, 140, 33832, kGrid.colour) ||
        !CreateStyleGroup(general))
        return false;
    UseStylePreviews(general);
    RegisterTab(general);
    ValmoroTab* parameters = AddTab(33805);
    if (!parameters)
        return false;
    // Odd rows first, through the identity map, then even rows. A failure leaves the parameters
    // tab unregistered, while the general tab stays registered.
    for (const SideIdMap& side : {Sides().IdentityMap(), evenRows})
        if (!CreateSide(parameters, side))
            return false;
    UseStylePreviews(parameters);
    RegisterTab(parameters);
    return true;
}
