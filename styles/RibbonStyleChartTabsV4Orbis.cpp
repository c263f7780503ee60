#include "styles/RibbonStyleChartTabsV4Orbis.h"

#include "platform/modules/chart/StyleChartWindow.h"
#include "styles/CmdTargetEditChartWindowStyle.h"

bool RibbonStyleChartTabsV4Orbis::CreateTabs()
{
    return CreateCommonTabs({{33309, 33632}, nullptr, 33344,
                             CmdTargetEditChartWindowStyle::kIds, StyleChartWindow::Type, GalleryVariant::Chart});
}
