#include "styles/RibbonStyleChartElementTabsV4Orbis.h"

#include "platform/modules/chart/StyleChartElement.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditChartElementStyle.h"

bool RibbonStyleChartElementTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33361};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33361) {
            if (!AddStyleGroupControls(AddGroup(tab, 33369), CmdTargetEditChartElementStyle::kIds, StyleChartElement::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
