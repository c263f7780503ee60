#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"

bool RibbonStyleTransactionsMonitorTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33806, 33805};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33806) {
            if (!AddGridLinesGroup(tab, {139, 33827, 143, 33828, 144, 33829, 33830, 33831}))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, 142), CmdTargetEditTransactionsMonitorStyle::kIds, StyleTransactionsMonitor::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
