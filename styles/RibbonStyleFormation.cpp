#include "styles/RibbonStyleFormation.h"

#include "platform/modules/chart/StyleFormation.h"
#include "ribbon/RibbonGroup.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditFormationStyle.h"

bool RibbonStyleFormation::CreateTabs()
{
    constexpr unsigned kPasteGroup = 33636;
    const StyleEditCommandIds& ids = CmdTargetEditFormationStyle::kIds;
    ValmoroTab* tab = AddTab(33635);
    RibbonGroup* paste = AddGroup(tab, kPasteGroup);
    RibbonGroup* changes = AddGroup(tab, ids.styleGroup);
    if (!paste || !changes)
        return false;
    if (IsExtended()) {
        if (!AddCopyFromGallery(paste, ids.copyFrom, StyleFormation::Type, GalleryVariant::Plain) ||
            !AddNameBox(changes, ids.nameBox))
            return false;
    } else {
        paste->SetVisible(false);
    }
    if (!AddStyleGroupControls(changes, ids, StyleFormation::Type, GalleryVariant::Plain, Extras::None))
        return false;
    RegisterTab(tab);
    return true;
}
