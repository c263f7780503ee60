// The sheet window and its panes on the window models, without Qt: the
// docking layout's formulas, the visibility and mode toggles, the window
// state's round trip, F4's show and hide, and the feed of an instrument
// shown in two windows.
#include "orderssheet/DockingPaneManagerCtrl.h"
#include "orderssheet/OSComplexPaneContainer.h"
#include "orderssheet/OSContextMenu.h"
#include "orderssheet/OrderSheetDlgContainer.h"
#include "orderssheet/OrderSheetTableContainer.h"
#include "orderssheet/OrdersSheetChartContainer.h"
#include "orderssheet/OSDockingPaneSplitterWnd.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/tests/SheetTestSupport.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/Settings.h"
#include "platform/kit/DockingPaneSplitterContainer.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/util/testing/UniqueTestFolder.h"
#include "sessionstatistics/tests/RecordingGraphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace {

using C = DockingPaneManagerCtrl;

// Gives each test a module with no sheets in it, a visible 1000 by 600 parent view and a message
// loop that the test pumps itself. Messages that were posted take effect at the next
// PumpUntilIdle, so a test pumps before it reads a result that depends on them.
class SheetWindowTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(view.Create(L"view", WS_VISIBLE, {0, 0, 1000, 600}));
    }
    void TearDown() override { module.CloseAllWindows(); }

    // A new sheet through "Pełny arkusz (F4)".
    OrderSheetMainDlg* OpenSheet()
    {
        // The same command hides a sheet that is already showing, so this helper opens one only
        // while the module has none. The result is null if no sheet came up, which is why callers
        // assert on it first.
        module.ShowSheetWindow(&view, nullptr, false);
        loop.PumpUntilIdle();
        return dynamic_cast<OrderSheetMainDlg*>(module.FindSingleSheetWindow());
    }
    // Reads the docking layout's own rectangle for the pane, which shrinks to zero width or height
    // when the pane is hidden.
    static CRect Pane(OrderSheetMainDlg& sheet, int id)
    {
        return sheet.GetPaneManager().GetDockingManager().GetPaneRect(id);
    }
    static int Width(const Wnd& window) { return window.GetWindowRect().Width(); }
    int SheetCount() const
    {
        return static_cast<int>(std::ranges::count_if(
            view.GetChildren(), [](Wnd* child) { return dynamic_cast<OrderSheetMainDlg*>(child) != nullptr; }));
    }

    // Members are destroyed from the last to the first: the module goes before the view and the
    // provider, and the loop goes last. Moving a declaration changes that order.
    UILoop loop{UILoop::TimeSource::Manual};
    // Outlives the sheets that show its instruments.
    SheetTestProvider provider;
    Wnd view;
    OrdersSheetManager module;
};

// Checks the layout by sums, so it holds for any starting size: widths across, heights down the
// left column and heights down the right column must each add up to the client area together with
// the splitters between them.
TEST_F(SheetWindowTest, ANewSheetLaysItsPanesOutWithTheChartCentredOnTheTablesSplit)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    EXPECT_TRUE(sheet->IsWindowVisible());
    EXPECT_EQ(sheet->GetWindowText(), L"Arkusz zleceń");
    const int height = sheet->GetClientRect().Height();
    const int s = sheet->GetPaneManager().GetDockingManager().GetSplitterSize();
    EXPECT_EQ(s, 2);
    for (int id : {C::kSummaryPane0, C::kChartPane, C::kSummaryPane1})
        EXPECT_EQ(Pane(*sheet, id).Width(), OrdersSheetPaneManager::kSummaryColumnWidth) << id;
    // Two splitters of 2 pixels account for the 4 pixels that the two columns leave over.
    EXPECT_EQ(Pane(*sheet, C::kComplexPane).Width() + 2 * s + OrdersSheetPaneManager::kSummaryColumnWidth,
              sheet->GetClientRect().Width())
        << "the anchor between the columns takes no width";
    EXPECT_EQ(Pane(*sheet, C::kComplexPane).Height() + s + Pane(*sheet, C::kOrdersPane).Height(), height);
    EXPECT_EQ(Pane(*sheet, C::kSummaryPane0).Height() + Pane(*sheet, C::kChartPane).Height() +
                  Pane(*sheet, C::kSummaryPane1).Height() + 2 * s,
              height);
    // The chart gets three tenths of the height, so a client 500 high would give it 150, with a
    // pixel allowed for rounding.
    EXPECT_NEAR(Pane(*sheet, C::kChartPane).Height(), 0.3 * height, 1.0);
    // The chart's middle faces the middle of the splitter between the tables.
    const int chartMiddle = Pane(*sheet, C::kSummaryPane0).Height() + s + Pane(*sheet, C::kChartPane).Height() / 2;
    EXPECT_NEAR(chartMiddle, Pane(*sheet, C::kComplexPane).Height() + s / 2, 1);
}

// One call of ComputeRightColumnHeights: upper is the height above the split between the tables,
// chart is the height asked for, and preferredBefore is the remembered height the call starts
// from, with 0 for none.
struct RightColumnCase {
    const char* name;
    int upper;
    int chart;
    int preferredBefore;
    int expectedChart;
    int expectedPreferred;
};

// The first recorded fill has to cover the client area, since later drawing goes on top of it. The
// second, larger size catches a background still sized for the first.
TEST_F(SheetWindowTest, TheSheetPaintsItsWholeClientArea)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    for (const CRect size : {CRect{0, 0, 1000, 600}, CRect{0, 0, 1600, 900}}) {
        sheet->MoveWindow(size);
        loop.PumpUntilIdle();
        RecordingGraphics graphics;
        sheet->Paint(graphics);
        ASSERT_FALSE(graphics.fills.empty()) << size.Width();
        EXPECT_EQ(graphics.fills.front().rect, sheet->GetClientRect()) << "nothing underneath shows through";
    }
}

// The chart stays centred on the tables' split, so its height is limited to twice the smaller
// space on either side. With 500 pixels in all, a split at 60 allows 2 * 60 = 120, and a split at
// 460 leaves 40 below and allows 80. The 150 that was asked for is remembered in both cases and
// returns once it fits.
TEST_F(SheetWindowTest, RightColumnHeightsKeepTheChartCentredAndRememberItsPreferredHeight)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    sheet->MoveWindow(0, 0, 600, 500);
    DockingPaneManagerCtrl& docking = sheet->GetPaneManager().GetDockingManager();
    const RightColumnCase cases[] = {
        {"fits: nothing remembered", 250, 150, 0, 150, 0},
        {"half the chart does not fit above the split", 60, 150, 0, 120, 150},
        {"half the chart does not fit below the split", 460, 150, 0, 80, 150},
        {"room again: the preferred height comes back", 250, 100, 150, 150, 0},
    };
    // The cases share one docking manager, and its remembered height carries over from one to the
    // next, so each case has to set its own start.
    for (const RightColumnCase& test : cases) {
        // Drive the remembered height to the case's start.
        if (test.preferredBefore)
            docking.ComputeRightColumnHeights(0, test.preferredBefore);
        else
            docking.ComputeRightColumnHeights(250, 0);
        const C::RightColumn column = docking.ComputeRightColumnHeights(test.upper, test.chart);
        EXPECT_EQ(column.chart, test.expectedChart) << test.name;
        EXPECT_EQ(docking.GetPreferredChartHeight(), test.expectedPreferred) << test.name;
        // Half the chart and half of the 2-pixel splitter lie above the split: the first case
        // gives 250 - 75 - 1 = 174.
        EXPECT_EQ(column.upper, test.upper - column.chart / 2 - 1) << test.name;
        // The 4 is the two splitters between the three panes; in the first case 174 + 150 + 172 +
        // 4 makes 500.
        EXPECT_EQ(column.upper + column.chart + column.lower + 4, 500) << test.name;
    }
    // The splitter under 1102 moved down by 10: the chart loses 20.
    const auto [before, restBefore] = docking.ComputeChartHeightFromSplitter(250, 100);
    const auto [after, restAfter] = docking.ComputeChartHeightFromSplitter(250, 110);
    EXPECT_EQ(before - after, 20);
    // The chart's centre is held, so its lower edge rises by the same 10 pixels that its upper
    // edge sinks. What the chart loses, 20, is shared equally by the panes above and below.
    EXPECT_EQ(restAfter - restBefore, 10);
}

TEST_F(SheetWindowTest, SplittersOfTheTablesAndOfAHiddenChartDoNotMove)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    DockingPaneManagerCtrl& docking = sheet->GetPaneManager().GetDockingManager();
    OSDockingPaneSplitterWnd splitter(docking);
    // Gives a point inside the splitter under a pane: 5 pixels in from the left, and on the second
    // of the splitter's two pixel rows.
    const auto below = [&](int id) {
        CRect rect = docking.FindPane(id)->GetAttachedWindow()->GetWindowRect();
        return CPoint{rect.left + 5, rect.bottom + 1};
    };
    EXPECT_FALSE(splitter.IsSplitterMovable(below(C::kComplexPane)));
    EXPECT_TRUE(splitter.IsSplitterMovable(below(C::kSummaryPane0)));
    const bool hidden = false;
    // The pane manager's setters take a pointer: a value is applied as given, while null switches
    // to the opposite state. Hence the named constants whose addresses are passed.
    sheet->GetPaneManager().SetChartVisibility(&hidden);
    EXPECT_EQ(Pane(*sheet, C::kChartPane).Height(), 0);
    // With the chart at zero height there is nothing to resize around the centre, so the splitter
    // that moved a moment ago is now held.
    EXPECT_FALSE(splitter.IsSplitterMovable(below(C::kSummaryPane0)));
    EXPECT_TRUE(splitter.IsSplitterMovable(below(C::kOrdersPane))) << "the bottom of the window";
}

TEST_F(SheetWindowTest, TheMouseOverASplitterShowsTheSizingCursorOnlyWhereTheSplitterMoves)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    DockingPaneManagerCtrl& docking = sheet->GetPaneManager().GetDockingManager();
    // The splitter lying under the pane's bottom edge.
    const auto under = [&](int id) -> Wnd* {
        const CRect pane = docking.FindPane(id)->GetAttachedWindow()->GetWindowRect();
        for (Wnd* child : sheet->GetChildren())
            if (dynamic_cast<OSDockingPaneSplitterWnd*>(child) && child->GetWindowRect().top == pane.bottom &&
                child->GetWindowRect().left == pane.left)
                return child;
        return nullptr;
    };
    // The message is posted, not sent, so the loop has to run before the cursor is read.
    const auto hover = [&](Wnd* splitter) {
        splitter->PostMessage(WM_MOUSEMOVE, 0, MakeLParam(5, 1));
        loop.PumpUntilIdle();
        return splitter->GetCursor();
    };
    // Both splitters are looked up while the chart is visible; the summary one is used again after
    // the chart is hidden, when the panes have other heights.
    Wnd* summary = under(C::kSummaryPane0);
    Wnd* tables = under(C::kComplexPane);
    ASSERT_NE(summary, nullptr);
    ASSERT_NE(tables, nullptr);
    EXPECT_EQ(hover(summary), CursorShape::SizeNorthSouth);
    EXPECT_EQ(hover(tables), CursorShape::Arrow) << "the tables' split follows the window height";
    // A splitter between side-by-side places sizes west-east.
    const auto vertical = std::ranges::find_if(sheet->GetChildren(), [](Wnd* child) {
        auto* splitter = dynamic_cast<OSDockingPaneSplitterWnd*>(child);
        // IsHorizontal tells how the container lines up its places, side by side, so the splitter
        // between them is an upright bar that moves sideways.
        return splitter && splitter->GetSplitterContainer() && splitter->GetSplitterContainer()->IsHorizontal();
    });
    ASSERT_NE(vertical, sheet->GetChildren().end());
    EXPECT_EQ(hover(*vertical), CursorShape::SizeWestEast);
    const bool hidden = false;
    sheet->GetPaneManager().SetChartVisibility(&hidden);
    EXPECT_EQ(hover(summary), CursorShape::Arrow) << "the right column stays while the chart is hidden";
}

TEST_F(SheetWindowTest, DraggingTheSplitterUnderTheUpperSummaryShrinksTheChartByTwiceTheDistance)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    DockingPaneManagerCtrl& docking = sheet->GetPaneManager().GetDockingManager();
    // An end alone never drives the action count below zero.
    int end = DockingPaneManager::kActionSplitterTracked;
    // The message carries the address of a local variable, which is fine because SendMessage
    // returns only after the handler has run.
    sheet->SendMessage(DockingPaneManager::kNotifyMessage, DockingPaneManager::kPaneAction,
                       reinterpret_cast<LParam>(&end));
    EXPECT_EQ(docking.GetActionCount(), 0);

    const CRect summary = docking.FindPane(C::kSummaryPane0)->GetAttachedWindow()->GetWindowRect();
    Wnd* splitter = nullptr;
    for (Wnd* child : sheet->GetChildren())
        if (dynamic_cast<OSDockingPaneSplitterWnd*>(child) && child->GetWindowRect().top == summary.bottom &&
            child->GetWindowRect().left == summary.left)
            splitter = child;
    ASSERT_NE(splitter, nullptr);
    // The heights are taken before the press, because the expectations below are changes relative
    // to them.
    const int upper = Pane(*sheet, C::kSummaryPane0).Height();
    const int chart = Pane(*sheet, C::kChartPane).Height();
    const int lower = Pane(*sheet, C::kSummaryPane1).Height();
    // The press is at y = 1 and the release at y = 11, which makes a drag of 10 pixels.
    splitter->PostMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(5, 1));
    loop.PumpUntilIdle();
    EXPECT_EQ(docking.GetTrackedPane(), C::kSummaryPane0);
    // A press opens one action and names the pane above the splitter as tracked. The release has
    // to undo both, or the layout would go on believing that a drag is under way.
    EXPECT_EQ(docking.GetActionCount(), 1);
    splitter->PostMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(5, 11));
    splitter->PostMessage(WM_LBUTTONUP, 0, MakeLParam(5, 11));
    loop.PumpUntilIdle();
    EXPECT_EQ(docking.GetTrackedPane(), -1);
    EXPECT_EQ(Pane(*sheet, C::kSummaryPane0).Height(), upper + 10);
    // An odd chart height centres to within a pixel.
    EXPECT_NEAR(Pane(*sheet, C::kChartPane).Height(), chart - 20, 1);
    // The changes cancel out, +10 - 20 + 10 = 0, so the column still fills the same height.
    EXPECT_NEAR(Pane(*sheet, C::kSummaryPane1).Height(), lower + 10, 1);
}

// Follows one window through a chain of toggles, where each step starts from the width the
// previous one left. Reordering the steps changes what the later expectations mean.
TEST_F(SheetWindowTest, TogglesOfTheColumnsChangeTheWindowWidth)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    OrdersSheetPaneManager& panes = sheet->GetPaneManager();
    const int width = Width(*sheet);

    // From the ribbon (a toggle) the window follows the summary column...
    panes.SetSummWndVisibility(nullptr);
    // Only the 128 pixels of the column itself come off the window; the splitter beside it is not
    // subtracted.
    EXPECT_EQ(Width(*sheet), width - 128);
    EXPECT_EQ(Pane(*sheet, C::kSummaryPane0).Width(), 0);
    panes.SetSummWndVisibility(nullptr);
    EXPECT_EQ(Width(*sheet), width);
    // ...while a loaded value leaves the window as it is.
    const bool hide = false;
    panes.SetSummWndVisibility(&hide);
    EXPECT_EQ(Width(*sheet), width);

    const bool show = true;
    // Brings the column back before the next part, again with a given value, so the window keeps
    // its width.
    panes.SetSummWndVisibility(&show);
    loop.PumpUntilIdle();
    const int upperHeight = Pane(*sheet, C::kComplexPane).Height();
    panes.SetOrdersWndVisibility(&hide);
    // Unlike the summary column, hiding the orders narrows the window even for a given value,
    // because the window's maximum width drops to the narrow width at the same time.
    EXPECT_EQ(Width(*sheet), OrdersSheetPaneManager::kNarrowWidth) << "held at its minimal width";
    EXPECT_EQ(sheet->GetMaxWidth(), OrdersSheetPaneManager::kNarrowWidth);
    panes.SetOrdersWndVisibility(&show);
    // The width from before the orders were hidden has to be remembered, since the narrow window
    // no longer shows it.
    EXPECT_EQ(Width(*sheet), width);
    EXPECT_NEAR(Pane(*sheet, C::kComplexPane).Height(), upperHeight, 1);

    // Each mode keeps the width it was last used with.
    const int mode2 = 2;
    const int mode1 = 1;
    panes.SetMode(&mode2);
    // Narrowed while mode 2 is active, so the 50 pixels belong to mode 2 alone: mode 1 comes back
    // at the full width, and the toggle after it returns to mode 2 and its narrower window.
    sheet->SetWidth(width - 50);
    panes.SetMode(&mode1);
    EXPECT_EQ(Width(*sheet), width);
    panes.SetMode(nullptr);
    EXPECT_EQ(Width(*sheet), width - 50);
    EXPECT_EQ(panes.GetSettings().GetTableSettings().GetMode(), 2);
}

// The range has to be checked before anything is stored. If the kind were written first, the
// refused call would leave a new kind paired with the old fraction of 0.4.
TEST_F(SheetWindowTest, ARealBorderOutsideTheRangeIsRefusedWithTheKindKept)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    OrdersSheetPaneManager& panes = sheet->GetPaneManager();
    panes.SetRealBorder(0, 0.4F);
    EXPECT_THROW(panes.SetRealBorder(1, 1.5F), std::invalid_argument);
    EXPECT_EQ(panes.GetSettings().border.kind, 1);
    EXPECT_FLOAT_EQ(panes.GetSettings().border.fraction, 0.4F);
}

// Mode 2 and a hidden chart both differ from what a new sheet starts with, so a restore that
// skipped either of them would be noticed.
TEST_F(SheetWindowTest, TheWindowStateReadsBackAsItWasWritten)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    OrdersSheetPaneManager& panes = sheet->GetPaneManager();
    const int mode = 2;
    const bool off = false;
    const bool on = true;
    panes.SetMode(&mode);
    panes.SetChartVisibility(&off);
    panes.SetColumnsLock(&on);
    panes.SetCursorVisibility(&off);
    // Moved after the mode and the toggles, because those can change the window's width
    // themselves; the rectangle saved is then the one set here.
    sheet->MoveWindow(20, 10, 900, 480);
    Settings state;
    sheet->SerializeSheetState(state, false);
    EXPECT_TRUE(state[L"PanesPositions"].Exists(L"PaneData_Y_1104"));
    EXPECT_FALSE(state.Exists(L"Asset")) << "a sheet without instrument names none";

    // Built on the stack next to the first sheet and created in the view before the state is read.
    // It is gone by the end of the test, ahead of TearDown.
    OrderSheetMainDlg restored(&module, module.GetModuleSettings(), false);
    ASSERT_TRUE(restored.CreateIn(&view));
    ASSERT_TRUE(restored.UnSerializeState(state, 1));
    EXPECT_TRUE(restored.IsWindowVisible());
    const OrdersSheetSettings& read = restored.GetSettings();
    EXPECT_EQ(read.GetTableSettings().GetMode(), 2);
    EXPECT_FALSE(read.chartVisibility);
    EXPECT_TRUE(read.columnsLock);
    EXPECT_FALSE(read.cursorVisibility);
    EXPECT_EQ(restored.GetWindowRect().Width(), 900) << "wider than the locked columns need";
    // The stored flag has to reach the layout as well as the settings, so the pane is measured
    // too.
    EXPECT_EQ(Pane(restored, C::kChartPane).Height(), 0);
    EXPECT_EQ(restored.GetWindowText(), L"Arkusz zleceń (2)") << "the module's first sheet is still open";
}

// Reading a state fails as a whole when its provider cannot be found; the caller learns it from
// the false result, not from an exception. A sheet without a module, by contrast, is refused by
// its constructor.
TEST_F(SheetWindowTest, AStoredInstrumentOfAProviderNotRunningIsNotRead)
{
    Settings state;
    state[L"Asset"][L"Provider"] = L"Nieobecny";
    state[L"Asset"][L"ShortName"] = L"PKO";
    OrderSheetMainDlg sheet(&module, module.GetModuleSettings(), false);
    ASSERT_TRUE(sheet.CreateIn(&view));
    EXPECT_FALSE(sheet.UnSerializeState(state, 1));
    EXPECT_THROW(OrderSheetMainDlg(nullptr, module.GetModuleSettings(), false), std::invalid_argument);
}

// Uses one saved file three times, so the count of sheets depends on nothing but the flag passed
// when opening.
TEST_F(SheetWindowTest, OpeningADesktopsSheetKeepsTheSheetsRestoredBeforeIt)
{
    OrderSheetMainDlg* first = OpenSheet();
    ASSERT_NE(first, nullptr);
    const std::filesystem::path folder = UniqueTestFolder("sheetwindow");
    std::filesystem::create_directories(folder);
    const std::wstring file = (folder / "arkusz.v4sOS").wstring();
    ASSERT_TRUE(module.SaveWindowToFile(first, file, 0, false));
    EXPECT_FALSE(module.SaveWindowToFile(&view, file, 0, false)) << "not a sheet window";

    // A desktop brings its sheets back one by one (flag 1)...
    ASSERT_TRUE(module.OpenWindowFromFile(&view, file, 1));
    ASSERT_TRUE(module.OpenWindowFromFile(&view, file, 1));
    loop.PumpUntilIdle();
    // The first sheet plus the two restored ones: flag 1 adds and closes nothing.
    EXPECT_EQ(SheetCount(), 3);
    // ...while the user's open (flag 0) replaces them.
    ASSERT_TRUE(module.OpenWindowFromFile(&view, file, 0));
    // All three earlier sheets are gone by now, including the one first points to, so that pointer
    // must not be used from here on.
    EXPECT_EQ(SheetCount(), 1);
    // A missing file is reported by the result, without an exception.
    EXPECT_FALSE(module.OpenWindowFromFile(&view, (folder / "brak.v4sOS").wstring(), 0));
    std::filesystem::remove_all(folder);
}

// The version-5 export bounds the client as version 5 expects, whatever
// the window's own limits.
TEST_F(SheetWindowTest, TheVersion5ExportWritesTheClientSizeBounds)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    const std::filesystem::path folder = UniqueTestFolder("sheetv5");
    std::filesystem::create_directories(folder);
    const std::wstring file = (folder / "arkusz.v5").wstring();
    // Noted before the export so that the last check can tell whether the bounds written to the
    // file leaked into the live window.
    const int minWidth = sheet->GetMinWidth();
    ASSERT_TRUE(module.SaveWindowToV5File(sheet, file, 0, false));
    EXPECT_FALSE(module.SaveWindowToV5File(&view, file, 0, false)) << "not a sheet window";
    Settings tree;
    // The file is read back under the module name for version 5, not the module's ordinary name.
    ASSERT_TRUE(tree.LoadFromFile(file, module.GetV5ModuleName()));
    const Settings& bounds = tree[L"ClientSizeBounds"];
    EXPECT_EQ(static_cast<int>(bounds[L"MinWidth"]), 161);
    EXPECT_EQ(static_cast<int>(bounds[L"MinHeight"]), 240);
    EXPECT_EQ(static_cast<int>(bounds[L"MaxWidth"]), 100000);
    EXPECT_EQ(static_cast<int>(bounds[L"MaxHeight"]), 0);
    EXPECT_TRUE(tree.Exists(L"WindowRect"));
    EXPECT_EQ(sheet->GetMinWidth(), minWidth) << "the window's own limit stays";
    std::filesystem::remove_all(folder);
}

// The provider's count of receivers shows whether the feed runs: one while the sheet is visible,
// none while it is hidden.
TEST_F(SheetWindowTest, F4HidesAndShowsTheSheetStoppingAndResumingItsFeed)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    // The third argument is the name that appears in the title; the second is the short symbol.
    sheet->SetAsset(Asset(&provider, L"PKO", L"PKO BP"));
    loop.PumpUntilIdle();
    EXPECT_EQ(sheet->GetWindowText(), L"PKO BP (zlecenia)");
    EXPECT_EQ(provider.RegisteredCount(), 1u);
    EXPECT_TRUE(module.IsSheetWindowVisible());

    module.ShowSheetWindow(&view, nullptr, false);
    EXPECT_FALSE(sheet->IsWindowVisible());
    // Read without pumping the loop, so the feed must have stopped by the time the hiding call
    // returns.
    EXPECT_EQ(provider.RegisteredCount(), 0u);
    module.ShowSheetWindow(&view, nullptr, false);
    EXPECT_EQ(module.FindSingleSheetWindow(), sheet) << "the same window, its instrument kept";
    EXPECT_TRUE(sheet->IsWindowVisible());
    EXPECT_EQ(provider.RegisteredCount(), 1u);
}

// Two windows on one instrument share a single asset instance and a single receiver. The feed runs
// as long as one of them is visible, and the instance lives as long as one of them exists.
TEST_F(SheetWindowTest, ClosingOneWindowOfAnInstrumentKeepsTheOthersFed)
{
    const Asset asset(&provider, L"PKO", L"PKO BP");
    OrderSheetMainDlg* first = OpenSheet();
    ASSERT_NE(first, nullptr);
    first->SetAsset(asset);
    // Built by hand, because the F4 command would hide the first sheet instead of opening another.
    // It is created in the view and added to the module before its feed starts.
    auto* second = new OrderSheetMainDlg(&module, module.GetModuleSettings(), false);
    ASSERT_TRUE(second->CreateIn(&view));
    module.AddOwnWindow(second);
    second->ShowAndStartFeed();
    second->SetAsset(asset);
    loop.PumpUntilIdle();
    EXPECT_EQ(second->GetWindowText(), L"PKO BP (zlecenia) (2)");
    EXPECT_EQ(module.GetInstanceCount(), 1u);
    ASSERT_EQ(provider.RegisteredCount(), 1u);

    // Closing hides the window but does not destroy it, so both pointers stay usable for the
    // checks and for DestroyWindow below.
    first->SendMessage(WM_CLOSE);
    EXPECT_FALSE(first->IsWindowVisible());
    EXPECT_EQ(provider.RegisteredCount(), 1u) << "the second window still shows the instrument";
    second->SendMessage(WM_CLOSE);
    EXPECT_EQ(provider.RegisteredCount(), 0u);

    // A window destroyed with its panel leaves its instance; the last one takes the instance with it.
    second->DestroyWindow();
    // Hidden windows still hold on to the instance, so it remains until the first one is destroyed
    // too.
    EXPECT_EQ(module.GetInstanceCount(), 1u);
    first->DestroyWindow();
    EXPECT_EQ(module.GetInstanceCount(), 0u);
}

TEST_F(SheetWindowTest, TheContextMenuOffersTheOtherModeAndGreysMoveWithoutOtherPanels)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    OSContextMenu menu(sheet);
    std::vector<MenuItem> items = menu.BuildMenu();
    // An empty menu means that its resources could not be loaded, which says nothing about the
    // code under test, so the test is skipped.
    if (items.empty())
        GTEST_SKIP() << "menu resources not found";
    ASSERT_EQ(items.size(), 2u);
    EXPECT_EQ(items[0].id, OSContextMenu::kMoveToPanel);
    EXPECT_TRUE(items[0].grayed);
    // The caption names the mode the command would switch to, not the current one: a sheet in mode
    // 1 offers "Tryb ofert", and after the switch the offer is "Tryb zleceń".
    EXPECT_EQ(items[1].caption, L"Tryb ofert");
    menu.OnCommand(OSContextMenu::kMode);
    EXPECT_EQ(sheet->GetSettings().GetTableSettings().GetMode(), 2);
    // The menu is built again because items still holds the captions from before the command.
    EXPECT_EQ(menu.BuildMenu()[1].caption, L"Tryb zleceń");
}

// The casts check the concrete pane types behind the interfaces, so an empty placeholder in any of
// these places would fail here.
TEST_F(SheetWindowTest, TheSheetShowsTheRealPanesAndAnswersTheRibbonsCommands)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    OrdersSheetPaneManager& panes = sheet->GetPaneManager();
    ASSERT_NE(dynamic_cast<OSComplexPaneContainer*>(panes.GetUpperPane()), nullptr);
    ASSERT_NE(dynamic_cast<OrderSheetTableContainer*>(panes.GetLowerPane()), nullptr);
    for (int side : {0, 1}) {
        auto* summary = dynamic_cast<OrderSheetDlgContainer*>(panes.GetSummaryPane(side));
        ASSERT_NE(summary, nullptr);
        EXPECT_TRUE(summary->IsWindowVisible()) << side;
        EXPECT_NE(summary->GetSummary(), nullptr) << side;
        EXPECT_EQ(summary->GetWindowRect().Width(), OrdersSheetPaneManager::kSummaryColumnWidth) << side;
    }
    auto* chart = dynamic_cast<OrdersSheetChartContainer*>(panes.GetChartPane());
    ASSERT_NE(chart, nullptr);
    EXPECT_NE(chart->GetSeries(0, OrdersSheetChartContainer::AllOrders), nullptr) << "the settings reached the chart";
    EXPECT_GT(panes.GetUpperPane()->GetCurrentValueRowHeight(), 0);

    // The ribbon's target finds the active sheet as the module's last window.
    auto* commands = dynamic_cast<IOrdersSheetCommandWindow*>(module.GetLastWindow());
    // The sheet is cast to the same interface before comparing, since an object with several bases
    // can have a different address for each.
    ASSERT_EQ(commands, static_cast<IOrdersSheetCommandWindow*>(sheet));
    EXPECT_TRUE(sheet->IsContextRibbonAvailable());
    EXPECT_EQ(sheet->GetMenuCmdDestination(), &panes);
    // Null toggles from mode 1 to mode 2, and the result is read back through the same interface
    // the ribbon uses.
    commands->GetCmdDestination().SetMode(nullptr);
    EXPECT_EQ(commands->GetSheetSettings().GetTableSettings().GetMode(), 2);
}

// The cell knows its alert argument but not its instrument; the pane manager adds the sheet's
// instrument when it starts the drag, and the dragged object has to carry both.
TEST_F(SheetWindowTest, ACellDragCarriesTheInstrumentAndTheCellsAlertArgument)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    const Asset asset(&provider, L"PKO", L"PKO BP");
    sheet->SetAsset(asset);
    DDBaseDataObject cell;
    cell.SetupAlertArg(L"Arkusz zleceń", 7, L"Cena", L"Cena zlecenia");
    static_cast<IOrdersSheetPaneOwner&>(sheet->GetPaneManager()).StartCellDrag(cell);
    const auto* dragged = dynamic_cast<const DDDataSeriesAsset*>(DragDropManager::Instance().GetObject());
    ASSERT_NE(dragged, nullptr);
    EXPECT_EQ(dragged->GetAsset(), asset);
    EXPECT_TRUE(dragged->GetAlertArgDescription().IsValid());
    EXPECT_EQ(dragged->GetAlertArgDescription(), cell.GetAlertArgDescription());
    // The drag manager is shared by the whole process, so a drag left open would carry over into
    // later tests.
    DragDropManager::Instance().Cancel();
}

TEST_F(SheetWindowTest, ARightClickOnEitherTableOpensTheSheetsMenu)
{
    OrderSheetMainDlg* sheet = OpenSheet();
    ASSERT_NE(sheet, nullptr);
    std::vector<std::wstring> shown;
    // The right click below does not return while its menu is open, so this hook is where the test
    // gets to act: it notes the captions and then closes the menu.
    loop.SetModalHook([&](Wnd&) {
        const std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
        if (levels.empty())
            return false;
        for (const MenuItem& item : levels.front()->GetItems())
            shown.push_back(item.caption);
        // Without the Escape the menu would stay open and SendMessage would never come back. It is
        // posted so that the menu's own loop picks it up.
        levels.front()->PostMessage(WM_KEYDOWN, VK_ESCAPE);
        return true;
    });
    for (IOrdersSheetTableContainer* pane : {sheet->GetPaneManager().GetUpperPane(), sheet->GetPaneManager().GetLowerPane()}) {
        shown.clear();
        TableCtrl* table = pane->GetTableCtrl();
        ASSERT_NE(table, nullptr);
        table->SendMessage(WM_RBUTTONUP, 0, MakeLParam(5, 5));
        // Nothing shown counts as missing resources only if a menu built directly is empty too;
        // otherwise the checks below fail as they should.
        if (shown.empty() && OSContextMenu(sheet).BuildMenu().empty())
            GTEST_SKIP() << "menu resources not found";
        EXPECT_EQ(shown.size(), 2u);
        EXPECT_NE(std::ranges::find(shown, L"Tryb ofert"), shown.end());
    }
    // The hook refers to the local list, which ends with the test, while the loop lives on through
    // TearDown.
    loop.SetModalHook({});
}

} // namespace

// The arguments are the current sizes, the minimums, the maximums and the total to fill. In the
// first case 528 - 228 = 300 pixels are spare and go to the one place below its maximum, 100 + 300
// = 400. In the shrinking case an even share would be 200 each, but the first stops at 250 and the
// second gives up the rest, ending at 150. In the last case the sizes add up to 20, and the other
// 80 pixels stay unassigned.
TEST(DockingPaneSplitterContainerTest, DistributeKeepsLimitsAndSharesByProportion)
{
    using D = DockingPaneSplitterContainer;
    // Growing: the fixed places keep their size, the others share.
    EXPECT_EQ(D::Distribute({100, 0, 128}, {0, 0, 128}, {100000, 0, 128}, 528),
              (std::vector<int>{400, 0, 128}));
    // Sizes of 100 and 300 stand one to three, and 800 is split the same way.
    EXPECT_EQ(D::Distribute({100, 300}, {0, 0}, {100000, 100000}, 800), (std::vector<int>{200, 600}));
    // Shrinking below a minimum stops there.
    EXPECT_EQ(D::Distribute({300, 300}, {250, 0}, {100000, 100000}, 400), (std::vector<int>{250, 150}));
    // A preferred size beyond the maximum is clipped first.
    EXPECT_EQ(D::Distribute({500, 100}, {0, 0}, {200, 100000}, 600), (std::vector<int>{200, 400}));
    // Nothing can take the space: the places stay at their limits.
    EXPECT_EQ(D::Distribute({10, 10}, {0, 0}, {10, 10}, 100), (std::vector<int>{10, 10}));
}
