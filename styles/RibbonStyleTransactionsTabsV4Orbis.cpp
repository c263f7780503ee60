#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"

#include "platform/modules/translist/StyleTransactionList.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTransactionsStyle.h"

bool RibbonStyleTransactionsTabsV4Orbis::CreateTabs()
{
    static constexpr unsigned kTabs[] = {33227, 33228, 33229, 33230};
    for (unsigned id : kTabs) {
        ValmoroTab* tab = AddTab(id);
        if (!tab)
            return false;
        if (id == 33227) {
            if (!AddGridLinesGroup(tab, {385, 33231, 33243, 33232, 33244, 33233, 33234, 33235}))
                return false;
            if (!AddStyleGroupControls(AddGroup(tab, 387), CmdTargetEditTransactionsStyle::kIds, StyleTransactionList::Type, GalleryVariant::Plain))
                return false;
        }
        RegisterTab(tab);
    }
    return true;
}
