/*
 * Builds the orders sheet's ribbon on a fake frame and reads back its tabs, groups, control ids,
 * captions and tooltips. The fixture's Build registers a ribbon factory, creates the bar and lets
 * the creator add its tabs. A tab's groups are made on demand, so the ribbon tests call ControlIds
 * before they look up a control with FindRibbonControl. The last test builds no ribbon: it drives
 * the column gallery's helper directly with a fake sheet set as the manager's last window.
 */
#include "commands/CmdTargetOrdersSheet.h"
#include "commands/RibbonOrdersSheetV4ORBIS.h"
#include "commands/ShowColumnsListOrdersSheet.h"
#include "commands/tests/FakeOrdersSheet.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/CheckBoxGalleryControlItem.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <gtest/gtest.h>

namespace {

using R = RibbonOrdersSheetV4ORBIS;

class RibbonOrdersSheetTest : public ::testing::Test {
protected:
    // The body runs before the members are destroyed, so the global factory is cleared while the
    // frame it points to still exists.
    ~RibbonOrdersSheetTest() override { SetGlobalRibbonsFactory({}); }
    // The factory becomes the global one before the bar and the tabs are created. Returns false if
    // either step fails, so tests assert it before they use a tab. Whatever a test changes on the
    // frame must be set before this call.
    bool Build()
    {
        SetGlobalRibbonsFactory(factory);
        if (!factory->CreateRibbonBar())
            return false;
        creator = std::make_unique<R>(factory.get(), factory->GetRibbonBar(), &manager);
        return creator->CreateTabs();
    }
    // Null for an unknown id and also for a tab that is not a ValmoroTab.
    ValmoroTab* Tab(unsigned id) const { return dynamic_cast<ValmoroTab*>(factory->GetRibbonBar()->FindTab(id)); }
    // The command ids of a group of a tab, building the tab's groups first.
    std::vector<unsigned> ControlIds(unsigned tabId, unsigned groupId) const
    {
        // Stays empty when the tab is missing or its groups cannot be created, so a comparison
        // with expected ids fails without touching a null tab.
        std::vector<unsigned> ids;
        ValmoroTab* tab = Tab(tabId);
        if (!tab || !tab->EnsureGroupsCreated())
            return ids;
        // Ids are collected in display order and repeats are kept. A group id that the tab lacks
        // also gives an empty list.
        for (int i = 0; i < tab->GetGroupCount(); ++i)
            if (const RibbonTabGroup* group = tab->GetGroup(i); group->GetID() == groupId)
                for (int c = 0; c < group->GetControls().GetCount(); ++c)
                    ids.push_back(group->GetControls().GetAt(c)->GetID());
        return ids;
    }

    // The order of these members matters: the factory holds a pointer to the frame, and the
    // creator holds pointers from the factory and to the manager. Destruction runs in reverse, so
    // the creator goes first and the frame last.
    FakeRibbonFrame frame;
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
    OrdersSheetManager manager;
    std::unique_ptr<R> creator;
};

TEST_F(RibbonOrdersSheetTest, BuildsFourGreenContextTabsOfTheModuleWithTheirControls)
{
    ASSERT_TRUE(Build());
    const std::pair<unsigned, std::wstring> tabs[] = {
        {68, L"Arkusz zleceń"}, {347, L"Kolumna"}, {348, L"Wiersz zlecenia"}, {350, L"Wiersz aktualnej ceny"}};
    for (const auto& [id, caption] : tabs) {
        ValmoroTab* tab = Tab(id);
        ASSERT_NE(tab, nullptr) << id;
        EXPECT_EQ(tab->GetCaption(), caption);
        EXPECT_EQ(tab->GetContextColor(), ContextColor::Green);
        EXPECT_EQ(tab->GetContextCaption(), L"Arkusz zlecen");
        EXPECT_FALSE(tab->IsVisible()) << "shown only with a sheet window";
    }
    ASSERT_NE(factory->FindModuleTabs(&manager), nullptr);
    EXPECT_EQ(factory->FindModuleTabs(&manager)->size(), 4u);

    // These comparisons depend on order as well as content: moving a control fails them, and 33571
    // must appear at both of its places in group 245 of tab 68.
    EXPECT_EQ(ControlIds(68, 439), (std::vector<unsigned>{443, 456, 452, 455, 33682}));
    EXPECT_EQ(ControlIds(68, 464), (std::vector<unsigned>{473, 466, 447, 451, 486, 449, 444}));
    EXPECT_EQ(ControlIds(68, 245),
              (std::vector<unsigned>{770, 772, 774, 776, 778, 779, 33571, 310, 309, 771, 773, 775, 777, 769, 780, 33571,
                                     307, 308, 943, 948, 952, 33794, 355}))
        << "no style button without --extended";
    EXPECT_EQ(ControlIds(347, 245),
              (std::vector<unsigned>{909, 910, 912, 914, 916, 918, 33571, 372, 373, 1292, 949, 953, 1430}));
    EXPECT_EQ(ControlIds(348, 245), (std::vector<unsigned>{920, 921, 922, 924, 927, 929, 946, 950, 954, 1431}));
    EXPECT_EQ(ControlIds(350, 245), (std::vector<unsigned>{931, 932, 934, 936, 938, 940, 947, 951, 955, 1432}));

    // The loop above has asserted that tab 68 exists, and the ControlIds calls have created its
    // groups, so the indexes 0 to 2 can be read here.
    const RibbonTab& main = *Tab(68);
    EXPECT_EQ(main.GetGroup(0)->GetCaption(), L"Zawartość");
    EXPECT_EQ(main.GetGroup(1)->GetCaption(), L"Widoczność");
    EXPECT_EQ(main.GetGroup(2)->GetCaption(), L"Opcje wyświetlania");
    const Control* newOrderFont = FindRibbonControl(245, 310);
    ASSERT_NE(newOrderFont, nullptr);
    EXPECT_EQ(newOrderFont->GetCaption(), L"Kolor czcionki");
    EXPECT_FALSE(FindRibbonControl(245, 770)->GetTooltip().empty());
    EXPECT_TRUE(FindRibbonControl(245, 33571)->GetTooltip().empty());
}

TEST_F(RibbonOrdersSheetTest, ExtendedModeStartsTheDisplayOptionsWithTheStyleButton)
{
    // Set before Build, so that the flag is in place both when the tabs are created and when
    // ControlIds creates their groups.
    frame.extended = true;
    ASSERT_TRUE(Build());
    const std::vector<unsigned> ids = ControlIds(68, 245);
    // Calling front() on an empty vector is undefined, so the test must stop here if the group was
    // not built.
    ASSERT_FALSE(ids.empty());
    EXPECT_EQ(ids.front(), 458u);
    EXPECT_EQ(FindRibbonControl(245, 458)->GetCaption(), L"Styl");
}

TEST_F(RibbonOrdersSheetTest, TheModeButtonOffersTheOtherMode)
{
    ASSERT_TRUE(Build());
    // Needed for its effect as much as for its result: it creates the groups of tab 68, and with
    // them control 456, which is looked up below.
    ASSERT_FALSE(ControlIds(68, 439).empty());
    FakeOrdersSheet sheet;
    auto host = std::make_shared<FakeOrdersSheetHost>();
    host->managerSheet = &sheet;
    CmdTargetOrdersSheet target(host);
    Control* mode = FindRibbonControl(439, 456);
    ASSERT_NE(mode, nullptr);
    // One update pass of command 456 through the target. The button tells its mode by its text
    // alone, so the pass must leave the check state unset.
    const auto update = [&] {
        CmdUI ui(456);
        ui.DoUpdate(target, true);
        EXPECT_FALSE(ui.GetCheck().has_value());
    };
    update();
    EXPECT_EQ(mode->GetTooltip(), L"Tryb ofert");
    ASSERT_TRUE(target.OnCmdMsg(456, CN_COMMAND, nullptr, nullptr));
    update();
    EXPECT_EQ(mode->GetTooltip(), L"Tryb zleceń");
    EXPECT_EQ(mode->GetCaption(), L"Tryb zleceń");
}

TEST_F(RibbonOrdersSheetTest, TheVisibleColumnsGalleryListsTheModesColumnsAndKeepsOneShown)
{
    FakeOrdersSheet sheet;
    ShowColumnsListOrdersSheet helper(&manager);
    CheckBoxGalleryControl gallery(nullptr);
    gallery.SetItems(std::make_shared<ControlGalleryItems>(463));
    helper.FillItems(gallery);
    EXPECT_EQ(gallery.GetItems()->GetItemCount(), 0) << "no sheet: unchanged";

    manager.SetLastWindow(&sheet);
    helper.FillItems(gallery);
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 9) << "orders mode lists 9: never \"Cena arkusza\"";
    EXPECT_EQ(gallery.GetItems()->GetItem(0)->GetCaption(), L" Numer");
    EXPECT_EQ(gallery.GetItems()->GetItem(2)->GetCaption(), L" Wolumen");
    // The mode changes in the sheet's settings only; the gallery follows at the next FillItems,
    // which replaces the nine items with eight instead of adding to them.
    sheet.settings.GetTableSettings().SetMode(2);
    helper.FillItems(gallery);
    ASSERT_EQ(gallery.GetItems()->GetItemCount(), 8);
    EXPECT_EQ(gallery.GetSize(), (CSize{150, 200}));

    // Hide all but the last; unchecking the last re-checks it.
    for (int i = 0; i < 8; ++i) {
        // A click flips the item's own check, then the helper carries it over to the sheet. Items
        // 0 to 6 each hide a column, which records seven calls. Item 7 is the last one shown, so
        // it is checked again and no eighth call is recorded.
        auto* item = static_cast<CheckBoxGalleryControlItem*>(gallery.GetItems()->GetItem(i));
        item->OnClick();
        helper.OnItemExecuted(gallery, *item);
    }
    auto* last = static_cast<CheckBoxGalleryControlItem*>(gallery.GetItems()->GetItem(7));
    EXPECT_TRUE(last->IsChecked());
    EXPECT_EQ(sheet.calls.size(), 7u);
    EXPECT_EQ(sheet.calls.back(), "column 6 hidden");
    EXPECT_TRUE(sheet.settings.GetTableSettings().GetColumnAt(2, 7).IsVisible());
    // The manager belongs to the fixture and outlives the local sheet, so its pointer is cleared
    // before the sheet goes.
    manager.SetLastWindow(nullptr);
}

} // namespace
