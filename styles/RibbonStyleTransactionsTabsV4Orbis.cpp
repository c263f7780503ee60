#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"

#include "platform/modules/translist/StyleTransactionList.h"
#include "styles/CmdTargetEditTransactionsStyle.h"

bool RibbonStyleTransactionsTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{385, 33231, 33243, 33232, 33244, 33233, 33234, 33235};
    return CreateCommonTabs({{33227, 33228, 33229, 33230}, &kGrid, 387,
                             CmdTargetEditTransactionsStyle::kIds, StyleTransactionList::Type, GalleryVariant::Plain});
}
