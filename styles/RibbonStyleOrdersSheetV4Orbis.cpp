#include "styles/RibbonStyleOrdersSheetV4Orbis.h"

#include "orderssheet/StyleOrdersSheet.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetOrdersSheetStyle.h"

bool RibbonStyleOrdersSheetV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {494, 193, 495, 183};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 494) {
            if (!AddGridLinesGroup(tab, {551, 217, 288, 219, 289, 221, 222, 236}))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, 216), CmdTargetOrdersSheetStyle::kIds, StyleOrdersSheet::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
