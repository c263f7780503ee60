#include "styles/RibbonStyleDetailsTabsV4Orbis.h"

#include "platform/modules/details/StyleDetails.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditDetailsStyle.h"

bool RibbonStyleDetailsTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33143, 33144};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33143) {
            if (!AddGridLinesGroup(tab, {133, 33145, 33156, 33146, 33157, 33147, 33148, 33149}))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, 137), CmdTargetEditDetailsStyle::kIds, StyleDetails::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
