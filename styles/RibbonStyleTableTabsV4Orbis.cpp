#include "styles/RibbonStyleTableTabsV4Orbis.h"

#include "platform/modules/table/StyleTable.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTableStyle.h"

bool RibbonStyleTableTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33141, 33142};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33141) {
            if (!AddGridLinesGroup(tab, {54, 33102, 33101, 33104, 33103, 33105, 33106, 33107}))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, 78), CmdTargetEditTableStyle::kIds, StyleTable::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
