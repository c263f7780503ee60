/*
 * Drives the sell and buy panes of one sheet through their real containers, handlers and data
 * sets, without a running message loop. Orders enter through the receiver, Publish recomputes the
 * data sets on the test's thread and refreshes both panes, and rows are then drawn into
 * RecordingGraphics, whose texts and fills the tests inspect. Sell rows run from the worst to the
 * best order below a spacer row, buy rows from the best to the worst without one, so in the sell
 * table a table row is its data row plus one. Focus, column widths and scrolling are shared
 * between the two partner panes, and the settings belong to the common owner.
 */
#include "orderssheet/OSComplexPaneContainer.h"
#include "orderssheet/OrderSheetTableContainer.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "orderssheet/tests/FakePaneOwner.h"
#include "orderssheet/tests/SheetTestSupport.h"
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/DDBaseDataObject.h"
#include "platform/core/StyleTextField.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <future>
#include <stdexcept>
#include <thread>
#include <vector>

namespace {

constexpr int kOrders = OrdersSheetTableSettings::kOrdersMode;
constexpr int kOffers = OrdersSheetTableSettings::kOffersMode;

// Texts drawn, with their rectangles, and filled rectangles with their colours.
class RecordingGraphics : public FixedPitchGraphics {
public:
    struct Text {
        std::wstring text;
        CRect rect;
        unsigned format;
        COLORREF colour;
    };
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        // Recorded before the base call, which gets the rectangle by reference and may change it.
        // The colour stored is the one last passed to SetTextColor.
        texts.push_back({text, rect, format, colour});
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    void SetTextColor(COLORREF value) override { colour = value; }
    // Fills are kept in drawing order, so a search from the front finds the first one that covers
    // a place.
    void FillSolidRect(const CRect& rect, COLORREF value) override { fills.emplace_back(rect, value); }
    // The cursor frame is drawn with a pen two pixels wide.
    void DrawLine(CPoint, CPoint, const Pen& pen) override { cursorLines += pen.width == 2 ? 1 : 0; }
    // The texts drawn right-aligned (the cells), left to right.
    std::vector<std::wstring> CellTexts() const
    {
        std::vector<std::wstring> cells;
        for (const Text& text : texts)
            if (text.format & DT_RIGHT)
                cells.push_back(text.text);
        return cells;
    }

    std::vector<Text> texts;
    std::vector<std::pair<CRect, COLORREF>> fills;
    COLORREF colour = 0;
    int cursorLines = 0;
};

// Both panes of one sheet over a real instance fed by the engine.
class SheetPanes : public ::testing::Test {
protected:
    // Members are built in the order they are declared, not in the order of this list: the
    // provider and the owner must exist before the asset, the instance and the panes that refer to
    // them.
    SheetPanes()
        : asset(std::make_shared<Asset>(&provider, L"KGHM", L"KGHM Polska Miedź")),
          instance(owner.settings, asset),
          sell(&owner),
          buy(&owner)
    {
        // Posted messages are dropped, so a pane changes only when a test refreshes it and the
        // outcome does not depend on message timing.
        instance.SetPoster([](WndHandle, unsigned) {});
        thread.SetDataSets(&instance.GetDataSet(0), &instance.GetDataSet(1), *asset, &instance);
        receiver = thread.GetReceiver();
        sell.SetPartnerContainer(&buy);
        buy.SetPartnerContainer(&sell);
        // The ASSERT macros return from the function they are in, which a constructor does not
        // allow, so a failure is only recorded here.
        EXPECT_TRUE(sell.CreateInPane(&owner.window));
        EXPECT_TRUE(buy.CreateInPane(&owner.window));
        sell.GetContentWindow()->MoveWindow(0, 0, 600, 250);
        buy.GetContentWindow()->MoveWindow(0, 250, 600, 250);
        sell.SetDataSet(&instance.GetDataSet(0));
        buy.SetDataSet(&instance.GetDataSet(1));
        owner.settings.GetTableSettings().SetPrecisions(1, kOrders, {2, 2});
        owner.settings.GetTableSettings().SetPrecisions(2, kOffers, {2, 2});
        owner.settings.GetTableSettings().SetPrecisions(4, kOrders, {2, 2});
    }

    void Send(const DataSheetItemBase& item) { receiver->OnSetNewItem(&item); }
    // A rebuild of the engine, then the panes as a 0x465 refreshes them.
    void Publish()
    {
        // The request comes first, as the run after it is named to update only when necessary;
        // both finish before the panes refresh, so these see the new rows.
        thread.RequestRecompute();
        thread.RunUpdateDataIfNeccesary();
        sell.RefreshRows();
        buy.RefreshRows();
    }
    void Build()
    {
        // A failed ASSERT leaves this function only; the calling test goes on and reports its own
        // failures as well.
        ASSERT_TRUE(sell.Rebuild(nullptr));
        ASSERT_TRUE(buy.Rebuild(nullptr));
        Publish();
    }
    // Three sell and two buy orders, the best of each side a market order.
    void LoadBook()
    {
        // The resulting data rows are 10.50, 10.40 and the market order on the sell side, and the
        // market order and 10.00 on the buy side. The tests below count on these positions.
        receiver->OnSetCountItems(0);
        Send(Order(0, "20260105090000", 10.5, 200));
        Send(Order(0, "20260105090100", 10.4, 12345678));
        Send(Order(0, "20260105090200", -100.0, 5, {}, -100.0));
        Send(Order(1, "20260105090300", 10.0, 7));
        Send(Order(1, "20260105090400", -20.0, 3, {}, -20.0));
        Build();
    }
    // Draws one row straight through the handler, without a window paint. OnPaintStart has to come
    // first, as in a real paint pass. The row is a table row, so in the sell table 0 is the
    // spacer.
    std::vector<std::wstring> RowTexts(TableHandlerCommon& handler, int row, int width = 600)
    {
        RecordingGraphics graphics;
        handler.OnPaintStart();
        handler.DrawRow(graphics, row, {0, 0, width, 18});
        return graphics.CellTexts();
    }

    SheetTestProvider provider;
    FakePaneOwner owner;
    std::shared_ptr<Asset> asset;
    OrdersSheetAssetInstance instance;
    OrdersDataProcessThread thread;
    std::shared_ptr<OSReceiver> receiver;
    OSComplexPaneContainer sell;
    OrderSheetTableContainer buy;
};

// The owner is checked in the constructors, so an object without one never comes into being.
TEST(OrdersSheetTablesTest, PanesAndTablesRefuseAMissingOwner)
{
    EXPECT_THROW(OrderSheetTableContainer(nullptr), std::invalid_argument);
    EXPECT_THROW(OSComplexPaneContainer(nullptr), std::invalid_argument);
    EXPECT_THROW(OrdersSheetTableCtrl(nullptr, 0), std::invalid_argument);
}

TEST(OrdersSheetTablesTest, AFlashEndsStrictlyAfterItsTimeAcrossTheTickWrap)
{
    struct Case {
        std::uint32_t last;
        std::uint32_t now;
        bool over;
    };
    // The distance is taken modulo 2^32: from 0xFFFFFF00 to 0x2E7 it is 256 + 743 = 999. In the
    // last case it would be a huge unsigned number, so a mark newer than the pass needs treating
    // as negative age and stays shown.
    const Case cases[] = {
        {1000, 1999, false},             // 999 ms of 1000
        {1000, 2000, false},             // exactly the highlight time: still shown
        {1000, 2001, true},              // strictly more
        {0xFFFFFF00u, 0x000002E7u, false}, // 999 ms across the wrap
        {0xFFFFFF00u, 0x000002E9u, true},  // 1001 ms across the wrap
        {5000, 4000, false},             // a mark made after the pass started
    };
    for (const Case& c : cases)
        EXPECT_EQ(TableHandlerCommon::IsFlashOver(c.last, 1000, c.now), c.over) << c.last << " " << c.now;
}

TEST_F(SheetPanes, ContainersNeedADataSet)
{
    // Built with an owner but neither a window nor a data set, the state a container is in before
    // its sheet sets it up.
    OrderSheetTableContainer empty(&owner);
    EXPECT_THROW(empty.SetDataSet(nullptr), std::invalid_argument);
    EXPECT_THROW(empty.RebuildRows(), std::invalid_argument);
    EXPECT_THROW(empty.BindHandlerToDataSet(), std::invalid_argument);
    // A missing window is answered with false, not with an exception as for a missing data set,
    // and no width needs to be asked for.
    EXPECT_FALSE(empty.Rebuild(nullptr)) << "no window yet";
    EXPECT_EQ(empty.GetWidth(), 0);
}

TEST_F(SheetPanes, CellsShowMarketMarkersAndPricesWithTheInstrumentsPrecision)
{
    LoadBook();
    TableHandlerCommon& sellCells = sell.GetUpperHandler();
    // Sell table: row 0 is the spacer, then the worst to the best order.
    EXPECT_TRUE(RowTexts(sellCells, 0).empty());
    // The worst order, 200 at 10.50, gives the value 200 * 10.50 = 2100.00. It is numbered 3
    // because counting starts at the best order, at the bottom.
    const auto worst = RowTexts(sellCells, 1);
    ASSERT_GE(worst.size(), 4u);
    EXPECT_EQ(worst[0], L"3");
    EXPECT_EQ(worst[1], L"10,50");
    EXPECT_EQ(worst[2], L"200");
    EXPECT_EQ(worst[3], L"2100,00") << "values keep two decimals";
    // Market orders show a marker in place of their negative price: PKC for -100 and PCR for -20.
    EXPECT_EQ(RowTexts(sellCells, 3)[1], L"PKC");
    EXPECT_EQ(RowTexts(buy.GetHandler(), 0)[1], L"PCR");
    EXPECT_EQ(RowTexts(buy.GetHandler(), 1)[1], L"10,00");
    // Offer lines: the price column is "Cena".
    owner.settings.GetTableSettings().SetMode(kOffers);
    // The offers mode has other columns, so both tables are rebuilt; the price moves from position
    // 1 to position 2.
    Build();
    EXPECT_EQ(RowTexts(sellCells, 1)[2], L"10,50");
    EXPECT_EQ(RowTexts(sellCells, 3)[2], L"PKC");
}

TEST_F(SheetPanes, AnEightDigitVolumeIsFittedAndMarkedWhileItsColumnIsBeingResized)
{
    LoadBook();
    const int volume = 2;   // display position of "Wolumen" in the orders mode
    // At 40 pixels the eight digits of the 10.40 order, table row 2, cannot fit.
    sell.FollowPartnerColumnWidth(volume, 40);
    TableHandlerCommon& cells = sell.GetUpperHandler();
    const std::wstring fitted = RowTexts(cells, 2)[2];
    EXPECT_NE(fitted, L"12345678");
    // Five of the 40 pixels are not available to the text, so the shortened number has to fit into
    // 35.
    EXPECT_LE(FixedPitchGraphics().GetTextExtent(fitted).cx, 40 - 5);
    // Being resized, the number is not shortened; too wide, it is marked
    // as not fitting rather than drawn with its first digits cut.
    const auto marked = [](const std::wstring& text) { return text.find_first_not_of(L'#') == std::wstring::npos; };
    // The marker holds the position of the column being resized. The second round below uses
    // kWindowResize, which stands for the whole window and affects this column too.
    cells.SetResizeMarker(volume);
    EXPECT_TRUE(marked(RowTexts(cells, 2)[2])) << RowTexts(cells, 2)[2];
    cells.SetResizeMarker(TableHandlerCommon::kWindowResize);
    EXPECT_TRUE(marked(RowTexts(cells, 2)[2])) << RowTexts(cells, 2)[2];
}

TEST_F(SheetPanes, ChangedValuesFlashForTheHighlightTimeThenTheMarksAreReset)
{
    LoadBook();
    Publish();   // change marks start with the third rebuild
    // Has the id of the 10.00 buy order, so its volume goes from 7 to 70 in place and data row 1
    // keeps its position.
    const DataSheetItemBase bigger = Order(1, "20260105090300", 10.0, 70);
    receiver->OnUpdateItem(&bigger);
    Publish();
    TableDataSetOrdersSheet& buySide = instance.GetDataSet(1);
    ASSERT_TRUE(buySide.HasRowAnyChangesValues(1, kOrders));
    const std::uint32_t changed = buySide.GetRowTimeLastUpdate(1, kOrders);
    TableHandlerCommon& cells = buy.GetHandler();

    std::uint32_t now = changed + 1000;   // the default highlight time exactly
    // The handler reads the clock through a reference to now, so assigning now later moves its
    // time without real waiting.
    cells.SetClock([&now] { return now; });
    RecordingGraphics graphics;
    cells.OnPaintStart();
    cells.DrawRow(graphics, 1, {0, 0, 600, 18});
    EXPECT_TRUE(cells.NeedsRedraw()) << "marks inside their time keep the table repainting";
    EXPECT_TRUE(buySide.HasRowAnyChangesValues(1, kOrders));
    const auto risen = std::find_if(graphics.texts.begin(), graphics.texts.end(),
                                    [](const auto& text) { return text.text == L"70"; });
    ASSERT_NE(risen, graphics.texts.end());
    // A second resolver over the same settings gives the style the handler should have used;
    // column 2 of buy row 1 is the changed volume.
    OrdersSheetCellStyleResolver resolver(owner.settings);
    resolver.BeginPass();
    const auto style = resolver.ResolveCell(kOrders, 2, 1, 1, buySide.GetRowKey(1, kOrders), false);
    EXPECT_EQ(risen->colour, static_cast<COLORREF>(style->GetValue(StyleTextField::RiseTextColor)));
    // Guards the check above: with equal colours it would pass even if the rise were not shown.
    EXPECT_NE(risen->colour, static_cast<COLORREF>(style->GetValue(StyleTextField::TextColor)));
    // Rows are highlighted whole: even the unchanged "Numer" cell.
    const auto sheet = std::dynamic_pointer_cast<StyleOrdersSheet>(owner.settings.GetStyle());
    ASSERT_EQ(sheet->GetValue(StyleOrdersSheet::HighLight), 1);
    const COLORREF highlight = static_cast<COLORREF>(sheet->GetValue(StyleOrdersSheet::HighLightColor));
    // Grid lines are fills one pixel wide; asking for a wider fill at the left edge finds the
    // background of the first cell.
    const auto numberCell = std::find_if(graphics.fills.begin(), graphics.fills.end(),
                                         [](const auto& fill) { return fill.first.left == 0 && fill.first.Width() > 1; });
    ASSERT_NE(numberCell, graphics.fills.end());
    EXPECT_EQ(numberCell->second, highlight);

    // One millisecond past the limit. Painting the row is also what clears its marks in the data
    // set, so the next check needs no further rebuild.
    now = changed + 1001;
    cells.OnPaintStart();
    cells.DrawRow(graphics, 1, {0, 0, 600, 18});
    EXPECT_FALSE(cells.NeedsRedraw());
    EXPECT_FALSE(buySide.HasRowAnyChangesValues(1, kOrders));
}

// Rows highlighted whole: a new order is filled with the new order's
// background, not the highlight colour, so that colour of the style shows.
TEST_F(SheetPanes, ANewOrderFlashesInTheNewOrdersBackgroundWhenRowsAreHighlighted)
{
    LoadBook();
    Publish();   // change marks start with the third rebuild
    // At 10.20 the order is better than the 10.00 one and goes between it and the market order.
    const DataSheetItemBase added = Order(1, "20260105090500", 10.2, 9);
    Send(added);
    Publish();
    TableDataSetOrdersSheet& buySide = instance.GetDataSet(1);
    int row = -1;
    // The row is looked up by its price text, so the test does not depend on where the order was
    // inserted. The size is checked before the second cell is read.
    for (int r = 0; r < 3 && row < 0; ++r)
        if (RowTexts(buy.GetHandler(), r).size() > 2 && RowTexts(buy.GetHandler(), r)[1] == L"10,20")
            row = r;
    ASSERT_GE(row, 0);
    ASSERT_EQ(buySide.GetCellState(row, 1, kOrders), MatrixDataBufor::kNewRow);
    const auto sheet = std::dynamic_pointer_cast<StyleOrdersSheet>(owner.settings.GetStyle());
    ASSERT_EQ(sheet->GetValue(StyleOrdersSheet::HighLight), 1);

    TableHandlerCommon& cells = buy.GetHandler();
    const std::uint32_t changed = buySide.GetRowTimeLastUpdate(row, kOrders);
    // Ten milliseconds after the change, well inside the highlight time.
    cells.SetClock([changed] { return changed + 10; });
    RecordingGraphics graphics;
    cells.OnPaintStart();
    cells.DrawRow(graphics, row, {0, 0, 600, 18});
    OrdersSheetCellStyleResolver resolver(owner.settings);
    resolver.BeginPass();
    const auto style = resolver.ResolveCell(kOrders, 1, 1, row, buySide.GetRowKey(row, kOrders), false);
    const COLORREF background = static_cast<COLORREF>(style->GetValue(StyleTextField::NewBkColor));
    // The two colours must differ in the default style, or the last check could not tell which one
    // was used.
    ASSERT_NE(background, static_cast<COLORREF>(sheet->GetValue(StyleOrdersSheet::HighLightColor)));
    // The first fill right of the left edge that is wider than a grid line is the background of a
    // cell beyond "Numer".
    const auto price = std::find_if(graphics.fills.begin(), graphics.fills.end(), [](const auto& fill) {
        return fill.first.left > 0 && fill.first.Width() > 1;
    });
    ASSERT_NE(price, graphics.fills.end());
    EXPECT_EQ(price->second, background);
}

TEST_F(SheetPanes, TheCurrentValueRowWithoutAValueHasNoVerticalGridLines)
{
    LoadBook();
    TableHandlerRowCurrValue& row = sell.GetRowHandler();
    // Counts the fills one pixel wide and as high as the row, which is how vertical grid lines are
    // drawn.
    const auto verticalLines = [&row] {
        RecordingGraphics graphics;
        row.OnPaintStart();
        row.DrawRow(graphics, 0, {0, 0, 600, 18});
        return std::count_if(graphics.fills.begin(), graphics.fills.end(),
                             [](const auto& fill) { return fill.first.Width() == 1 && fill.first.Height() == 18; });
    };
    EXPECT_EQ(verticalLines(), 0);
    // The theoretical opening price gives the row a value; it reaches the row with the next
    // Publish.
    CurrentState state;
    state.Set(DSProp(dsiTheoreticalOpen, L""), ValueCS(10.3));
    receiver->OnSetExtraData(&state);
    Publish();
    EXPECT_EQ(verticalLines(), 2) << "both edges of the price cell";
}

// The sheet's tables have nothing painted under them, so a row the data
// cannot fill (past the shown snapshot, every column hidden, the current
// value hidden) is still covered from edge to edge.
TEST_F(SheetPanes, RowsWithNothingToShowAreStillFilledFromEdgeToEdge)
{
    LoadBook();
    // Marks the pixels of each fill in a 600 by 18 grid and asks for all 10800 to be marked.
    // Rectangles are clipped to the row, since fills may reach past it and would index outside the
    // vector.
    const auto covered = [](TableHandlerCommon& handler, int row) {
        RecordingGraphics graphics;
        handler.OnPaintStart();
        handler.DrawRow(graphics, row, {0, 0, 600, 18});
        std::vector<bool> painted(600 * 18);
        for (const auto& [rect, colour] : graphics.fills)
            for (int y = std::max(0, static_cast<int>(rect.top)); y < std::min(18, static_cast<int>(rect.bottom)); ++y)
                for (int x = std::max(0, static_cast<int>(rect.left)); x < std::min(600, static_cast<int>(rect.right)); ++x)
                    painted[static_cast<std::size_t>(y * 600 + x)] = true;
        return std::count(painted.begin(), painted.end(), true) == 600 * 18;
    };
    EXPECT_TRUE(covered(buy.GetHandler(), 1)) << "an order";
    EXPECT_TRUE(covered(buy.GetHandler(), 9)) << "a line past the snapshot";
    EXPECT_TRUE(covered(sell.GetRowHandler(), 0)) << "the current value";

    OrdersSheetTableSettings& table = owner.settings.GetTableSettings();
    // The columns are hidden in the settings without a rebuild, so drawing has to cope with
    // settings that are newer than the table's columns.
    for (int position = 0; position < table.GetDisplayColumnCount(kOrders); ++position)
        table.GetColumnAt(kOrders, position).SetVisible(false);
    EXPECT_TRUE(covered(buy.GetHandler(), 1)) << "an order with every column hidden";
    EXPECT_TRUE(covered(sell.GetRowHandler(), 0)) << "the current value with every column hidden";

    owner.settings.rowCurrValueVisibility = false;
    EXPECT_TRUE(covered(sell.GetRowHandler(), 0)) << "the current value hidden";
}

TEST_F(SheetPanes, MarketOrdersTakeTheBandColourWhateverTheLimit)
{
    LoadBook();
    const auto style = std::dynamic_pointer_cast<StyleOrdersSheet>(owner.settings.GetStyle());
    TableHandlerCommon& buyCells = buy.GetHandler();
    // Strip colours are asked for after OnPaintStart, as they would be while painting.
    buyCells.OnPaintStart();
    EXPECT_EQ(buyCells.GetStripColour(0), static_cast<COLORREF>(style->GetValue(21))) << "PCR buy order";
    EXPECT_EQ(buyCells.GetStripColour(1), static_cast<COLORREF>(style->GetValue(22))) << "no band: neutral";
    TableHandlerCommon& sellCells = sell.GetUpperHandler();
    sellCells.OnPaintStart();
    EXPECT_EQ(sellCells.GetStripColour(0), static_cast<COLORREF>(style->GetValue(22)));
}

TEST_F(SheetPanes, ArrowKeysMoveTheCursorInsideTheRowsOnlyWhileItIsShown)
{
    LoadBook();
    TableHandlerCommon& cells = sell.GetUpperHandler();
    // The arguments are column, then data row. OnKey answers with a table row instead, so moving
    // down to data row 2 gives 3.
    ASSERT_TRUE(sell.SetFocusedCell(1, 1, false));
    EXPECT_EQ(cells.OnKey(static_cast<int>(VK_DOWN)), 3) << "the table row of data row 2";
    bool isLast = false;
    int column = -1;
    int row = -1;
    sell.GetFocusedCell(column, row, &isLast);
    EXPECT_EQ(row, 2);
    EXPECT_TRUE(isLast);
    EXPECT_EQ(cells.OnKey(static_cast<int>(VK_DOWN)), 3) << "no row below the best order";
    EXPECT_EQ(cells.GetFocusedRow(), 2);
    // The cursor starts in column 1, so the second press meets the left edge and must leave it in
    // column 0.
    cells.OnKey(static_cast<int>(VK_LEFT));
    cells.OnKey(static_cast<int>(VK_LEFT));
    EXPECT_EQ(cells.GetFocusedColumn(), 0);
    cells.OnKey(static_cast<int>(VK_UP));
    EXPECT_EQ(cells.GetFocusedRow(), 1);

    // Table row 2 shows data row 1, where the cursor now stands. The complete pass from
    // OnPaintStart to OnPaintEnd is run, so the frame is counted whichever step draws it.
    const auto cursorLines = [&cells] {
        RecordingGraphics graphics;
        cells.OnPaintStart();
        cells.DrawRow(graphics, 2, {0, 0, 600, 18});
        cells.OnPaintEnd(graphics, {0, 0, 600, 250});
        return graphics.cursorLines;
    };
    cells.SetFocused(true);
    // One line for each side of the frame.
    EXPECT_EQ(cursorLines(), 4);
    owner.settings.cursorVisibility = false;
    // With the cursor hidden the key is not handled: 0 comes back and the row stays as it was.
    EXPECT_EQ(cells.OnKey(static_cast<int>(VK_UP)), 0);
    EXPECT_EQ(cells.GetFocusedRow(), 1);
    EXPECT_EQ(cursorLines(), 0);
    // The sell side has data rows 0 to 2, so 3 is refused. The buy side has two, which makes row 1
    // its last.
    EXPECT_FALSE(sell.SetFocusedCell(0, 3, false)) << "beyond the sell rows";
    EXPECT_TRUE(buy.SetFocusedCell(0, 1, false));
    buy.GetFocusedCell(column, row, &isLast);
    EXPECT_TRUE(isLast);
}

TEST_F(SheetPanes, AClickFocusesTheCellUnderThePointAndClearsThePartnersSelection)
{
    LoadBook();
    // The partner gets a selection first, so that its removal by the click can be seen.
    buy.GetTableCtrl()->SelectItem(0, false);
    TableHandlerCommon& cells = sell.GetUpperHandler();
    // Five pixels into the second column, counted from the width the settings hold for the first.
    const int x = owner.settings.GetTableSettings().GetColumnAt(kOrders, 0).GetWidth() + 5;
    cells.OnClick(2, {x, 3});
    EXPECT_EQ(cells.GetFocusedRow(), 1) << "table row 2 shows data row 1";
    EXPECT_EQ(cells.GetFocusedColumn(), 1);
    EXPECT_EQ(cells.GetFocusedRowKey(), instance.GetDataSet(0).GetRowKey(1, kOrders));
    EXPECT_TRUE(cells.IsFocused());
    EXPECT_EQ(buy.GetTableCtrl()->GetSelectedItem(), -1);
    cells.OnClick(2, {5000, 3});
    EXPECT_EQ(cells.GetFocusedRow(), -1) << "right of all columns";
    cells.OnClick(0, {5, 3});
    EXPECT_EQ(cells.GetFocusedRow(), -1) << "the spacer";
}

TEST_F(SheetPanes, TheFocusFollowsItsOrderWhenBetterOrdersArrive)
{
    LoadBook();
    TableHandlerCommon& cells = buy.GetHandler();
    ASSERT_TRUE(buy.SetFocusedCell(1, 1, false));   // the 10.00 order
    // The better order enters above the focused one and pushes it from row 1 to row 2. A focus
    // kept by index would now sit on the new order.
    Send(Order(1, "20260105090500", 10.2, 1));
    Publish();
    EXPECT_EQ(cells.GetFocusedRow(), 2);
    EXPECT_EQ(RowTexts(cells, 2)[1], L"10,00");
}

TEST_F(SheetPanes, ResizingAColumnResizesItInThePartnerAndTheCurrentValueRow)
{
    LoadBook();
    TableHandlerCommon& cells = buy.GetHandler();
    // A drag reports each new width this way. It goes at once to the partner table, the
    // current-value row and the settings, so the columns stay aligned during the drag.
    cells.OnColumnResize(1, 123);
    EXPECT_EQ(sell.GetTableCtrl()->GetColumnWidth(1), 123);
    EXPECT_EQ(sell.GetPane().GetRowTable().GetColumnWidth(1), 123);
    EXPECT_EQ(sell.GetUpperHandler().GetResizeMarker(), 1) << "the partner shows full numbers while it follows";
    EXPECT_EQ(owner.settings.GetTableSettings().GetColumnAt(kOrders, 1).GetWidth(), 123);
    // The end of the drag clears the resize marker in both tables and has the owner work out the
    // minimal width once, not at each step.
    cells.OnColumnResizeEnd();
    EXPECT_EQ(sell.GetUpperHandler().GetResizeMarker(), TableHandlerCommon::kNoResize);
    EXPECT_EQ(cells.GetResizeMarker(), TableHandlerCommon::kNoResize);
    EXPECT_EQ(owner.minimalWidthRecomputed, 1);

    // The same in the other direction, from the sell table to the buy table.
    sell.GetUpperHandler().OnColumnResize(3, 77);
    EXPECT_EQ(buy.GetTableCtrl()->GetColumnWidth(3), 77);
    EXPECT_EQ(sell.GetPane().GetRowTable().GetColumnWidth(3), 77);
}

TEST_F(SheetPanes, TheLadderScrollsSidewaysTogether)
{
    LoadBook();   // 820 pixels of columns in 600-pixel panes
    TableCtrl& row = sell.GetPane().GetRowTable();
    EXPECT_FALSE(row.IsHScrollVisible()) << "the strip has no bar of its own";
    // Scrolling either table moves the other one and the strip between them; both directions are
    // tried with different positions.
    sell.GetTableCtrl()->SetHScrollPos(100);
    EXPECT_EQ(row.GetHScrollPos(), 100);
    EXPECT_EQ(buy.GetTableCtrl()->GetHScrollPos(), 100);
    buy.GetTableCtrl()->SetHScrollPos(40);
    EXPECT_EQ(sell.GetTableCtrl()->GetHScrollPos(), 40);
    EXPECT_EQ(row.GetHScrollPos(), 40);
}

TEST_F(SheetPanes, ColumnsAreBuiltForEachModeFromTheColumnRecords)
{
    OrdersSheetTableSettings& table = owner.settings.GetTableSettings();
    // Hidden and locked before LoadBook, because building the tables is what takes over these
    // settings.
    table.GetColumnAt(kOrders, 4).SetVisible(false);   // "Data"
    owner.settings.columnsLock = true;
    LoadBook();
    int width = 0;
    ASSERT_TRUE(sell.Rebuild(&width));
    TableCtrl& header = *sell.GetTableCtrl();
    ASSERT_EQ(header.GetColumnCount(), 9) << "\"Cena arkusza\" has no position";
    EXPECT_EQ(header.GetColumnWidth(4), 0);
    EXPECT_FALSE(header.IsColumnShown(4));
    header.ShowColumn(4, true);
    EXPECT_EQ(header.GetColumnWidth(4), table.GetColumnAt(kOrders, 4).GetWidth()) << "a hidden column keeps its width";
    EXPECT_TRUE(sell.AreColumnsLocked());
    EXPECT_TRUE(sell.GetPane().GetRowTable().AreColumnsLocked());
    // The expected width adds up the visible columns alone; position 4 is left out although its
    // record keeps a width.
    int visible = 0;
    for (int position = 0; position < 9; ++position)
        if (table.GetColumnAt(kOrders, position).IsVisible())
            visible += table.GetColumnAt(kOrders, position).GetWidth();
    EXPECT_EQ(width, visible + TableCtrl::kScrollBarSize);
    // Locked columns: refitting makes the window as wide as they need.
    header.ShowColumn(4, false);
    // The owner's window is 600 wide plus whatever the columns and the scroll bar need beyond the
    // pane's present width.
    sell.FitWindowToColumns();
    EXPECT_EQ(owner.windowWidth, 600 + visible + TableCtrl::kScrollBarSize - sell.GetWidth());

    table.SetMode(kOffers);
    ASSERT_TRUE(buy.Rebuild(&width));
    EXPECT_EQ(buy.GetColumnCount(), 8);
    EXPECT_EQ(buy.GetRowCount(), 2) << "one row per offer line";
}

TEST_F(SheetPanes, ASellTableOpensAtItsBottomNextToTheCurrentValueRow)
{
    receiver->OnSetCountItems(0);
    // Forty orders from 11.00 to 14.90 need 40 * 18 = 720 pixels in a pane 250 high, so the table
    // has to scroll. Data row 0 is the 14.90 order and row 39 the best, 11.00.
    for (int i = 0; i < 40; ++i)
        Send(Order(0, "202601050900" + std::to_string(10 + i), 11.0 + i * 0.1, 10));
    Build();
    TableCtrl& table = *sell.GetTableCtrl();
    EXPECT_GT(table.GetVScrollMax(), 0);
    EXPECT_EQ(table.GetVScrollPos(), table.GetVScrollMax());
    // Opening at the bottom is a starting position only; a refresh must not take the user back
    // there.
    table.SetVScrollPos(0);   // the user scrolls up; updates keep it there
    Publish();
    EXPECT_EQ(table.GetVScrollPos(), 0);
    // Page keys scroll; an arrow brings the cursor's row into view.
    table.SendMessage(WM_KEYDOWN, VK_END, 0);
    EXPECT_EQ(table.GetVScrollPos(), table.GetVScrollMax());
    table.SendMessage(WM_KEYDOWN, VK_HOME, 0);
    EXPECT_EQ(table.GetVScrollPos(), 0);
    ASSERT_TRUE(sell.SetFocusedCell(1, 39, false));
    // The table still stands at the top, so the key moves the cursor to row 38 and then scrolls
    // just far enough to show it. That is one row of 18 pixels short of the maximum, which would
    // show row 39 at the bottom.
    table.SendMessage(WM_KEYDOWN, VK_UP, 0);
    EXPECT_EQ(sell.GetUpperHandler().GetFocusedRow(), 38);
    EXPECT_EQ(table.GetVScrollPos(), table.GetVScrollMax() - 18) << "the row above the best order at the bottom";
    // The strip is as high as the current-value row and stops short of the bar.
    const CRect strip = sell.GetPane().GetRowTable().GetWindowRect();
    EXPECT_EQ(strip.Height(), 18);
    EXPECT_EQ(strip.Width(), 600 - TableCtrl::kScrollBarSize);
}

TEST_F(SheetPanes, AFewRowsArePushedDownByTheSpacer)
{
    LoadBook();
    TableCtrl& table = *sell.GetTableCtrl();
    EXPECT_EQ(table.GetAllItemsHeight(), table.GetListCtrlHeight());
    // Three orders take 54 pixels and the spacer the rest, which keeps the best order at the
    // bottom next to the current-value row.
    EXPECT_EQ(table.GetItemHeight(0), table.GetListCtrlHeight() - 3 * 18);
}

TEST_F(SheetPanes, ACellDragsAsItsColumnsAlertArgument)
{
    LoadBook();
    TableHandlerCommon& cells = sell.GetUpperHandler();
    cells.BeginDrag();
    EXPECT_EQ(owner.instrumentDrags, 1) << "without a focused cell the instrument alone";
    ASSERT_TRUE(sell.SetFocusedCell(1, 1, false));
    cells.BeginDrag();
    // Table 0, the orders mode and column 1 describe the focused cell. The result is checked
    // before use because a column may have no argument.
    const auto expected = OSAlertReporter::Describe(0, kOrders, 1);
    ASSERT_TRUE(expected);
    EXPECT_EQ(owner.draggedArgument.GetArgumentName(), expected->name);
}

TEST_F(SheetPanes, AMovedColumnGoesToTheSheetAndDropsReachTheSheetWindow)
{
    LoadBook();
    // The message carries the old and the new position, and the owner must receive them in that
    // order.
    sell.GetTableCtrl()->SendMessage(TCM_COLUMNMOVED, 2, 4);
    EXPECT_EQ(owner.moved, (std::pair<int, int>{2, 4}));
    auto* table = dynamic_cast<OrdersSheetTableCtrl*>(buy.GetTableCtrl());
    EXPECT_TRUE(table->ProcessDroppedObject(std::make_unique<DDBaseDataObject>(), {1, 1}))
        << "a sheet window that takes no drops leaves it taken";
}

// The processing thread publishes while a table paints: the paint must
// finish on the snapshot it started with.
TEST_F(SheetPanes, APublicationWaitsForThePaintPassToEnd)
{
    LoadBook();
    TableDataSetOrdersSheet& sellSide = instance.GetDataSet(0);
    // Holding the old snapshot keeps its memory from being reused, so a different address below
    // really means a different snapshot.
    const auto before = sellSide.GetSnapshot();

    // Runs a hook in the middle of a paint, at the first text drawn.
    class PublishingGraphics : public RecordingGraphics {
    public:
        std::function<void()> onFirstText;
        int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
        {
            if (onFirstText) {
                auto run = std::move(onFirstText);
                // Emptied before the hook runs, because a moved-from function has no defined
                // content; this way the hook cannot run twice.
                onFirstText = nullptr;
                run();
            }
            return RecordingGraphics::DrawText(text, rect, format);
        }
    } graphics;
    // The future of an async task waits in its destructor, so a failed assertion cannot leave the
    // task running past the fixture.
    std::future<void> publication;
    std::shared_ptr<const OrdersSheetOutputDataSet> seenDuringPaint;
    graphics.onFirstText = [&] {
        Send(Order(0, "20260105093000", 10.7, 1));
        // Runs on another thread, because the publication has to wait for this paint: waiting for
        // it here would hang. Without launch::async it could be deferred and start only at wait(),
        // after the paint.
        publication = std::async(std::launch::async, [this] {
            thread.RequestRecompute();
            thread.RunUpdateDataIfNeccesary();
        });
        // Gives the publication time to reach the data set, so a snapshot exchanged during the
        // paint would be noticed.
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        seenDuringPaint = sellSide.GetSnapshot();
    };
    sell.GetTableCtrl()->Paint(graphics);
    EXPECT_EQ(seenDuringPaint.get(), before.get()) << "the snapshot changed under the paint";
    // The future is valid only if the hook ran, which means that the paint drew at least one text.
    ASSERT_TRUE(publication.valid());
    // The paint is over, so the publication can finish, and the data set must then hold a new
    // snapshot.
    publication.wait();
    EXPECT_NE(sellSide.GetSnapshot().get(), before.get());
}

} // namespace
