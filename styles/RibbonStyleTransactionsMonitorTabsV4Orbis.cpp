#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"

#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "styles/CmdTargetEditTransactionsMonitorStyle.h"

bool RibbonStyleTransactionsMonitorTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{139, 33827, 143, 33828, 144, 33829, 33830, 33831};
    return CreateCommonTabs({{33806, 33805}, &kGrid, 142,
                             CmdTargetEditTransactionsMonitorStyle::kIds, StyleTransactionsMonitor::Type, GalleryVariant::Plain});
}
