#include "platform/core/ODropTarget.h"

#include "platform/core/DDBaseDataObject.h"
#include "platform/core/DragAndDropDataProcess.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

namespace {

class Receiver : public DragAndDropDataProcess {
public:
    bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject>, CPoint) override { return true; }
};

// A window with a drop target of its own.
struct TargetWindow {
    Wnd window;
    Receiver receiver;
    ODropTarget target;
    bool Create(const CRect& rect, Wnd* parent, unsigned style = WS_CHILD | WS_VISIBLE)
    {
        return window.Create(L"", style, rect, parent) && target.Register(window, receiver);
    }
};

} // namespace

// The drop goes to the window drawn where it falls: the sibling in front,
// a window over its owner, and never to one hidden behind a window that
// takes no drops.
TEST(ODropTargetTest, TheDropGoesToTheWindowDrawnAtThePoint)
{
    Wnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {100, 100, 900, 700}));
    TargetWindow chart;
    TargetWindow table;
    ASSERT_TRUE(chart.Create({0, 0, 400, 300}, &frame));
    ASSERT_TRUE(table.Create({200, 100, 600, 400}, &frame));
    Wnd cell;
    ASSERT_TRUE(cell.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 50, 50}, &table.window));
    const CPoint overlap{100 + 300, 100 + 200};
    CPoint client;

    chart.window.BringWindowToTop();
    EXPECT_EQ(ODropTarget::FindAt(overlap, client), &chart.target);
    EXPECT_EQ(client, (CPoint{300, 200}));
    table.window.BringWindowToTop();
    EXPECT_EQ(ODropTarget::FindAt(overlap, client), &table.target);
    EXPECT_EQ(ODropTarget::FindAt({100 + 210, 100 + 110}, client), &table.target) << "a child without a target";
    EXPECT_EQ(client, (CPoint{10, 10}));

    // A window the frame owns lies over the windows inside it, however
    // deep they are.
    TargetWindow alert;
    ASSERT_TRUE(alert.Create({350, 250, 550, 450}, &frame, WS_VISIBLE));
    EXPECT_EQ(ODropTarget::FindAt(overlap, client), &alert.target);
    Wnd hint;
    ASSERT_TRUE(hint.Create(L"", WS_VISIBLE, {380, 280, 420, 320}, &frame));
    EXPECT_EQ(ODropTarget::FindAt(overlap, client), nullptr) << "over an owned window that takes no drops";
    hint.ShowWindow(SW_HIDE);
    alert.window.ShowWindow(SW_HIDE);
    EXPECT_EQ(ODropTarget::FindAt(overlap, client), &table.target);
    table.window.ShowWindow(SW_HIDE);
    EXPECT_EQ(ODropTarget::FindAt(overlap, client), &chart.target);
    EXPECT_EQ(ODropTarget::FindAt({50, 50}, client), nullptr) << "outside every window";
}
