#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"

namespace {

using Side = TextFieldSideBuilder;
constexpr unsigned kChooserCaption = 323;

// The odd rows' side: the ids the even side's map starts from.
Side::SideIds OddRows()
{
    return Side::SideOf(CmdTargetEditTransactionsMonitorStyle::Commands().sides[0].Ids(), 145, kChooserCaption, 319);
}

Side::SideIds EvenRows()
{
    return Side::SideOf(CmdTargetEditTransactionsMonitorStyle::Commands().sides[1].Ids(), 317, kChooserCaption, 321);
}

} // namespace

RibbonStyleTransactionsMonitorTabsV4Orbis::RibbonStyleTransactionsMonitorTabsV4Orbis(RibbonsFactory* factory,
                                                                                     ValmoroRibbonBar* ribbonBar)
    : RibbonStyleTransactionsMonitorTabs(factory, ribbonBar, CmdTargetEditTransactionsMonitorStyle::kIds,
                                         StyleTransactionsMonitor::Type, OddRows(), {})
{
}

bool RibbonStyleTransactionsMonitorTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{139, 33827, 143, 33828, 144, 33829, 33830, 33831};
    const SideIdMap evenRows = Side::MapSides(OddRows(), EvenRows());
    ValmoroTab* general = AddTab(33806);
    if (!general || !AddGridLinesGroup(general, kGrid) || !AddColouringGroup(general, 140, 33832, kGrid.colour) ||
        !CreateStyleGroup(general))
        return false;
    UseStylePreviews(general);
    RegisterTab(general);
    ValmoroTab* parameters = AddTab(33805);
    if (!parameters)
        return false;
    for (const SideIdMap& side : {Sides().IdentityMap(), evenRows})
        if (!CreateSide(parameters, side))
            return false;
    UseStylePreviews(parameters);
    RegisterTab(parameters);
    return true;
}
