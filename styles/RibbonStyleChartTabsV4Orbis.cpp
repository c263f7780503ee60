#include "styles/RibbonStyleChartTabsV4Orbis.h"

#include "platform/modules/chart/StyleChartWindow.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditChartWindowStyle.h"

bool RibbonStyleChartTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33309, 33632};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33309) {
            if (!AddStyleGroupControls(AddGroup(tab, 33344), CmdTargetEditChartWindowStyle::kIds, StyleChartWindow::Type, GalleryVariant::Chart))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
