// The orders sheet in the real program shown by Qt offscreen: slot 61 opens
// a sheet on the current instrument of the simulated market with live
// tables, summaries and chart; its ribbon tabs drive it;
// F4 hides and shows it, and a desktop with two sheets comes back whole at
// the next start; a right click on a table opens the sheet's menu, and the
// mouse over a splitter shows the sizing cursor where the splitter moves.
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/tests/OffscreenChartSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/QuickAddTestSupport.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetDlgContainer.h"
#include "orderssheet/SummaryInfoDlg.h"
#include "orderssheet/OrdersSheetChartContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/OSComplexPaneContainer.h"
#include "orderssheet/OSDockingPaneSplitterWnd.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/ProviderBase.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

using namespace std::chrono_literals;

namespace {

// Starts from the simulated program's fixture and adds the steps that several tests share. Each
// test starts the program itself and has to keep its OffscreenProgramRun alive as long as it uses
// a sheet, since the helpers find everything through the running mediator.
class OrdersSheetWindowOffscreenTest : public SimulatedProgramFixture {
protected:
    static OrdersSheetManager* Sheets() { return OrdersSheetTestSupport::Sheets(); }
    static std::shared_ptr<Asset> FirstAsset() { return OrdersSheetTestSupport::FirstAsset(); }
    static OrderSheetMainDlg* OpenFirstSheet(QtUIHost& ui) { return OrdersSheetTestSupport::OpenFirstSheet(ui); }
    // The middle of the window in the frame's client coordinates.
    static CPoint MiddleIn(const Wnd& frame, const Wnd& window)
    {
        // The window rectangle is in screen coordinates, while the mouse helpers are given points
        // in the frame's client area, hence the conversion below.
        const CRect rect = window.GetWindowRect();
        CPoint middle{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        frame.ScreenToClient(middle);
        return middle;
    }
    // "Pełny arkusz (F4)" pressed in the panel (or in `focus`): the sheet it shows.
    static OrderSheetMainDlg* PressF4(QtUIHost& ui, MainFrame& frame, Wnd* focus = nullptr)
    {
        (focus ? focus : frame.GetActivePanelView())->SetFocus();
        // The key is posted to whichever window has the focus, so the focus has to be set first,
        // and nothing happens until events are processed.
        PostKeyToFocus(VK_F4);
        OrderSheetMainDlg* sheet = nullptr;
        // The sheet is looked up afresh in each round because F4 may still have to create it.
        // After five seconds the result of the last look is returned, which is null or a sheet
        // that is still hidden.
        ui.ProcessEventsUntil([&] {
            sheet = Sheets() ? dynamic_cast<OrderSheetMainDlg*>(Sheets()->FindSingleSheetWindow()) : nullptr;
            return sheet && sheet->IsWindowVisible();
        }, 5s);
        return sheet;
    }
    // The captions of the sheet's context tabs shown now.
    static std::vector<std::wstring> ShownSheetTabs(MainFrame& frame)
    {
        ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
        std::vector<std::wstring> captions;
        // Tabs that are hidden stay in the ribbon's list, so visibility is tested as well as the
        // green context colour. The captions keep the ribbon's order, so the first one is the
        // sheet's first tab.
        for (int i = 0; i < ribbon.GetTabCount(); ++i)
            if (RibbonTab* tab = ribbon.GetTab(i); tab->IsVisible() && tab->GetContextColor() == ContextColor::Green)
                captions.push_back(tab->GetCaption());
        return captions;
    }
};

} // namespace

// Runs the program twice over the same program folder. The first run leaves two sheets of one
// instrument open when it closes, and the second has to find both again without opening anything
// itself.
TEST_F(OrdersSheetWindowOffscreenTest, ASheetOnTheCurrentInstrumentToggledByF4AndRestoredWithTheDesktop)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    std::wstring longName;
    {
        // The run lives in its own scope so that the first program is gone before the second one
        // starts.
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        OrdersSheetManager* sheets = Sheets();
        ASSERT_NE(sheets, nullptr);
        const std::shared_ptr<Asset> asset = FirstAsset();
        ASSERT_NE(asset, nullptr);
        longName = asset->GetLongName();

        // Slot 61 with kind 104 opens the current instrument's sheet.
        AppMediator::Instance()->SetCurrentAsset(asset);
        EXPECT_TRUE(AppMediator::Instance()->OpenNewModuleWindow(104));
        auto* sheet = dynamic_cast<OrderSheetMainDlg*>(sheets->FindSingleSheetWindow());
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->HasInstrument());
        EXPECT_TRUE(sheet->IsFeedStarted());
        EXPECT_EQ(sheet->GetWindowText(), longName + L" (zlecenia)");
        IOrdersSheetTableContainer* upper = sheet->GetPaneManager().GetUpperPane();
        // The result of the wait is not used. The next line repeats the condition, so a timeout is
        // reported there.
        ui.ProcessEventsUntil([&] { return upper->GetRowCount() > 0; }, 10s);
        EXPECT_GT(upper->GetRowCount(), 0) << "the simulated book's sell orders arrive";
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-window.png"));

        // The real summary panes and chart beside the tables.
        OrdersSheetPaneManager& panes = sheet->GetPaneManager();
        // Side 0 is the sell summary and side 1 the buy summary. The cast gives null for any other
        // kind of pane, so it also proves that the real one is in place.
        for (int side : {0, 1}) {
            auto* summary = dynamic_cast<OrderSheetDlgContainer*>(panes.GetSummaryPane(side));
            ASSERT_NE(summary, nullptr);
            EXPECT_TRUE(summary->IsWindowVisible()) << side;
            EXPECT_GT(summary->GetShownGroups(), 0) << side;
        }
        auto* chart = dynamic_cast<OrdersSheetChartContainer*>(panes.GetChartPane());
        ASSERT_NE(chart, nullptr);
        EXPECT_TRUE(chart->IsWindowVisible());
        EXPECT_NE(chart->GetSeries(1, OrdersSheetChartContainer::AllOrders), nullptr);

        // F4 hides the sheet and stops its feed, and shows it again.
        run.frame->GetActivePanelView()->SetFocus();
        PostKeyToFocus(VK_F4);
        // Waits for the effect of the posted key. If it does not come within five seconds, the
        // checks below fail rather than the wait.
        ui.ProcessEventsUntil([&] { return !sheet->IsWindowVisible(); }, 5s);
        EXPECT_FALSE(sheet->IsWindowVisible());
        EXPECT_FALSE(sheet->IsFeedStarted());
        // The focus is set again before each key, since the key goes to the window that has it at
        // that moment.
        run.frame->GetActivePanelView()->SetFocus();
        PostKeyToFocus(VK_F4);
        ui.ProcessEventsUntil([&] { return sheet->IsWindowVisible(); }, 5s);
        // The same pointer shows that F4 brought back the hidden window instead of making a new
        // one.
        EXPECT_EQ(sheets->FindSingleSheetWindow(), sheet);
        EXPECT_TRUE(sheet->IsFeedStarted());

        // With the focus in one of the sheet's tables F4 reaches the frame
        // once: it hides the sheet (the key never circles back to the sheet).
        Wnd* table = panes.GetUpperPane()->GetTableCtrl();
        ASSERT_NE(table, nullptr);
        table->SetFocus();
        PostKeyToFocus(VK_F4);
        // A key handled twice would hide the sheet and show it again, which the check after this
        // wait would catch.
        ui.ProcessEventsUntil([&] { return !sheet->IsWindowVisible(); }, 5s);
        EXPECT_FALSE(sheet->IsWindowVisible());
        run.frame->GetActivePanelView()->SetFocus();
        PostKeyToFocus(VK_F4);
        ui.ProcessEventsUntil([&] { return sheet->IsWindowVisible(); }, 5s);
        EXPECT_TRUE(sheet->IsWindowVisible());

        // A second window of the same instrument, as a desktop opens it.
        const std::filesystem::path file = m_root / "second.v4sOS";
        // The second window is made from the first one's saved state, so it opens on the same
        // instrument.
        ASSERT_TRUE(sheets->SaveWindowToFile(sheet, file.wstring(), 0, false));
        ASSERT_TRUE(sheets->OpenWindowFromFile(run.frame->GetActivePanelView(), file.wstring(), 1));
        // Instances are counted by instrument and not by window. The count therefore stays 1 while
        // that instance's own collection grows to 2.
        ASSERT_EQ(sheets->GetInstanceCount(), 1u);
        EXPECT_EQ(sheets->FindInstance(*asset)->GetWindows().Size(), 2u);
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-two-windows.png"));

        // Active, the sheet shows its four tabs, whose commands drive it.
        sheet->ForceActivate();
        ui.ProcessEvents(200ms);
        // The cast turns the dialog pointer into a pointer to its interface, the type that the
        // manager's last window is compared as.
        EXPECT_EQ(sheets->GetLastWindow(), static_cast<IOrdersSheetWindow*>(sheet));
        const std::vector<std::wstring> tabs = ShownSheetTabs(*run.frame);
        // The failure message must not call front() on an empty list, hence the test for it.
        ASSERT_EQ(tabs.size(), 4u) << (tabs.empty() ? std::wstring() : tabs.front());
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, tabs.front()));
        // The lock is read before the command, so the check below asks only that it flips,
        // whatever its first value was.
        const bool locked = sheet->GetSettings().columnsLock;
        run.frame->SendMessage(WM_COMMAND, 443); // "Blokuj kolumny"
        EXPECT_NE(sheet->GetSettings().columnsLock, locked);
        run.frame->SendMessage(WM_COMMAND, 456); // the mode button
        // Mode 2 lists offers and mode 1 lists orders. The window title follows the mode, from
        // "(zlecenia)" to "(linie ofert)".
        EXPECT_EQ(sheet->GetSettings().GetTableSettings().GetMode(), 2);
        EXPECT_EQ(sheet->GetWindowText(), longName + L" (linie ofert)");
        ui.ProcessEvents(400ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-offers-tab.png"));
        run.frame->SendMessage(WM_COMMAND, 456);
        EXPECT_EQ(sheet->GetSettings().GetTableSettings().GetMode(), 1);
        // The second press flips the lock back, so the sheet has its first settings again when the
        // program closes.
        run.frame->SendMessage(WM_COMMAND, 443);

        // The close only ends the program once the loop runs, so Run has to follow it, and 0 is
        // the exit code of a normal end. The next run relies on this close, with both sheets still
        // open.
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        OrdersSheetManager* sheets = Sheets();
        ASSERT_NE(sheets, nullptr);
        ASSERT_EQ(sheets->GetInstanceCount(), 1u) << "both sheets come back on their instrument";
        const std::shared_ptr<Asset> asset = FirstAsset();
        ASSERT_NE(asset, nullptr);
        const OSDlgsCollection& windows = sheets->FindInstance(*asset)->GetWindows();
        ASSERT_EQ(windows.Size(), 2u);
        // Either window would do. The size was asserted just above, so begin() points at a real
        // element.
        auto* sheet = dynamic_cast<OrderSheetMainDlg*>(*windows.Windows().begin());
        ASSERT_NE(sheet, nullptr);
        EXPECT_TRUE(sheet->IsFeedStarted());
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-restored.png"));
    }
}

// F4 in a fresh program with a current instrument: its sheet with the
// simulated book's orders on both sides, the second summary box the demand
// side.
TEST_F(OrdersSheetWindowOffscreenTest, F4ShowsTheOrdersOfTheCurrentInstrumentOnBothSides)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    AppMediator::Instance()->SetCurrentAsset(FirstAsset());
    ui.ProcessEvents(300ms);
    // No sheet has been opened in this run, so F4 has to create it and give it the current
    // instrument.
    OrderSheetMainDlg* sheet = PressF4(ui, *run.frame);
    ASSERT_NE(sheet, nullptr);
    OrdersSheetPaneManager& panes = sheet->GetPaneManager();
    // Both sides are awaited together, because the rows of one may arrive before those of the
    // other. The counts are checked after the screenshot, so the picture is saved even when one
    // side stays empty.
    ui.ProcessEventsUntil([&] {
        return panes.GetUpperPane()->GetRowCount() > 0 && panes.GetLowerPane()->GetRowCount() > 0;
    }, 10s);
    ui.ProcessEvents(500ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-f4.png"));
    EXPECT_TRUE(sheet->HasInstrument()) << "the current instrument";
    EXPECT_GT(panes.GetUpperPane()->GetRowCount(), 0) << "sell orders";
    EXPECT_GT(panes.GetLowerPane()->GetRowCount(), 0) << "buy orders";
    auto* demand = dynamic_cast<OrderSheetDlgContainer*>(panes.GetSummaryPane(1));
    ASSERT_NE(demand, nullptr);
    ASSERT_NE(demand->GetSummary(), nullptr);
    // rfind with position 0 tests only the start of the text: "Popyt 25,00%" gives 0 and "Podaż"
    // gives npos. The start is enough, since a band percentage may follow the word.
    EXPECT_EQ(demand->GetSummary()->GetGroup(false).GetWindowText().rfind(L"Popyt", 0), 0u);
    EXPECT_EQ(demand->GetSummary()->GetGroup(true).GetWindowText().rfind(L"Popyt", 0), 0u);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// F4 over an active chart opens the sheet on the chart's instrument.
TEST_F(OrdersSheetWindowOffscreenTest, F4OverAChartOpensTheSheetOnTheChartsInstrument)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ChartWnd* chart = OpenChartThroughWykres(ui, *run.frame, L"KRW");
    ASSERT_NE(chart, nullptr);
    // Messages still waiting from the opening of the chart are handled first, so that the chart is
    // the active module window in the next check.
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(AppMediator::Instance()->GetActiveModuleWnd(), chart);
    // The chart gets the focus, so the key starts from there. The test sets no current instrument
    // itself and expects the chart's one.
    OrderSheetMainDlg* sheet = PressF4(ui, *run.frame, chart);
    ASSERT_NE(sheet, nullptr);
    ASSERT_TRUE(sheet->HasInstrument());
    EXPECT_EQ(sheet->GetAsset().GetShortName(), L"KRW");
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// Opens the menu once from each table. The mode goes from orders to offers and back, so each
// direction is checked.
TEST_F(OrdersSheetWindowOffscreenTest, ARightClickOnATableOpensTheSheetsMenuWhoseModeItemSwitchesTheMode)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    OrderSheetMainDlg* sheet = OpenFirstSheet(ui);
    ASSERT_NE(sheet, nullptr);
    ui.ProcessEvents(300ms);
    // Both titles checked below begin with this name, and only the mode in brackets changes.
    const std::wstring longName = sheet->GetAsset().GetLongName();
    OrdersSheetPaneManager& panes = sheet->GetPaneManager();

    // Right-clicks a table and, in the menu's loop, keeps the captions and
    // clicks the item with the caption.
    const auto chooseFromMenu = [&](IOrdersSheetTableContainer* pane, const std::wstring& caption,
                                    const std::string& screenshot) {
        std::vector<std::wstring> shown;
        // The right click below runs the menu's own loop and returns only when the menu closes.
        // The script is therefore started beforehand, and its timer acts from inside that loop.
        ScriptTimerWnd script(ui.GetLoop(), {[&](Wnd&) {
            const std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
            // Without an open menu there is no first level to take, and the script leaves without
            // recording a caption.
            if (levels.empty())
                return;
            MenuPopupWnd& menu = *levels.front();
            for (const MenuItem& item : menu.GetItems())
                shown.push_back(item.caption);
            EXPECT_TRUE(OffscreenUI::SaveScreenshot(menu, screenshot));
            // The captions were collected in menu order into an empty list, so the position found
            // here is also the index of the item to click.
            const auto found = std::ranges::find(shown, caption);
            // When the caption is missing, the menu gets Escape instead of a click. Without that
            // its loop would go on and the test would hang instead of failing.
            if (found != shown.end())
            {
                const CRect item = menu.GetItemRect(static_cast<int>(found - shown.begin()));
                QtTestInput::ClickAt(menu, {(item.left + item.right) / 2, (item.top + item.bottom) / 2});
            }
            else
                menu.PostMessage(WM_KEYDOWN, VK_ESCAPE);
        }});
        EXPECT_TRUE(script.Start(150));
        EXPECT_TRUE(QtTestInput::RightClickAt(*run.frame, MiddleIn(*run.frame, *pane->GetTableCtrl())));
        EXPECT_TRUE(script.Finished()) << "no menu opened";
        EXPECT_TRUE(MenuTracker::OpenLevels().empty());
        return shown;
    };

    // The item names the mode it switches to: "Tryb ofert" while orders are shown, "Tryb zleceń"
    // while offers are.
    const std::vector<std::wstring> upper = chooseFromMenu(panes.GetUpperPane(), L"Tryb ofert", "orderssheet-context-menu.png");
    ASSERT_EQ(upper.size(), 2u);
    EXPECT_EQ(upper[1], L"Tryb ofert");
    EXPECT_EQ(sheet->GetSettings().GetTableSettings().GetMode(), 2);
    EXPECT_EQ(sheet->GetWindowText(), longName + L" (linie ofert)");

    const std::vector<std::wstring> lower = chooseFromMenu(panes.GetLowerPane(), L"Tryb zleceń", "orderssheet-context-menu-offers.png");
    ASSERT_EQ(lower.size(), 2u);
    EXPECT_EQ(lower[1], L"Tryb zleceń");
    EXPECT_EQ(sheet->GetSettings().GetTableSettings().GetMode(), 1);
    EXPECT_EQ(sheet->GetWindowText(), longName + L" (zlecenia)");
}

// Compares two splitters of one sheet: the one under the first summary pane, which can be moved,
// and the one between the tables, which cannot.
TEST_F(OrdersSheetWindowOffscreenTest, TheMouseOverTheSheetsSplittersShowsTheSizingCursorWhereTheyMove)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    OrderSheetMainDlg* sheet = OpenFirstSheet(ui);
    ASSERT_NE(sheet, nullptr);
    ui.ProcessEvents(200ms);
    DockingPaneManagerCtrl& docking = sheet->GetPaneManager().GetDockingManager();
    // The middle of the splitter under the pane.
    const auto under = [&](int id) {
        // A splitter is recognised by its place: its top is the pane's bottom and their left edges
        // agree. The left edge tells apart splitters of two columns that lie at the same height.
        const CRect pane = docking.FindPane(id)->GetAttachedWindow()->GetWindowRect();
        for (Wnd* child : sheet->GetChildren())
            if (dynamic_cast<OSDockingPaneSplitterWnd*>(child) && child->GetWindowRect().top == pane.bottom &&
                child->GetWindowRect().left == pane.left)
                return MiddleIn(*run.frame, *child);
        // No splitter under the pane gives a point outside the frame's client area.
        return CPoint{-1, -1};
    };
    const CPoint summary = under(DockingPaneManagerCtrl::kSummaryPane0);
    const CPoint tables = under(DockingPaneManagerCtrl::kComplexPane);
    // The mouse is really moved there before the cursor is read, so the windows get to choose the
    // cursor for that place.
    ASSERT_TRUE(QtTestInput::MoveMouseTo(*run.frame, summary));
    EXPECT_EQ(QtTestInput::CursorAt(*run.frame, summary), CursorShape::SizeNorthSouth);
    ASSERT_TRUE(QtTestInput::MoveMouseTo(*run.frame, tables));
    EXPECT_EQ(QtTestInput::CursorAt(*run.frame, tables), CursorShape::Arrow) << "the tables' split does not move";
    // The middle of a table serves as the comparison: away from the splitters the cursor is the
    // plain arrow.
    const CPoint table = MiddleIn(*run.frame, *sheet->GetPaneManager().GetUpperPane()->GetTableCtrl());
    EXPECT_EQ(QtTestInput::CursorAt(*run.frame, table), CursorShape::Arrow);
}

// "Powiększ czcionkę" and "Pomniejsz czcionkę" clicked on the sheet's tab
// step the font of its order rows: the rows grow and shrink with it, and
// the columns widen for the larger numbers (no "###" in either pane) and
// stay under one another, then go back to their widths; a column the user
// drags narrower than its numbers keeps "###" in both panes.
TEST_F(OrdersSheetWindowOffscreenTest, TheFontStepsOfTheOrderRowsResizeTheRowsAndTheColumns)
{
    constexpr unsigned kLarger = 943;
    constexpr unsigned kSmaller = 948;
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    OrderSheetMainDlg* sheet = OrdersSheetTestSupport::OpenActiveSheet(ui);
    ASSERT_NE(sheet, nullptr);
    IOrdersSheetTableContainer* upper = sheet->GetPaneManager().GetUpperPane();
    IOrdersSheetTableContainer* lower = sheet->GetPaneManager().GetLowerPane();
    TableCtrl& sells = *upper->GetTableCtrl();
    TableCtrl& buys = *lower->GetTableCtrl();
    // The simulated book's orders arrive after the sheet opens.
    ui.ProcessEventsUntil([&] { return upper->GetRowCount() > 1 && lower->GetRowCount() > 0; }, 10s);
    ui.ProcessEvents(300ms);
    // An order row, not the spacer that fills the sell table from the top.
    int row = 0;
    // The spacer has height 0, so the first row with a height is an order; with heights 0 and 18
    // the loop stops at row 1. It does not run past the last row, and the assertion below catches
    // a table without any visible row.
    while (row + 1 < sells.GetItemCount() && sells.GetItemHeight(row) == 0)
        ++row;
    const int height = sells.GetItemHeight(row);
    ASSERT_GT(height, 0);
    const auto widths = [](TableCtrl& table) {
        std::vector<int> shown;
        for (int i = 0; i < table.GetColumnCount(); ++i)
            shown.push_back(table.GetColumnWidth(i));
        return shown;
    };
    // Paints the table and counts the texts that came out as "###", the sign of a number wider
    // than its column.
    const auto marks = [](TableCtrl& table) {
        const std::vector<PaintedText> texts = PaintTexts(table);
        return std::ranges::count_if(texts, [](const PaintedText& text) { return text.IsMark(); });
    };
    // Taken before the first step. These widths serve twice: to find the column that grew and to
    // check the way back.
    const std::vector<int> before = widths(sells);
    // Five steps up here and five down near the end, so the font finishes at the size it began
    // with.
    for (int step = 0; step < 5; ++step)
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, kLarger));
    ui.ProcessEvents(300ms);
    EXPECT_GT(sells.GetItemHeight(row), height);
    EXPECT_EQ(marks(sells), 0) << "the sell orders";
    EXPECT_EQ(marks(buys), 0) << "the buy orders";
    const std::vector<int> larger = widths(sells);
    EXPECT_EQ(widths(buys), larger) << "the columns stay under one another";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-font-larger.png"));

    // The column that grew most dragged by its header border to its old width.
    int grown = -1;
    // Finds the column that gained most; the earlier one wins a tie. From widths 60, 80, 50 to 70,
    // 110, 50 the gains are 10, 30 and 0, so column 1 is chosen.
    for (std::size_t i = 0; i < larger.size(); ++i)
        if (larger[i] > before[i] && (grown < 0 || larger[i] - before[i] > larger[grown] - before[grown]))
            grown = static_cast<int>(i);
    ASSERT_GE(grown, 0) << "a column grew for its numbers";
    const auto at = [](const std::vector<int>& list, int index) { return list[static_cast<std::size_t>(index)]; };
    // Sums the widths up to and including the chosen column, which gives its right border in the
    // table's client area, shifted by the scroll position. With 70 and 110 and no scrolling it is
    // 180.
    int border = -sells.GetHScrollPos();
    for (int i = 0; i <= grown; ++i)
        border += at(larger, i);
    // Goes from the table's client area over the screen to the frame's, where the mouse input is
    // given.
    const auto inFrame = [&](CPoint point) {
        sells.ClientToScreen(point);
        run.frame->ScreenToClient(point);
        return point;
    };
    const int y = sells.GetHeaderHeight() / 2;
    // The distance to drag is what the column had gained, in the example 110 - 80 = 30.
    const int narrower = at(larger, grown) - at(before, grown);
    // Grabs the header one pixel inside the border and moves it left by that distance, in the
    // example from x 179 to 149. The height stays in the middle of the header, off the rows.
    ASSERT_TRUE(QtTestInput::DragTo(*run.frame, inFrame({border - 1, y}), inFrame({border - 1 - narrower, y})));
    ui.ProcessEvents(300ms);
    // Only a narrower column is asked for, not an exact width. The lower table has to take the
    // same width, although the drag touched only the upper one.
    EXPECT_LT(sells.GetColumnWidth(grown), at(larger, grown));
    EXPECT_EQ(buys.GetColumnWidth(grown), sells.GetColumnWidth(grown));
    EXPECT_GT(marks(sells), 0) << "the narrowed column";
    EXPECT_GT(marks(buys), 0) << "the narrowed column";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-column-narrowed.png"));

    for (int step = 0; step < 5; ++step)
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, kSmaller));
    ui.ProcessEvents(300ms);
    EXPECT_EQ(sells.GetItemHeight(row), height);
    // The dragged column follows the user and not the font, so its old width is put in before the
    // comparison. The rest must match exactly.
    std::vector<int> back = widths(sells);
    back[static_cast<std::size_t>(grown)] = at(before, grown);
    EXPECT_EQ(back, before) << "the other columns at their widths again";
}

TEST_F(OrdersSheetWindowOffscreenTest, AnEmptySheetSaysHowToFillItAndInsertChoosesItsInstrumentByKeysOrMouse)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    // With no current instrument F4 still opens a sheet, but an empty one, which is the state this
    // test starts from.
    AppMediator::Instance()->SetCurrentAsset(nullptr);
    OrderSheetMainDlg* sheet = PressF4(ui, *run.frame);
    ASSERT_NE(sheet, nullptr);
    ASSERT_FALSE(sheet->HasInstrument());
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-empty.png"));

    // The row between the sides tells how to choose an instrument.
    class Texts : public FixedPitchGraphics {
    public:
        // Records each text and then lets the base class do its work, so the drawing code gets its
        // usual results back.
        int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
        {
            drawn.push_back(text);
            return FixedPitchGraphics::DrawText(text, rect, format);
        }
        std::vector<std::wstring> drawn;
    } texts;
    auto* complex = dynamic_cast<OSComplexPaneContainer*>(sheet->GetPaneManager().GetUpperPane());
    ASSERT_NE(complex, nullptr);
    // Draws the row directly into the recorder, so the hint is checked without reading it off the
    // screen.
    complex->GetRowHandler().DrawRow(texts, 0, {0, 0, 600, 18});
    EXPECT_EQ(std::ranges::count(texts.drawn, std::wstring(TableHandlerRowCurrValue::kChooseInstrumentHint)), 1);

    // Returns false at each step that fails instead of asserting, so that the callers can try the
    // whole sequence once more.
    const auto openQuickAdd = [&](const std::wstring& typed) {
        sheet->GetPaneManager().GetLowerPane()->GetTableCtrl()->SetFocus();
        PostKeyToFocus(VK_INSERT);
        if (!ui.ProcessEventsUntil(QuickAddHasFocus, 5s))
            return false;
        // Posted text goes to the focused window, so this has to wait until the quick-add window
        // has the focus.
        PostTextToFocus(typed);
        const Wnd* nameBox = QuickAddInstrumentDlg::InstanceIfMade()->GetDlgItem(QuickAddInstrumentDlg::kNameEditId);
        // The characters are handled one by one as the loop runs, so the name box is watched until
        // it holds the whole text.
        return nameBox && ui.ProcessEventsUntil([nameBox, &typed] { return nameBox->GetWindowText() == typed; }, 5s);
    };
    // The instrument's presence is tested first, so an empty sheet is not asked for its asset.
    const auto shows = [&](const wchar_t* ticker) {
        return ui.ProcessEventsUntil([&] { return sheet->HasInstrument() && sheet->GetAsset().GetShortName() == ticker; },
                                     5s);
    };
    // Keys: Insert, the name's beginning, Enter.
    const auto byKeys = [&] {
        if (!openQuickAdd(L"KRW"))
            return false;
        // Gives the window time to react to the typed text before Enter chooses from it.
        ui.ProcessEvents(100ms);
        PostKeyToFocus(VK_RETURN);
        return shows(L"KRW");
    };
    // A busy machine may take the focus away while the window fades in,
    // which closes it; the user would press Insert again.
    EXPECT_TRUE(byKeys() || byKeys()) << "Enter chooses the typed instrument";

    // The mouse: Down opens the list, a click on its first row chooses it.
    const auto byMouse = [&] {
        // Another instrument than the one chosen by keys, so this part cannot pass on what the
        // sheet already shows.
        if (!openQuickAdd(L"BNW"))
            return false;
        PostKeyToFocus(VK_DOWN);
        QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade();
        // The row's rectangle is read only once the list is shown, since the click needs its place
        // on the screen.
        if (!ui.ProcessEventsUntil([quickAdd] { return quickAdd->IsListShown(); }, 5s))
            return false;
        const CRect row = quickAdd->GetRowRect(0);
        return QtTestInput::ClickAt(*quickAdd, {(row.left + row.right) / 2, (row.top + row.bottom) / 2}) &&
               shows(L"BNW");
    };
    // The second attempt runs only when the first one returned false.
    EXPECT_TRUE(byMouse() || byMouse()) << "a click on a row chooses its instrument";
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-chosen.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

