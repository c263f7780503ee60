#include "styles/RibbonStyleTableTabsV4Orbis.h"

#include "platform/modules/table/StyleTable.h"
#include "styles/CmdTargetEditTableStyle.h"

bool RibbonStyleTableTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{54, 33102, 33101, 33104, 33103, 33105, 33106, 33107};
    return CreateCommonTabs({{33141, 33142}, &kGrid, 78,
                             CmdTargetEditTableStyle::kIds, StyleTable::Type, GalleryVariant::Plain});
}
