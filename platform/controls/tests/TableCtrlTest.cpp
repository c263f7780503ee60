/*
 * Drives a TableCtrl with window messages and direct calls, then reads back its state and the
 * calls it made on its handler. RecordingHandler supplies rows and logs those calls, PriceHandler
 * gives numbers in a font that can change size, and the graphics classes measure text by simple
 * character widths, so expected pixels can be worked out by hand. A line is a position in the list
 * and an item is the data shown there; a sort or a deletion changes which line an item has.
 * Fitting and growing columns are measured while painting, so those tests paint before they read
 * widths.
 */
#include "platform/controls/ITableContextMenu.h"
#include "platform/controls/TableCtrl.h"
#include "platform/controls/TextTableHandler.h"
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace {

// Row height given to the handler. A 200 pixel table less its 22 pixel header leaves 178 for the
// list: nine whole rows and part of a tenth.
constexpr int kRow = 18;

// Rows hold a value each (for sorting) and every call the table makes is
// written down.
class RecordingHandler : public TextTableHandler {
public:
    RecordingHandler() : TextTableHandler(kRow) {}

    std::wstring GetCellText(int row, int columnId) override
    {
        return std::to_wstring(row) + L"/" + std::to_wstring(columnId);
    }
    int DrawRow(Graphics& dc, int row, const CRect& rect) override
    {
        drawn.push_back(row);
        calls.push_back("draw");
        return TextTableHandler::DrawRow(dc, row, rect);
    }
    void SetTable(ITableView* view) override
    {
        calls.push_back("table");
        TextTableHandler::SetTable(view);
    }
    // A keyAnswer of 0 or more is returned as the row the key moved to, without moving the
    // handler's own cursor; -1 leaves keys to the base class.
    int OnKey(int key) override { return keyAnswer >= 0 ? keyAnswer : TextTableHandler::OnKey(key); }
    void OnPaintStart() override { calls.push_back("start"); }
    void OnPaintEnd(Graphics&, const CRect&) override { calls.push_back("end"); }
    // Lines as they stand before the sort.
    bool IsLess(int a, int b, int) override
    {
        // Each line is turned into its item's data, which indexes values, so the order is by item
        // whatever line it lies on. An item whose data has no entry makes at() throw, so values
        // must be filled before a sort.
        return values.at(GetView()->GetItemData(a)) < values.at(GetView()->GetItemData(b));
    }
    void OnSortChanged(int column) override { calls.push_back("sort " + std::to_string(column)); }
    void OnHeaderClick(int column) override { calls.push_back("header " + std::to_string(column)); }
    void OnColumnResize(int column, int width) override
    {
        calls.push_back("resize " + std::to_string(column) + " " + std::to_string(width));
    }
    void OnColumnResizeEnd() override { calls.push_back("resize end"); }
    bool IsMultiSelect() override { return multi; }
    bool CanSelectRow(int row) override { return row != unselectable; }
    void SetFocused(bool focused) override
    {
        calls.push_back(focused ? "focus" : "unfocus");
        TextTableHandler::SetFocused(focused);
    }
    void OnClick(int row, CPoint point) override
    {
        calls.push_back("click " + std::to_string(row));
        TextTableHandler::OnClick(row, point);
    }
    void OnDoubleClick() override { calls.push_back("double"); }
    bool OnRightClick(int row, CPoint) override
    {
        calls.push_back("right " + std::to_string(row));
        return handlesRightClick;
    }
    bool CanDrag(int) override { return true; }
    void BeginDrag() override { calls.push_back("drag"); }
    // Columns 0, 1 and 2 need 30, 40 and 50 pixels; wider raises all of them, so 100 makes them
    // 130, 140 and 150.
    int GetColumnWidthNeeded(int columnId) override { return 30 + columnId * 10 + wider; }
    void OnScroll() override { ++scrolls; }
    int GetRowCount() override { return ownRows; }
    int GetUniformRowHeight() override { return alike ? kRow : 0; }
    // Its needs are for the fitting columns: the columns do not grow with fonts.
    unsigned GetColumnsNeedStamp() override { return 0; }

    std::vector<int> drawn;
    std::vector<std::string> calls;
    std::vector<int> values;
    int keyAnswer = -1;
    int wider = 0;
    bool multi = false;
    int unselectable = -1;
    bool handlesRightClick = false;
    int scrolls = 0;
    int ownRows = -1; // -1: the table's items
    bool alike = false;
};

// A name and two prices a row, in a font the test makes larger.
class PriceHandler : public TextTableHandler {
public:
    std::wstring GetCellText(int, int columnId) override { return columnId == 0 ? L"PKNORLEN" : price; }
    CellLook GetCellLook(int, int) override { return {RGB(0, 0, 0), RGB(255, 255, 255), DT_RIGHT, &font}; }
    void SetFontHeight(int height)
    {
        font.height = height;
        // The number widths keep the widest value seen until they are cleared. Without this a
        // smaller font could not narrow the column again.
        NumberWidths().Clear();
    }
    Font font;
    std::wstring price = L"1286,00";
};

// Writes down the texts of the last pass over the table: what stays on
// the screen when a frame is painted again within its paint.
class TextsGraphics : public FixedPitchGraphics {
public:
    void FillSolidRect(const CRect& rect, COLORREF color) override
    {
        // A pass starts with the header's face.
        if (rect.top == 0 && rect.left == 0 && rect.bottom == TableCtrl::kHeaderHeight)
            texts.clear();
        FixedPitchGraphics::FillSolidRect(rect, color);
    }
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        texts.push_back(text);
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    CRect GetClipBox() const override { return {0, 0, 2000, 2000}; }
    bool AnyMarked() const
    {
        // The table replaces a number that does not fit its column with text starting with #, so
        // one such text in the last pass means a price was not shown.
        return std::ranges::any_of(texts, [](const std::wstring& text) { return text.starts_with(L"#"); });
    }
    std::vector<std::wstring> texts;
};

// As TextsGraphics, with the signs and separators of numbers half as wide
// as digits, as proportional fonts draw them.
class NarrowMarksGraphics : public TextsGraphics {
public:
    CSize GetTextExtent(const std::wstring& text) override
    {
        const int digit = CharWidth(GetFont());
        int width = 0;
        // With digits 11 wide the rest are 11 / 2 = 5, so -1,23 takes 3 * 11 + 2 * 5 = 43 and
        // 12,34 takes 4 * 11 + 5 = 49, though both have five characters.
        for (const wchar_t c : text)
            width += c >= L'0' && c <= L'9' ? digit : digit / 2;
        return {width, LineHeight(GetFont())};
    }
};

class Menu : public ITableContextMenu {
public:
    void Show(int x, int y) override { shownAt.push_back({x, y}); }
    void OnCommand(unsigned) override {}
    std::vector<CPoint> shownAt;
};

// Writes down the columns the table reports moved.
class Parent : public Wnd {
public:
    // The window is destroyed while this object is still whole, so messages sent during that still
    // reach the WindowProc below and find moves alive.
    ~Parent() override { DestroyWindow(); }
    std::vector<std::pair<int, int>> moves;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == TCM_COLUMNMOVED)
            moves.emplace_back(static_cast<int>(wParam), static_cast<int>(lParam));
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

// A 300 x 200 table: header 22, rows 18 high, `columns` columns 80 wide.
class TableCtrlTest : public ::testing::Test {
protected:
    void Make(int rows, int columns = 2)
    {
        ASSERT_TRUE(parent.Create(L"", WS_VISIBLE, {0, 0, 400, 300}));
        ASSERT_TRUE(table.Create(7, &parent, true));
        table.MoveWindow(0, 0, 300, 200);
        for (int c = 0; c < columns; ++c)
            table.AddColumn(L"K" + std::to_wstring(c), ITableView::kFitContent);
        table.SetTableHandler(&handler);
        for (int r = 0; r < rows; ++r) {
            table.AddItem(static_cast<TableItemData>(r));
            // Item r gets the value -r, so an ascending sort would reverse the lines unless a test
            // sets its own values.
            handler.values.push_back(-r);
        }
    }
    void Paint()
    {
        FixedPitchGraphics graphics;
        handler.drawn.clear();
        table.Paint(graphics);
    }
    void Mouse(unsigned message, int x, int y, unsigned flags = 0)
    {
        // Points are in the table's own coordinates: y below 22 is the header, and line n starts
        // at 22 + n * kRow while nothing is scrolled and the rows are alike.
        table.SendMessage(message, flags, MakeLParam(x, y));
    }
    void Drag(int fromX, int fromY, int toX, int toY)
    {
        Mouse(WM_LBUTTONDOWN, fromX, fromY, MK_LBUTTON);
        Mouse(WM_MOUSEMOVE, toX, toY, MK_LBUTTON);
        Mouse(WM_LBUTTONUP, toX, toY);
    }
    void Key(unsigned key) { table.SendMessage(WM_KEYDOWN, key); }
    void Hold(unsigned key, bool down)
    {
        // A key message carries no Shift or Ctrl flags as mouse messages do, so the held state is
        // fed to InputState. It does not belong to the table, so a key held must be let go before
        // the test ends.
        InputState::Route({table.GetSafeHwnd(), down ? WM_KEYDOWN : WM_KEYUP, key, 0}, false);
    }
    std::vector<TableItemData> Items() const
    {
        std::vector<TableItemData> items;
        for (int line = 0; line < table.GetItemCount(); ++line)
            items.push_back(table.GetItemData(line));
        return items;
    }

    // Members are destroyed in reverse order, so the table goes first, while the handler and the
    // parent it was given still exist.
    RecordingHandler handler;
    Parent parent;
    TableCtrl table;
};

TEST_F(TableCtrlTest, ScrollBarsAndRangeFollowTheRowsAndSettings)
{
    // Twenty rows are 360 pixels, so 182 stay out of view in a 178 pixel list. Five columns of 80
    // exceed the width of 300 and bring the horizontal bar, which takes 14 more pixels and raises
    // the range to 196. Hiding the bars leaves the range as it was.
    struct Case {
        const char* name;
        int rows;
        int columns;
        bool always;
        bool shown;
        bool vBar;
        bool hBar;
        int vMax;
    };
    // List height: 200 - 22 header (- 14 with a horizontal bar).
    const Case cases[] = {
        {"fits", 5, 2, false, true, false, false, 0},
        {"overflows", 20, 2, false, true, true, false, 20 * kRow - 178},
        {"always visible, nothing to scroll", 5, 2, true, true, true, false, 0},
        {"hidden but still scrolls", 20, 2, false, false, false, false, 20 * kRow - 178},
        {"wide columns add a horizontal bar", 20, 5, false, true, true, true, 20 * kRow - 164},
        {"empty", 0, 2, false, true, false, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingHandler rows;
        TableCtrl probe;
        ASSERT_TRUE(probe.Wnd::Create(L"", WS_VISIBLE, {0, 0, 300, 200}));
        for (int i = 0; i < c.columns; ++i)
            probe.AddColumn(L"K", ITableView::kFitContent);
        probe.SetTableHandler(&rows);
        for (int r = 0; r < c.rows; ++r)
            probe.AddItem(static_cast<TableItemData>(r));
        probe.SetVScrollAlwaysVisible(c.always);
        probe.ShowScrollbar(c.shown);
        EXPECT_EQ(probe.IsVScrollVisible(), c.vBar);
        EXPECT_EQ(probe.IsHScrollVisible(), c.hBar);
        EXPECT_EQ(probe.GetVScrollMax(), c.vMax);
        probe.SetVScrollPos(100000);
        EXPECT_EQ(probe.GetVScrollPos(), c.vMax);
        probe.SetVScrollPos(-5);
        EXPECT_EQ(probe.GetVScrollPos(), 0);
    }
}

TEST_F(TableCtrlTest, KeepAtBottomHoldsTheLastRowInViewUntilTheUserScrollsUp)
{
    Make(0);
    table.KeepVScrollToBottomSide();
    for (int r = 0; r < 30; ++r)
        table.AddItem(static_cast<TableItemData>(r));
    EXPECT_EQ(table.GetVScrollPos(), table.GetVScrollMax());
    EXPECT_GT(table.GetVScrollMax(), 0);
    // Scrolling away from the end suspends the following: row 30 leaves the position at 10. Going
    // back to the end resumes it, so row 31 is followed.
    table.SetVScrollPos(10);
    table.AddItem(30);
    EXPECT_EQ(table.GetVScrollPos(), 10);
    table.SetVScrollMaxPos();
    table.AddItem(31);
    EXPECT_EQ(table.GetVScrollPos(), table.GetVScrollMax());

    // Without the choice new rows leave the view where it was.
    TableCtrl plain;
    ASSERT_TRUE(plain.Wnd::Create(L"", WS_VISIBLE, {0, 0, 300, 200}));
    plain.SetTableHandler(&handler);
    for (int r = 0; r < 30; ++r)
        plain.AddItem(static_cast<TableItemData>(r));
    EXPECT_EQ(plain.GetVScrollPos(), 0);
}

TEST_F(TableCtrlTest, OnlyTheVisibleRowsArePaintedBetweenStartAndEnd)
{
    Make(400);
    handler.calls.clear();
    Paint();
    ASSERT_FALSE(handler.calls.empty());
    EXPECT_EQ(handler.calls.front(), "start");
    EXPECT_EQ(handler.calls.back(), "end");
    // 178 pixels of list show rows 0..9 (the tenth in part).
    EXPECT_EQ(handler.drawn, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9}));
    // At 1805 row 100 has 13 pixels left in view; the other 165 hold nine whole rows and part of
    // one more, which makes 11.
    table.SetVScrollPos(100 * kRow + 5);
    Paint();
    ASSERT_EQ(handler.drawn.size(), 11u);
    EXPECT_EQ(handler.drawn.front(), 100);
    EXPECT_EQ(handler.scrolls, 1);
    // Heights set for one line move the ones below.
    table.SetVScrollPos(0);
    table.SetItemHeight(0, 100);
    Paint();
    EXPECT_EQ(handler.drawn.size(), 6u);
    EXPECT_EQ(table.GetAllItemsHeight(), 399 * kRow + 100);
    EXPECT_EQ(table.LineFromPoint({10, 22 + 101}), 1);
}

TEST_F(TableCtrlTest, ColumnBordersResizeDownToTheMinimumUnlessLockedOrDisabled)
{
    struct Case {
        const char* name;
        bool enabled;
        bool locked;
        int toX;
        int width;
        std::vector<std::string> calls;
    };
    const Case cases[] = {
        {"wider", true, false, 120, 120, {"resize 0 120", "resize end"}},
        {"not below the minimum", true, false, 10, 50, {"resize 0 50", "resize end"}},
        {"locked", true, true, 120, 80, {}},
        {"resizing off", false, false, 120, 80, {}},
    };
    Make(3);
    table.SetFocus();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.SetColumnWidth(0, 80, false);
        table.SetColumnMinWidth(0, 50);
        table.EnableColumnWidthResizing(c.enabled);
        table.LockColumns(c.locked);
        handler.calls.clear();
        // The border between the first two columns, in the header.
        Drag(80, 10, c.toX, 10);
        EXPECT_EQ(table.GetColumnWidth(0), c.width);
        EXPECT_EQ(handler.calls, c.calls);
    }
}

TEST_F(TableCtrlTest, MinimumWidthsComeFromTheHandlerOrTheLockedWidths)
{
    Make(3, 3);
    table.UpdateMinWidth();
    EXPECT_EQ(table.GetColumnMinWidth(2), 50);
    EXPECT_EQ(table.GetMinWidthVisibleColumns(), 30 + 40 + 50);
    table.SetColumnWidth(1, 0, false); // hidden
    EXPECT_EQ(table.GetMinWidthVisibleColumns(), 30 + 50);
    table.LockColumns(true);
    // With the columns locked the minimum is the width they have now: 80 + 0 + 80 = 160, not the
    // 30 and 50 the handler asks for.
    table.UpdateMinWidth();
    EXPECT_EQ(table.GetMinWidthVisibleColumns(), 160);
    EXPECT_EQ(table.GetColumnMinWidth(0), 80);
}

// Type-2 columns take the width their widest cell needs as lines come, never
// less than they have, until the user sizes one by its border.
TEST_F(TableCtrlTest, FittingColumnsWidenToTheirContentUntilTheUserSizesThem)
{
    Make(1);
    table.EnableColumnWidthResizing(true);
    Paint();
    EXPECT_EQ(table.GetColumnWidth(0), 80) << "the default is kept while the content is narrower";
    handler.wider = 100;
    table.AddItem(7);
    Paint();
    EXPECT_EQ(table.GetColumnWidth(0), 130);
    EXPECT_EQ(table.GetColumnWidth(1), 140);
    // The user narrows the first column; more content widens only the second.
    Drag(130, 10, 100, 10);
    // The drag leaves the column at 100 as sized by the user, so its need of 30 + 150 = 180 below
    // no longer widens it.
    ASSERT_EQ(table.GetColumnWidth(0), 100);
    handler.wider = 150;
    table.InvalidateView(false);
    Paint();
    EXPECT_EQ(table.GetColumnWidth(0), 100);
    EXPECT_EQ(table.GetColumnWidth(1), 190);
    // A column added otherwise keeps its width.
    table.AddColumn(L"K2", 0);
    // This column needs 30 + 20 + 150 = 200 pixels, but added without kFitContent it stays at the
    // default 80.
    Paint();
    EXPECT_EQ(table.GetColumnWidth(2), 80);
}

TEST_F(TableCtrlTest, HeaderDragsMoveColumnsAndTellTheParent)
{
    Make(3, 3);
    table.EnableMouseMovingColumns(true);
    // Pressed in column 0 and dropped at x = 200, inside the third column's 160 to 240, so it
    // lands last.
    Drag(10, 10, 200, 10);
    EXPECT_EQ(table.GetOrderArray(), (std::vector<int>{1, 2, 0}));
    EXPECT_EQ(table.GetColumnId(2), 0);
    EXPECT_EQ(parent.moves, (std::vector<std::pair<int, int>>{{0, 2}}));

    table.LockColumns(true);
    Drag(10, 10, 200, 10);
    EXPECT_EQ(table.GetOrderArray(), (std::vector<int>{1, 2, 0}));
    table.LockColumns(false);
    table.EnableMouseMovingColumns(false);
    Drag(10, 10, 200, 10);
    EXPECT_EQ(table.GetOrderArray(), (std::vector<int>{1, 2, 0}));

    EXPECT_FALSE(table.SetOrderArray({0, 0, 1}));
    EXPECT_TRUE(table.SetOrderArray({2, 0, 1}));
    EXPECT_EQ(table.GetColumnId(0), 2);
    // A rebuilt header starts from its own order; widths of 0 or less hide.
    table.RebuildHeader({{L"A", 40}, {L"B", -60}, {L"C", 70}});
    EXPECT_EQ(table.GetOrderArray(), (std::vector<int>{0, 1, 2}));
    EXPECT_EQ(table.GetColumnWidth(1), 0);
    // 40 + 0 + 70. With B hidden, C begins at x = 40, so x = 45 belongs to it.
    EXPECT_EQ(table.GetTotalColumnsWidth(), 110);
    EXPECT_EQ(table.ColumnFromX(45), 2);
}

TEST_F(TableCtrlTest, HeaderClicksSortThroughTheHandlerAndToggleTheDirection)
{
    Make(4);
    handler.values = {3, 1, 4, 2};
    table.SetFocus();
    handler.calls.clear();
    // x = 100 lies in the second column, 80 to 160. Sorting by click is still off, so the handler
    // hears of the click and the lines stay put.
    Mouse(WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 100, 10);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"header 1"}));
    EXPECT_EQ(Items(), (std::vector<TableItemData>{0, 1, 2, 3}));

    table.SelectItem(2, false);
    table.EnableSortingOnColumnHeaderClick(true);
    handler.calls.clear();
    Mouse(WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 100, 10);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"header 1", "sort 1"}));
    EXPECT_EQ(Items(), (std::vector<TableItemData>{1, 3, 0, 2}));
    EXPECT_EQ(table.GetSelectedItem(), 3) << "the selection moves with its line";
    EXPECT_EQ(table.GetSortColumnId(), 1);
    EXPECT_TRUE(table.IsSortAscending());
    Mouse(WM_LBUTTONDOWN, 100, 10, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 100, 10);
    EXPECT_EQ(Items(), (std::vector<TableItemData>{2, 0, 3, 1}));
    EXPECT_FALSE(table.IsSortAscending());
}

TEST_F(TableCtrlTest, NavigationKeysMoveTheSelectionAndBringItIntoView)
{
    // A from of -1 means no selection: Down then starts at the first row and Up at the last.
    // Paging stops at the ends, so 45 + 9 gives 49 and 5 - 9 gives 0.
    struct Case {
        int from;
        unsigned key;
        int to;
    };
    // 50 rows; a page is 178 / 18 = 9 rows.
    const Case cases[] = {
        {-1, VK_DOWN, 0}, {3, VK_DOWN, 4},  {49, VK_DOWN, 49}, {0, VK_UP, 0},   {-1, VK_UP, 49},  {5, VK_UP, 4},
        {0, VK_NEXT, 9},  {45, VK_NEXT, 49}, {5, VK_PRIOR, 0}, {20, VK_PRIOR, 11}, {30, VK_HOME, 0}, {3, VK_END, 49},
    };
    Make(50);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " key " + std::to_string(c.key));
        table.SelectItem(c.from, true);
        handler.SetCurrentRow(c.from, false);
        Key(c.key);
        EXPECT_EQ(table.GetSelectedItem(), c.to);
        EXPECT_EQ(handler.GetCurrentRow(), c.to);
        const int top = table.GetTopLine();
        EXPECT_LE(top, c.to);
        EXPECT_LE((c.to + 1) * kRow, table.GetVScrollPos() + table.GetListCtrlHeight());
    }
    // A handler with its own cursor answers the row it moved to.
    table.SelectItem(3, false);
    handler.keyAnswer = 17;
    Key(VK_RIGHT);
    EXPECT_EQ(table.GetSelectedItem(), 17);
}

// The focused line of a many-line selection stays on its item through a
// sort, though another item takes its old number.
TEST_F(TableCtrlTest, TheFocusedLineOfAManyLineSelectionMovesWithItsItemInASort)
{
    Make(4);
    handler.multi = true;
    handler.values = {3, 1, 4, 2};
    Mouse(WM_LBUTTONDOWN, 10, 22 + kRow + 1, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 10, 22 + kRow + 1);
    Hold(VK_SHIFT, true);
    Key(VK_UP);
    Hold(VK_SHIFT, false);
    ASSERT_EQ(table.GetSelectedItems(), (std::vector<int>{0, 1}));
    ASSERT_EQ(table.GetSelectedItem(), 0);
    table.SortBy(1, true);
    ASSERT_EQ(Items(), (std::vector<TableItemData>{1, 3, 0, 2}));
    EXPECT_EQ(table.GetSelectedItems(), (std::vector<int>{0, 2}));
    EXPECT_EQ(table.GetSelectedItem(), 2);
}

TEST_F(TableCtrlTest, ShiftExtendsAMultipleSelectionFromTheAnchor)
{
    Make(20);
    handler.multi = true;
    Mouse(WM_LBUTTONDOWN, 10, 22 + 2 * kRow + 1, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 10, 22 + 2 * kRow + 1);
    Hold(VK_SHIFT, true);
    Key(VK_DOWN);
    Key(VK_DOWN);
    Hold(VK_SHIFT, false);
    EXPECT_EQ(table.GetSelectedItems(), (std::vector<int>{2, 3, 4}));
    EXPECT_EQ(table.GetSelectedItem(), 4);
}

TEST_F(TableCtrlTest, ClicksSelectOneOrManyRows)
{
    // A plain or Control click sets the anchor that a later Shift click measures from: after 0 and
    // Control on 5, Control with Shift on 7 keeps 0 and adds 5 to 7. Control on a selected line
    // takes it out, which is why the second click on 4 leaves 1 and 6.
    struct Click {
        int line;
        unsigned flags;
    };
    struct Case {
        const char* name;
        bool multi;
        std::vector<Click> clicks;
        std::vector<int> selected;
    };
    const Case cases[] = {
        {"single", false, {{1, 0}, {4, 0}}, {4}},
        {"single ignores modifiers", false, {{1, 0}, {4, MK_SHIFT}, {6, MK_CONTROL}}, {6}},
        {"control toggles", true, {{1, 0}, {4, MK_CONTROL}, {6, MK_CONTROL}, {4, MK_CONTROL}}, {1, 6}},
        {"shift takes the range", true, {{5, 0}, {2, MK_SHIFT}}, {2, 3, 4, 5}},
        {"control-shift adds the range", true, {{0, 0}, {5, MK_CONTROL}, {7, MK_CONTROL | MK_SHIFT}}, {0, 5, 6, 7}},
        {"unselectable row", false, {{1, 0}, {3, 0}}, {1}},
        {"below the rows clears", false, {{1, 0}, {-1, 0}}, {}},
    };
    Make(8);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        table.ClearSelection();
        handler.multi = c.multi;
        handler.unselectable = std::string(c.name) == "unselectable row" ? 3 : -1;
        for (const Click& click : c.clicks) {
            // Eight rows end at 22 + 8 * 18 = 166, so y = 190 is inside the table but below the
            // last one.
            const int y = click.line < 0 ? 190 : 22 + click.line * kRow + 3;
            Mouse(WM_LBUTTONDOWN, 10, y, MK_LBUTTON | click.flags);
            Mouse(WM_LBUTTONUP, 10, y, click.flags);
        }
        EXPECT_EQ(table.GetSelectedItems(), c.selected);
    }
}

TEST_F(TableCtrlTest, HandlerHearsFocusClicksDragsAndTheContextMenu)
{
    Make(5);
    EXPECT_EQ(handler.calls.front(), "table");
    auto menu = std::make_shared<Menu>();
    table.SetContextMenuHandler(menu);
    handler.calls.clear();

    Mouse(WM_LBUTTONDOWN, 100, 22 + kRow + 2, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 100, 22 + kRow + 2);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"focus", "click 1"}));
    EXPECT_EQ(handler.GetCurrentCell(), (TableCell{1, 1}));
    EXPECT_TRUE(handler.IsFocused());

    handler.calls.clear();
    // The table has the focus by now, so no further focus call comes; a double click is reported
    // as a click on its row followed by OnDoubleClick.
    Mouse(WM_LBUTTONDBLCLK, 10, 22 + 2, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, 10, 22 + 2);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"click 0", "double"}));

    handler.calls.clear();
    Drag(10, 22 + 2 * kRow + 2, 10, 22 + 4 * kRow);
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"click 2", "drag"}));

    handler.calls.clear();
    // A right click selects its line and asks the handler first. When the handler answers false
    // the menu is shown at the point clicked; with true, the count below stays at 1.
    Mouse(WM_RBUTTONUP, 10, 22 + 3 * kRow + 2);
    EXPECT_EQ(handler.calls.back(), "right 3");
    EXPECT_EQ(table.GetSelectedItem(), 3);
    ASSERT_EQ(menu->shownAt.size(), 1u);
    EXPECT_EQ(menu->shownAt[0], (CPoint{10, 22 + 3 * kRow + 2}));
    handler.handlesRightClick = true;
    Mouse(WM_RBUTTONUP, 10, 22 + 3 * kRow + 2);
    EXPECT_EQ(menu->shownAt.size(), 1u);

    handler.calls.clear();
    parent.SetFocus();
    EXPECT_EQ(handler.calls, (std::vector<std::string>{"unfocus"}));
}

TEST_F(TableCtrlTest, ScrollBarPressesPageAndThumbDragsScroll)
{
    Make(100);
    const CRect list = table.GetListRect();
    // Below the thumb: a page down.
    Mouse(WM_LBUTTONDOWN, list.right + 5, list.bottom - 5, MK_LBUTTON);
    Mouse(WM_LBUTTONUP, list.right + 5, list.bottom - 5);
    EXPECT_EQ(table.GetVScrollPos(), list.Height());
    // The thumb dragged to the end of the track reaches the last row.
    table.SetVScrollPos(0);
    // The drag ends 400 pixels below the list, so it also shows that the thumb stops at the end of
    // its track.
    Drag(list.right + 5, list.top + 2, list.right + 5, list.bottom + 400);
    EXPECT_EQ(table.GetVScrollPos(), table.GetVScrollMax());
    table.SendMessage(WM_MOUSEWHEEL, MakeWParam(0, static_cast<unsigned short>(WHEEL_DELTA)), 0);
    EXPECT_EQ(table.GetVScrollPos(), table.GetVScrollMax() - 3 * kRow);
}

TEST_F(TableCtrlTest, SelectionFollowsItsLinesWhenItemsComeAndGo)
{
    Make(6);
    handler.multi = true;
    table.SelectItem(2, false);
    Mouse(WM_LBUTTONDOWN, 10, 22 + 4 * kRow + 2, MK_LBUTTON | MK_CONTROL);
    Mouse(WM_LBUTTONUP, 10, 22 + 4 * kRow + 2, MK_CONTROL);
    table.InsertItem(99, 0);
    EXPECT_EQ(table.GetSelectedItems(), (std::vector<int>{3, 5}));
    table.DeleteItems({0, 3});
    EXPECT_EQ(Items(), (std::vector<TableItemData>{99, 1, 2, 4, 5}));
    EXPECT_EQ(table.GetSelectedItems(), (std::vector<int>{2, 3}));
    table.DeleteItem(4);
    EXPECT_EQ(table.GetSelectedItems(), (std::vector<int>{2}));
    table.DeleteAllItems();
    EXPECT_EQ(table.GetSelectedItem(), -1);
    EXPECT_EQ(table.GetAllItemsHeight(), 0);
}

} // namespace

namespace {

TEST_F(TableCtrlTest, AHiddenColumnKeepsItsWidthForShowing)
{
    Make(3, 3);
    // The width set here must outlast the hiding: GetColumnWidth gives 0 while the column is
    // hidden, and ShowColumn brings back 55 rather than the default 80.
    table.SetColumnWidth(1, 55, false);
    table.ShowColumn(1, false);
    EXPECT_EQ(table.GetColumnWidth(1), 0);
    EXPECT_EQ(table.GetTotalColumnsWidth(), 160);
    EXPECT_EQ(table.ColumnFromX(100), 2) << "the hidden column takes no room";
    table.ShowColumn(1, true);
    EXPECT_EQ(table.GetColumnWidth(1), 55);
}

TEST_F(TableCtrlTest, AllLinesAtOnceReplaceTheItemsAndTheSelection)
{
    Make(3);
    table.SelectItem(2, false);
    table.SetItems({10, 11, 12, 13, 14});
    EXPECT_EQ(table.GetItemCount(), 5);
    EXPECT_EQ(table.GetItemData(4), 14u);
    EXPECT_EQ(table.GetSelectedItem(), -1);
    EXPECT_EQ(table.GetAllItemsHeight(), 5 * kRow);
}

TEST_F(TableCtrlTest, ASetLineHeightMovesTheLinesBelowIt)
{
    Make(5);
    ASSERT_EQ(table.GetAllItemsHeight(), 5 * kRow);
    table.SetItemHeight(1, 50);
    EXPECT_EQ(table.GetItemHeight(1), 50);
    EXPECT_EQ(table.GetAllItemsHeight(), 4 * kRow + 50);
    EXPECT_EQ(table.LineFromPoint({5, 22 + kRow + 50 + 1}), 2);
    table.UpdateAllHeights();
    EXPECT_EQ(table.GetAllItemsHeight(), 5 * kRow);
}

} // namespace
// Printed pages hold whole lines under a header of their own, unscrolled.
// Rows said to be alike are placed by arithmetic, not asked one by one; the
// places must be those the rows' own heights give, set heights included.
TEST_F(TableCtrlTest, AlikeRowsLieWhereRowByRowHeightsPutThem)
{
    ASSERT_NO_FATAL_FAILURE(Make(0));
    handler.ownRows = 400;
    // With rows counted by the handler there are no items to add: the count is changed first and
    // RowsInserted then tells the table.
    table.RowsInserted(0, 400);
    struct Place {
        int total, topLine, lineAt40, lineAt2000, lineAfter, height7, vPos;
        bool operator==(const Place&) const = default;
    };
    const auto place = [&](bool alike) {
        handler.alike = alike;
        table.Redraw();
        table.SetVScrollPos(1000);
        const int topLine = table.GetTopLine();
        table.EnsureVisible(9);
        return Place{table.GetAllItemsHeight(),
                     topLine,
                     table.LineFromPoint({5, 22 + 40}),
                     table.LineFromPoint({5, 22 + 2000 - table.GetVScrollPos()}),
                     table.LineFromPoint({5, 199}),
                     table.GetItemHeight(7),
                     table.GetVScrollPos()};
    };
    const Place plain = place(true);
    EXPECT_EQ(plain, place(false));
    EXPECT_EQ(plain.total, 400 * kRow);
    // One line taller, one of no height and one taller further down. The total changes by 82 - 18
    // + 22 = 86, giving 7286, whichever way the table adds it up.
    table.SetItemHeight(3, 100);
    table.SetItemHeight(7, 0);
    table.SetItemHeight(50, 40);
    const Place set = place(true);
    EXPECT_EQ(set, place(false));
    EXPECT_EQ(set.total, 400 * kRow + (100 - kRow) - kRow + (40 - kRow));
    EXPECT_EQ(set.height7, 0);

    handler.alike = true;
    table.SetVScrollPos(0);
    table.SelectItem(2, false);
    handler.ownRows = 403;
    table.RowsInserted(0, 3);
    EXPECT_EQ(table.GetSelectedItem(), 5) << "the selection moves down with its row";
    handler.ownRows = 4;
    table.RowsInserted(0, 0);
    EXPECT_EQ(table.GetSelectedItem(), -1) << "rows dropped at the end take their selection";
    EXPECT_EQ(table.GetAllItemsHeight(), 3 * kRow + 100) << "a height set stays with its line";
}

TEST_F(TableCtrlTest, PrintedPagesSplitTheLinesUnderTheirHeader)
{
    ASSERT_NO_FATAL_FAILURE(Make(10));
    table.SetItemHeight(4, 60);
    struct Case {
        int pageHeight;
        std::vector<int> starts;
    };
    // 22 for the header; the lines 18 high but line 4, 60.
    for (const Case& c : {Case{22 + 10 * 18 + 42, {0}}, Case{22 + 4 * 18, {0, 4, 5, 9}}, Case{22 + 3 * 18, {0, 3, 4, 5, 8}},
                          Case{22 + 10, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}}})
        EXPECT_EQ(table.GetPageStarts(c.pageHeight), c.starts) << c.pageHeight;

    table.SetVScrollPos(40);
    table.SelectItem(5, false);
    FixedPitchGraphics graphics;
    handler.drawn.clear();
    table.PaintPage(graphics, 160, 4, 7);
    EXPECT_EQ(handler.drawn, (std::vector<int>{4, 5, 6}));
}

// A 600 x 200 table of PriceHandler rows whose columns the tests size.
class TableCtrlGrowTest : public ::testing::Test {
protected:
    void Make(const std::vector<TableColumnDescription>& columns, int rows)
    {
        ASSERT_TRUE(parent.Create(L"", WS_VISIBLE, {0, 0, 600, 300}));
        ASSERT_TRUE(table.Create(7, &parent, true));
        table.MoveWindow(0, 0, 600, 200);
        table.EnableColumnWidthResizing(true);
        table.SetTableHandler(&handler);
        table.RebuildHeader(columns);
        for (int r = 0; r < rows; ++r)
            table.AddItem(static_cast<TableItemData>(r));
    }
    TextsGraphics Paint()
    {
        TextsGraphics graphics;
        table.Paint(graphics);
        return graphics;
    }
    // A header border dragged from x to x.
    void Drag(int from, int to)
    {
        table.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(from, 10));
        table.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(to, 10));
        table.SendMessage(WM_LBUTTONUP, 0, MakeLParam(to, 10));
    }

    PriceHandler handler;
    Parent parent;
    TableCtrl table;
};

// Columns whose prices no longer fit a larger font widen to show them whole
// and narrow back to their given widths as it shrinks; the name column, whose
// text is no number, and what a window file keeps stay as given.
TEST_F(TableCtrlGrowTest, ColumnsGrowWithTheirNumbersFontAndGoBack)
{
    Make({{L"Instrument", 60}, {L"Kurs", 60}, {L"Kupno", 60}}, 3);
    handler.SetFontHeight(-11); // "1286,00": 7 x 6 + 8 fits in 60
    EXPECT_FALSE(Paint().AnyMarked());
    EXPECT_EQ(table.GetColumnWidth(1), 60);

    handler.SetFontHeight(-20); // 7 x 11 + 8
    EXPECT_FALSE(Paint().AnyMarked()) << "the frame that found the prices wider draws them again, widened";
    for (const int column : {1, 2}) {
        // Seven characters of 11 pixels plus 8 need 85. The user width stays at 60, which is what
        // the column goes back to when the font shrinks.
        EXPECT_EQ(table.GetColumnWidth(column), 85);
        EXPECT_EQ(table.GetColumnUserWidth(column), 60);
    }
    EXPECT_EQ(table.GetColumnWidth(0), 60);

    handler.SetFontHeight(-11);
    Paint();
    // The prices need only 50 now, but the column stops at its given width of 60.
    EXPECT_EQ(table.GetColumnWidth(1), 60);
}

// Locked columns, and a column the user drags narrower than its prices,
// keep their widths and mark the prices as not fitting; the lock let go, or
// the column widened by the user again, it grows with its font again.
TEST_F(TableCtrlGrowTest, LockedOrUserNarrowedColumnsKeepTheirWidthAndTheMark)
{
    handler.SetFontHeight(-20);
    Make({{L"Instrument", 60}, {L"Kurs", 60}}, 1);
    table.LockColumns(true);
    EXPECT_TRUE(Paint().AnyMarked());
    EXPECT_EQ(table.GetColumnWidth(1), 60);
    table.LockColumns(false);
    EXPECT_FALSE(Paint().AnyMarked());
    ASSERT_EQ(table.GetColumnWidth(1), 85);

    // The border between "Kurs" and the empty room, at 60 + 85, dragged left.
    Drag(144, 114);
    EXPECT_TRUE(Paint().AnyMarked());
    // The press at 144 is just left of the border at 145, and the column changes by the distance
    // moved: 85 - 30 = 55.
    EXPECT_EQ(table.GetColumnWidth(1), 55);
    EXPECT_EQ(table.GetColumnUserWidth(1), 55);
    handler.SetFontHeight(-22); // 7 x 12 + 8
    EXPECT_TRUE(Paint().AnyMarked()) << "the user's narrow column stays as the user left it";
    EXPECT_EQ(table.GetColumnWidth(1), 55);
    // 41 pixels wider gives 96, enough for the 92 needed, so the column may grow with its font
    // again.
    Drag(114, 155);
    EXPECT_FALSE(Paint().AnyMarked());
    handler.SetFontHeight(-26); // 7 x 14 + 8
    EXPECT_FALSE(Paint().AnyMarked());
    EXPECT_EQ(table.GetColumnWidth(1), 106);
    EXPECT_EQ(table.GetColumnUserWidth(1), 96);
}

// A price as long as one its column measured, but wider ("12,34" after
// "-1,23"), widens the column as a longer one does: whichever number comes
// first, none is marked as not fitting.
TEST_F(TableCtrlGrowTest, ANumberAsLongAsOneMeasuredButWiderWidensItsColumnToo)
{
    Make({{L"Instrument", 60}, {L"Kurs", 30}}, 1);
    handler.SetFontHeight(-20); // digits 11, signs and separators 5 pixels
    const auto paint = [this] {
        NarrowMarksGraphics graphics;
        table.Paint(graphics);
        return graphics.AnyMarked();
    };
    handler.price = L"-1,23";
    EXPECT_FALSE(paint());
    EXPECT_EQ(table.GetColumnWidth(1), 43 + 8);
    handler.price = L"12,34";
    EXPECT_FALSE(paint()) << "the wider price of the same length is measured";
    // The extra 6 pixels come from a digit of 11 where the first price had a mark of 5. Going by
    // length alone would have left the column at 51 and the price marked.
    EXPECT_EQ(table.GetColumnWidth(1), 49 + 8);
}
