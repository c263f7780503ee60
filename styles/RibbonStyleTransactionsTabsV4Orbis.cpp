#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"

#include "platform/modules/translist/StyleTransactionList.h"
#include "ribbon/ValmoroTab.h"
#include "styles/CmdTargetEditTransactionsStyle.h"

namespace {

// The odd rows' side: the ids every side map starts from.
const TextFieldSideBuilder::SideIds kOddSide{146, 33245, 33242, 33254, 374, 33246, 33247,
                                             {33248, 33249, 33250, 33251, 33252, 33253}};
constexpr unsigned kIdsPerSide = 10;

} // namespace

RibbonStyleTransactionsTabsV4Orbis::RibbonStyleTransactionsTabsV4Orbis(RibbonsFactory* factory,
                                                                       ValmoroRibbonBar* ribbonBar)
    : RibbonStyleTransactionsTabs(factory, ribbonBar, CmdTargetEditTransactionsStyle::kIds,
                                  StyleTransactionList::Type, kOddSide, {.colourCaptions = false})
{
}

TextFieldSideBuilder::SideIdMap RibbonStyleTransactionsTabsV4Orbis::SideMap(unsigned n)
{
    static constexpr std::pair<unsigned, unsigned> kGroups[] = {{146, 374}, {375, 376}, {377, 378},
                                                                {379, 380}, {381, 382}, {383, 384}};
    return TextFieldSideBuilder::MakeSideMap({{146, kGroups[n].first}, {374, kGroups[n].second}},
                                             {{33245, 33245 + kIdsPerSide * n, kIdsPerSide}});
}

bool RibbonStyleTransactionsTabsV4Orbis::CreateTabs()
{
    static constexpr GridLineIds kGrid{385, 33231, 33243, 33232, 33244, 33233, 33234, 33235};
    ValmoroTab* general = AddTab(33227);
    if (!general || !AddGridLinesGroup(general, kGrid) || !AddColouringGroup(general, 386, 33236, kGrid.colour) ||
        !CreateStyleGroup(general))
        return false;
    UseStylePreviews(general);
    RegisterTab(general);
    unsigned side = 0;
    for (unsigned tabId : {33228u, 33229u, 33230u}) {
        ValmoroTab* tab = AddTab(tabId);
        if (!tab)
            return false;
        for (unsigned end = side + 2; side < end; ++side)
            if (!CreateSide(tab, SideMap(side)))
                return false;
        UseStylePreviews(tab);
        RegisterTab(tab);
    }
    return true;
}
