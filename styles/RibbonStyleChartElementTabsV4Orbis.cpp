#include "styles/RibbonStyleChartElementTabsV4Orbis.h"

#include "platform/modules/chart/StyleChartElement.h"
#include "styles/CmdTargetEditChartElementStyle.h"

bool RibbonStyleChartElementTabsV4Orbis::CreateTabs()
{
    return CreateCommonTabs({{33361}, nullptr, 33369,
                             CmdTargetEditChartElementStyle::kIds, StyleChartElement::Type, GalleryVariant::Plain});
}
