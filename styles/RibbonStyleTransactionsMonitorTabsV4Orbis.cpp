#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"

namespace {

// The odd rows' side: the ids the even side's map starts from.
const TextFieldSideBuilder::SideIds kOddSide{145, 33807, 323, 33808, 319, 33809, 33810,
                                             {33811, 33812, 33813, 33814, 33815, 33816}};

} // namespace

RibbonStyleTransactionsMonitorTabsV4Orbis::RibbonStyleTransactionsMonitorTabsV4Orbis(RibbonsFactory* factory,
                                                                                     ValmoroRibbonBar* ribbonBar)
    : RibbonStyleTransactionsMonitorTabs(factory, ribbonBar, CmdTargetEditTransactionsMonitorStyle::kIds,
                                         StyleTransactionsMonitor::Type, kOddSide, {})
{
}

bool RibbonStyleTransactionsMonitorTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{139, 33827, 143, 33828, 144, 33829, 33830, 33831};
    const SideIdMap evenRows = TextFieldSideBuilder::MakeSideMap({{145, 317}, {319, 321}}, {{33807, 33817, 10}});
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
