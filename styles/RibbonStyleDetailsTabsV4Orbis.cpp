#include "styles/RibbonStyleDetailsTabsV4Orbis.h"

#include "platform/modules/details/StyleDetails.h"
#include "styles/CmdTargetEditDetailsStyle.h"

bool RibbonStyleDetailsTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{133, 33145, 33156, 33146, 33157, 33147, 33148, 33149};
    return CreateCommonTabs({{33143, 33144}, &kGrid, 137,
                             CmdTargetEditDetailsStyle::kIds, StyleDetails::Type, GalleryVariant::Plain});
}
