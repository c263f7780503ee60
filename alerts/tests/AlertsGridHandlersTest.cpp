#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/DefinedAlertsGridHandler.h"
#include "alerts/GeneratedAlertsGridHandler.h"
#include "platform/ui/VirtualKeys.h"

namespace {

class AlertsGridHandlersTest : public testing::Test {
protected:
    void SetView(int lines, int columns)
    {
        view.items.clear();
        view.columns.assign(static_cast<std::size_t>(columns), L"k");
        for (int i = 0; i < lines; ++i)
            view.items.push_back(static_cast<TableItemData>(i + 1));
        handler.SetTable(&view);
    }

    FakeGridOwner owner;
    BLAlertsListGrid model;
    DefinedAlertsGridHandler handler{owner, model};
    FakeTableView view;
};

TEST_F(AlertsGridHandlersTest, ArrowKeysWrapAroundTheLinesAndColumns)
{
    const struct {
        int lines, columns, row, column;
        unsigned key;
        int expectedRow, expectedColumn;
    } cases[] = {
        {3, 2, 2, 0, VK_DOWN, 0, 0},   {3, 2, 0, 0, VK_UP, 2, 0},    {3, 2, 1, 0, VK_DOWN, 2, 0},
        {3, 2, 1, 1, VK_RIGHT, 1, 0},  {3, 2, 1, 0, VK_LEFT, 1, 1},  {3, 2, 1, 1, VK_HOME, 1, 1},
        {3, 2, -1, 0, VK_DOWN, -1, 0}, // no line selected: nothing moves
        {1, 2, 0, 0, VK_DOWN, 0, 0},
    };
    for (const auto& c : cases) {
        SetView(c.lines, c.columns);
        handler.SetCurrentRow(c.row, false);
        handler.SetCurrentCell(c.column, -1);
        SCOPED_TRACE(testing::Message() << "row " << c.row << " key " << c.key);
        EXPECT_EQ(handler.OnKey(static_cast<int>(c.key)), c.expectedRow);
        EXPECT_EQ(handler.GetCurrentCell(), (TableCell{c.expectedColumn, c.expectedRow}));
    }
}

TEST_F(AlertsGridHandlersTest, CurrentRowNeverOutlivesTheLines)
{
    SetView(3, 2);
    handler.SetCurrentRow(2, false);
    SetView(2, 2); // the last line was deleted
    EXPECT_EQ(handler.GetCurrentRow(), 1);
    SetView(0, 2); // every line went: no modulo by zero either
    EXPECT_EQ(handler.OnKey(static_cast<int>(VK_DOWN)), -1);
    EXPECT_EQ(handler.OnKey(static_cast<int>(VK_UP)), -1);
    EXPECT_EQ(handler.GetCurrentRow(), -1);
}

TEST_F(AlertsGridHandlersTest, DeleteAndDoubleClickActOnTheDefinedGridOnly)
{
    SetView(2, 2);
    handler.OnClick(1, {5, 5});
    EXPECT_EQ(handler.GetCurrentRow(), 1);
    EXPECT_TRUE(handler.IsFocused());
    EXPECT_EQ(owner.captionUpdates, 1) << "a click lets the caption follow";
    handler.OnKey(static_cast<int>(VK_DELETE));
    handler.OnDoubleClick();
    EXPECT_EQ(owner.deletes, 1);
    EXPECT_EQ(owner.edits, 1);

    BLAlertsHistory history;
    GeneratedAlertsGridHandler historyHandler(owner, history);
    historyHandler.SetTable(&view);
    historyHandler.SetCurrentRow(0, false);
    EXPECT_EQ(historyHandler.OnKey(static_cast<int>(VK_DELETE)), 0);
    historyHandler.OnDoubleClick();
    EXPECT_EQ(owner.deletes, 1);
    EXPECT_EQ(owner.edits, 1);
}

} // namespace
