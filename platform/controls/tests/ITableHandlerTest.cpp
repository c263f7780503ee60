/*
 * Pins down what a table handler does when it overrides only what it must. MinimalHandler gives
 * the required methods recognisable answers, so a test can tell a default that forwards to an
 * override from one that answers by itself. Handlers that leave a method out rely on these
 * defaults, so changing one changes their behaviour too.
 */
#include "platform/controls/ITableContextMenu.h"
#include "platform/controls/ITableHandler.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Supplies only what a handler must; records what reaches OnKey.
class MinimalHandler : public ITableHandler {
public:
    int DrawRow(Graphics&, int, const CRect& rect) override { return rect.Height(); }
    void SetTable(ITableView*) override {}
    int OnKey(int key) override
    {
        keys.push_back(key);
        // The answer differs from the key, so 140 for key 40 proves that OnKeyWithModifiers passes
        // the key in and the answer back.
        return key + 100;
    }
    void OnClick(int, CPoint) override {}
    int GetCurrentRow() override { return 7; }
    void OnPaintStart() override {}
    void SetFocused(bool) override {}
    int GetRowHeight(int) override { return 18; }
    void SetCurrentRow(int, bool) override {}
    bool NeedsRedraw() override { return false; }
    void SetNeedsRedraw() override {}
    int GetColumnWidthNeeded(int) override { return 10; }
    void OnItemsChanged() override {}

    std::vector<int> keys;
};

class CellHandler : public MinimalHandler {
public:
    // GetCursorCell is left alone here: if it returns {3, 4}, it got the cell from this override.
    TableCell GetCurrentCell() override { return {3, 4}; }
};

class Menu : public ITableContextMenu {
public:
    void Show(int, int) override {}
    void OnCommand(unsigned) override {}
};

} // namespace

TEST(ITableHandler, ForwardingDefaultsReachTheOverride)
{
    MinimalHandler handler;
    EXPECT_EQ(handler.OnKeyWithModifiers(40, 0x4), 140);
    EXPECT_EQ(handler.keys, std::vector<int>{40});
    EXPECT_EQ(handler.GetSelectedRow(), 7);
    EXPECT_EQ(handler.GetCursorCell(), (TableCell{0, 0}));
    CellHandler cells;
    EXPECT_EQ(cells.GetCursorCell(), (TableCell{3, 4}));
}

TEST(ITableHandler, AnswersOfAHandlerThatOverridesNothingOptional)
{
    MinimalHandler h;
    EXPECT_EQ(h.GetRowGroup(0), -1);
    EXPECT_EQ(h.GetRowCount(), -1);
    EXPECT_EQ(h.FindRow(0, L"PKN"), -1);
    EXPECT_FALSE(h.DrawsHeader());
    EXPECT_FALSE(h.IsMultiSelect());
    EXPECT_FALSE(h.OnRightClick(1, {5, 5}));
    EXPECT_FALSE(h.IsLess(0, 1, 2));
    EXPECT_FALSE(h.HasToolTips());
    EXPECT_FALSE(h.CanDrag(0));
    EXPECT_FALSE(h.WantsGridLines());
    EXPECT_FALSE(h.IsDragging());
    EXPECT_TRUE(h.CanSelectRow(0));
    EXPECT_FALSE(h.IsFocused());
    EXPECT_EQ(h.GetCellIndent(1, 1), 0);
    EXPECT_EQ(h.GetCellImage(1, 1), 0);
    EXPECT_EQ(h.GetCurrentCell(), (TableCell{0, 0}));
    EXPECT_EQ(h.HitTest(30, 40), (TableCell{0, 0}));
    EXPECT_EQ(h.GetToolTipText(0, 0), L"");
    // Both start at 9, so the zeros below show that the default writes them.
    int columns = 9, rows = 9;
    h.GetFrozenArea(columns, rows);
    EXPECT_EQ(columns, 0);
    EXPECT_EQ(rows, 0);
}

TEST(ITableHandler, DefaultDropsTheContextMenuItIsGiven)
{
    MinimalHandler h;
    auto menu = std::make_shared<Menu>();
    h.SetRowContextMenu(2, menu);
    // One owner left means that the default kept no copy of the pointer.
    EXPECT_EQ(menu.use_count(), 1);
}
