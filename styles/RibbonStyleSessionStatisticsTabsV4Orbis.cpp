#include "styles/RibbonStyleSessionStatisticsTabsV4Orbis.h"

#include "sessionstatistics/StyleSessionStatistics.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditSessionStatisticsStyle.h"

bool RibbonStyleSessionStatisticsTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33380, 33444, 33445, 33446, 33447, 33453};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33380) {
            if (!AddGridLinesGroup(tab, {33392, 33382, 33379, 33383, 33381, 33384, 33385, 33386}))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, 478), CmdTargetEditSessionStatisticsStyle::kIds, StyleSessionStatistics::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
