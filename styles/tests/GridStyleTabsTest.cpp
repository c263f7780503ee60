/*
 * Checks the ribbon tabs built for the offers, transaction list and transactions monitor styles:
 * their groups and order, the control ids and captions inside them, and the colouring menus. SetUp
 * runs the three builders against one factory, and the tests read the finished tabs back from it
 * by id. Each test runs twice, with the bool parameter saying whether the extended mode is on.
 * That mode decides if the style-chooser groups are visible, while ids and order must be the same
 * both ways.
 */
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlPopup.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "styles/RibbonStyleOffersTabsV4Orbis.h"
#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"
#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"
#include "styles/tests/StyleEditRibbonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

namespace {

// A tab's groups in order; the style-chooser groups are the hidden ones
// without "--extended".
struct TabCase {
    unsigned tab;
    // Hidden groups are listed too, so one list serves both runs.
    std::vector<unsigned> groups;
    // A subset of `groups`; when empty, the whole tab shows in either mode.
    std::set<unsigned> choosers;
};

class GridStyleTabsTest : public StyleEditRibbonTest {
protected:
    // The base SetUp runs first, since the builders need its factory and ribbon bar. The builders
    // are temporaries and the tabs stay with the factory. Their order matters: it is the
    // registration order the first test expects.
    void SetUp() override
    {
        StyleEditRibbonTest::SetUp();
        ValmoroRibbonBar* bar = factory->GetRibbonBar();
        ASSERT_TRUE(RibbonStyleOffersTabsV4Orbis(factory.get(), bar).CreateTabs());
        ASSERT_TRUE(RibbonStyleTransactionsTabsV4Orbis(factory.get(), bar).CreateTabs());
        ASSERT_TRUE(RibbonStyleTransactionsMonitorTabsV4Orbis(factory.get(), bar).CreateTabs());
    }
};

TEST_P(GridStyleTabsTest, EveryTabHasItsGroupsInOrderAndChoosersShowOnlyWithExtended)
{
    const std::vector<TabCase> cases = {
        {33179, {363, 364, 367, 366, 365}, {363}},
        {33180, {370, 371, 369, 368}, {370, 369}},
        {33227, {385, 386, 387}, {}},
        {33228, {146, 374, 375, 376}, {146, 375}},
        {33229, {377, 378, 379, 380}, {377, 379}},
        {33230, {381, 382, 383, 384}, {381, 383}},
        {33806, {139, 140, 142}, {}},
        {33805, {145, 319, 317, 321}, {145, 317}},
    };
    std::vector<unsigned> registered;
    for (const ValmoroTab* tab : factory->GetStyleEditTabs())
        registered.push_back(tab->GetID());
    // Tabs are listed in the order they were created, not by number, so 33806 stands before 33805.
    EXPECT_EQ(registered, (std::vector<unsigned>{33179, 33180, 33227, 33228, 33229, 33230, 33806, 33805}));
    for (const TabCase& each : cases) {
        SCOPED_TRACE(each.tab);
        const RibbonTab* tab = factory->FindTab(each.tab);
        ASSERT_NE(tab, nullptr);
        std::vector<unsigned> groups;
        for (int i = 0; i < tab->GetGroupCount(); ++i) {
            const RibbonTabGroup* group = tab->GetGroup(i);
            groups.push_back(group->GetID());
            // Without the extended mode a group shows unless it is a chooser: on tab 33179 group
            // 363 is hidden and 364 stays visible.
            EXPECT_EQ(group->IsVisible(), GetParam() || !each.choosers.count(group->GetID())) << group->GetID();
        }
        EXPECT_EQ(groups, each.groups);
    }
}

TEST_P(GridStyleTabsTest, SidesCarryTheirOwnIdsAndTheKindsCaptions)
{
    // Transaction list: each side's ten ids, ten apart from the previous side's.
    const unsigned chooserGroups[] = {146, 375, 377, 379, 381, 383};
    const unsigned textGroups[] = {374, 376, 378, 380, 382, 384};
    const unsigned tabs[] = {33228, 33228, 33229, 33229, 33230, 33230};
    for (unsigned n = 0; n < 6; ++n) {
        // For n = 3 the base is 33275: chooser group 379 holds 33275 and 33284, and text group 380
        // holds the eight ids between them.
        const unsigned base = 33245 + 10 * n;
        const RibbonTabGroup* text = Group(tabs[n], textGroups[n]);
        const RibbonTabGroup* chooser = Group(tabs[n], chooserGroups[n]);
        ASSERT_NE(text, nullptr);
        ASSERT_NE(chooser, nullptr);
        EXPECT_EQ(ControlIds(*chooser), (std::vector<unsigned>{base, base + 9}));
        EXPECT_EQ(ControlIds(*text), (std::vector<unsigned>{base + 1, base + 2, base + 3, base + 4, base + 5,
                                                             base + 6, base + 7, base + 8}));
        EXPECT_EQ(text->GetControls().GetAt(3)->GetCaption(), L"") << "colours show their icons only";
        EXPECT_EQ(chooser->GetControls().GetAt(0)->GetCaption(), L"Styl");
    }
    // The offers' price row comes first on the general tab, with its own ids.
    EXPECT_EQ(ControlIds(*Group(33179, 363)), (std::vector<unsigned>{33205, 33191}));
    EXPECT_EQ(ControlIds(*Group(33179, 364)).back(), 33190u);
    // The monitor keeps its colour captions.
    const RibbonTabGroup* even = Group(33805, 321);
    ASSERT_NE(even, nullptr);
    EXPECT_EQ(ControlIds(*even).front(), 33819u);
    EXPECT_EQ(even->GetControls().GetAt(3)->GetCaption(), L"Kolor czcionki");
    // 33818 is also the copy-from id that the monitor's command table gives its last side, so the
    // tab and the table have to change together.
    EXPECT_EQ(ControlIds(*Group(33805, 317)), (std::vector<unsigned>{33817, 33818}));
}

TEST_P(GridStyleTabsTest, GeneralTabsHaveGridLinesInRowsAndAColouringMenu)
{
    const struct {
        unsigned tab, grid, colouring, popup;
        std::vector<unsigned> items;
    } cases[] = {{33179, 367, 366, 33198, {32935, 32936}},
                 {33227, 385, 386, 33236, {32910, 32911, 32912}},
                 {33806, 139, 140, 33832, {33892, 33893}}};
    for (const auto& each : cases) {
        SCOPED_TRACE(each.tab);
        const RibbonTabGroup* grid = Group(each.tab, each.grid);
        ASSERT_NE(grid, nullptr);
        EXPECT_TRUE(grid->GetControlsGrouping() && grid->GetControlsCentering());
        const RibbonTabGroup* colouring = Group(each.tab, each.colouring);
        ASSERT_NE(colouring, nullptr);
        EXPECT_TRUE(colouring->GetControlsGrouping());
        // The cast gives null for any other kind of control, so this also proves that the group
        // starts with a popup. The menu items hang on the popup's command bar, not on the group.
        const auto* popup = dynamic_cast<const ControlPopup*>(colouring->GetControls().GetAt(0));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->GetID(), each.popup);
        ASSERT_NE(popup->GetCommandBar(), nullptr);
        std::vector<unsigned> items;
        const Controls& menu = popup->GetCommandBar()->GetControls();
        for (int i = 0; i < menu.GetCount(); ++i)
            items.push_back(menu.GetAt(i)->GetID());
        EXPECT_EQ(items, each.items);
    }
}

// Bool() yields false and then true, so the test names end in /0 without the extended mode and /1
// with it.
INSTANTIATE_TEST_SUITE_P(WithAndWithoutExtended, GridStyleTabsTest, ::testing::Bool());

} // namespace
