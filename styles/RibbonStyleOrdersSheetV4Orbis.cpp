#include "styles/RibbonStyleOrdersSheetV4Orbis.h"

#include "orderssheet/StyleOrdersSheet.h"
#include "styles/CmdTargetOrdersSheetStyle.h"

bool RibbonStyleOrdersSheetV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{551, 217, 288, 219, 289, 221, 222, 236};
    return CreateCommonTabs({{494, 193, 495, 183}, &kGrid, 216,
                             CmdTargetOrdersSheetStyle::kIds, StyleOrdersSheet::Type, GalleryVariant::Plain});
}
