#include "styles/RibbonStyleSessionStatisticsTabsV4Orbis.h"

#include "sessionstatistics/StyleSessionStatistics.h"
#include "styles/CmdTargetEditSessionStatisticsStyle.h"

bool RibbonStyleSessionStatisticsTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{33392, 33382, 33379, 33383, 33381, 33384, 33385, 33386};
    return CreateCommonTabs({{33380, 33444, 33445, 33446, 33447, 33453}, &kGrid, 478,
                             CmdTargetEditSessionStatisticsStyle::kIds, StyleSessionStatistics::Type, GalleryVariant::Plain});
}
