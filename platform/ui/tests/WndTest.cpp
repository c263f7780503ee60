/*
 * Exercises the window tree without a real screen: creation and destruction, parents and owners,
 * sibling order, geometry, visibility, painting and message dispatch. RecordingWnd writes the
 * messages it gets into a shared log, so tests can compare their order across several windows.
 * Those tests clear the log after setting up, leaving only the messages of the step under test. A
 * window has to be created before it has a handle, can be a parent or collects anything to paint.
 */
#include "platform/ui/UILoop.h"

#include "RecordingWnd.h"

#include <gtest/gtest.h>

#include <memory>

namespace {

using Log = std::vector<std::string>;

constexpr unsigned Child = WS_CHILD | WS_VISIBLE;

TEST(WndTest, CreationSendsCreateSizeAndMove)
{
    Log log;
    RecordingWnd frame("frame", &log);
    ASSERT_TRUE(frame.Create(L"Valmoro", WS_OVERLAPPEDWINDOW, {10, 20, 410, 320}));
    // The rectangle's corners (10,20) and (410,320) give a size of 400x300, and the size is told
    // before the position.
    EXPECT_EQ(log, (Log{"frame: create", "frame: size 0 400x300", "frame: move 10,20"}));
    EXPECT_TRUE(Wnd::IsWindow(frame.GetSafeHwnd()));
    EXPECT_EQ(Wnd::FromHandle(frame.GetSafeHwnd()), &frame);
    EXPECT_FALSE(frame.Create(L"again", 0, {})) << "a window is created once";
}

TEST(WndTest, CreationFailsWhenOnCreateRefusesOrAChildHasNoParent)
{
    RecordingWnd refusing("refusing", nullptr);
    // A result of -1 from the create handler makes Create fail and leaves the object without a
    // handle.
    refusing.createResult = -1;
    EXPECT_FALSE(refusing.Create(L"", 0, {}));
    EXPECT_EQ(refusing.GetSafeHwnd(), WndHandle{});

    RecordingWnd orphan("orphan", nullptr);
    EXPECT_FALSE(orphan.Create(L"", Child, {}));

    RecordingWnd uncreatedParent("parent", nullptr);
    // A parent object is not enough: it must have been created itself.
    EXPECT_FALSE(orphan.Create(L"", Child, {}, &uncreatedParent));
}

TEST(WndTest, DestroyingTellsTheWindowBeforeItsChildrenAndForgetsTheHandle)
{
    Log log;
    RecordingWnd frame("frame", &log);
    RecordingWnd panel("panel", &log);
    RecordingWnd view("view", &log);
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    ASSERT_TRUE(panel.Create(L"", Child, {}, &frame));
    ASSERT_TRUE(view.Create(L"", Child, {}, &panel));
    // Copied beforehand, because the object's own handle is empty after it is destroyed.
    const WndHandle viewHandle = view.GetSafeHwnd();
    log.clear();

    // Destroying the frame takes the whole tree down, each parent hearing of it before its child.
    // A second call finds no window and answers false.
    EXPECT_TRUE(frame.DestroyWindow());
    EXPECT_EQ(log, (Log{"frame: destroy", "panel: destroy", "view: destroy"}));
    EXPECT_FALSE(Wnd::IsWindow(viewHandle));
    EXPECT_EQ(view.GetSafeHwnd(), WndHandle{});
    EXPECT_TRUE(frame.GetChildren().empty());
    EXPECT_FALSE(frame.DestroyWindow());

    // A destroyed object can be created again, here as a top-level window, and gets a new handle.
    // An old handle therefore cannot come to mean another window.
    ASSERT_TRUE(view.Create(L"", 0, {}));
    EXPECT_NE(view.GetSafeHwnd(), viewHandle) << "handles are never reused";
}

TEST(WndTest, OwnedWindowsGoWithTheirOwnerAndAreTopLevel)
{
    Log log;
    RecordingWnd frame("frame", &log);
    RecordingWnd popup("popup", &log);
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    // Without WS_CHILD the window passed to Create becomes the owner instead of the parent, so
    // GetParent answers null.
    ASSERT_TRUE(popup.Create(L"", WS_POPUP, {}, &frame));
    EXPECT_EQ(popup.GetOwner(), &frame);
    EXPECT_EQ(popup.GetParent(), nullptr);
    EXPECT_EQ(popup.GetTopLevelParent(), &popup);
    log.clear();
    frame.DestroyWindow();
    // Owned windows go before their owner, the opposite of children, which hear of it after their
    // parent.
    EXPECT_EQ(log, (Log{"popup: destroy", "frame: destroy"}));
}

TEST(WndTest, ChildrenAreInZOrderTopmostFirst)
{
    Wnd frame, first, second, third;
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    // The last argument is the id by which GetDlgItem finds a child; an id no child has answers
    // null.
    ASSERT_TRUE(first.Create(L"", Child, {}, &frame, 1));
    ASSERT_TRUE(second.Create(L"", Child, {}, &frame, 2));
    ASSERT_TRUE(third.Create(L"", Child, {}, &frame, 3));
    // A new child goes below its siblings, so the order of creation is also the order from top to
    // bottom.
    EXPECT_EQ(frame.GetChildren(), (std::vector<Wnd*>{&first, &second, &third}));
    EXPECT_EQ(frame.GetTopWindow(), &first);
    EXPECT_EQ(frame.GetDlgItem(2), &second);
    EXPECT_EQ(frame.GetDlgItem(4), nullptr);

    // Only the raised child changes place; the others keep their order among themselves.
    third.BringWindowToTop();
    EXPECT_EQ(frame.GetChildren(), (std::vector<Wnd*>{&third, &first, &second}));
    second.DestroyWindow();
    EXPECT_EQ(frame.GetChildren(), (std::vector<Wnd*>{&third, &first}));
}

// A tool window kept in front stays over its siblings whichever of them
// comes to the top or moves in; it comes to the top itself.
TEST(WndTest, AChildKeptInFrontStaysAboveItsSiblings)
{
    Wnd frame, other, first, second, tool, moved;
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    ASSERT_TRUE(other.Create(L"", Child, {}, &frame));
    ASSERT_TRUE(moved.Create(L"", Child, {}, &other));
    ASSERT_TRUE(first.Create(L"", Child, {}, &frame));
    ASSERT_TRUE(second.Create(L"", Child, {}, &frame));
    ASSERT_TRUE(tool.Create(L"", Child, {}, &frame));
    tool.SetKeptInFront(true);
    tool.BringWindowToTop();
    EXPECT_EQ(frame.GetChildren(), (std::vector<Wnd*>{&tool, &other, &first, &second}));
    // Comes to the top of the ordinary siblings, directly below the tool window.
    second.BringWindowToTop();
    EXPECT_EQ(frame.GetChildren(), (std::vector<Wnd*>{&tool, &second, &other, &first}));
    // A child that changes parent arrives on top, but here too it stays below the one kept in
    // front.
    moved.SetParent(&frame);
    EXPECT_EQ(frame.GetChildren(), (std::vector<Wnd*>{&tool, &moved, &second, &other, &first}));
    // With the flag cleared the tool window is an ordinary sibling, and the next one raised passes
    // it.
    tool.SetKeptInFront(false);
    first.BringWindowToTop();
    EXPECT_EQ(frame.GetTopWindow(), &first);
}

TEST(WndTest, AChildMovesIntoAnotherParentOnTopWithItsChildren)
{
    Wnd frame, left, right, window, control, other;
    ASSERT_TRUE(frame.Create(L"", 0, {0, 0, 800, 600}));
    ASSERT_TRUE(left.Create(L"", Child, {0, 0, 400, 600}, &frame));
    ASSERT_TRUE(right.Create(L"", Child, {400, 0, 800, 600}, &frame));
    ASSERT_TRUE(other.Create(L"", Child, {0, 0, 10, 10}, &right));
    ASSERT_TRUE(window.Create(L"", Child, {10, 10, 110, 60}, &left));
    ASSERT_TRUE(control.Create(L"", Child, {1, 1, 5, 5}, &window));

    // Answers the previous parent. The child goes on top of the new siblings, unlike a newly
    // created one, which goes to the bottom.
    EXPECT_EQ(window.SetParent(&right), &left);
    EXPECT_EQ(window.GetParent(), &right);
    EXPECT_TRUE(left.GetChildren().empty());
    EXPECT_EQ(right.GetChildren(), (std::vector<Wnd*>{&window, &other}));
    EXPECT_EQ(control.GetParent(), &window);
    // The rectangle is kept relative to the parent: x = 10 inside `right`, which starts at 400, is
    // 410 on the screen.
    EXPECT_EQ(window.GetWindowRect(), (CRect{410, 10, 510, 60}));
}

TEST(WndTest, SetParentRefusesCyclesTopLevelWindowsAndParentsWithoutAWindow)
{
    Wnd frame, panel, view, uncreated;
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    ASSERT_TRUE(panel.Create(L"", Child, {}, &frame));
    ASSERT_TRUE(view.Create(L"", Child, {}, &panel));
    // `view` lies inside `panel`, so this would close a loop in the tree. Null reports the refusal
    // here and in the calls below, and the last two checks show that the tree stayed as it was.
    EXPECT_EQ(panel.SetParent(&view), nullptr);
    EXPECT_EQ(panel.SetParent(&panel), nullptr);
    EXPECT_EQ(frame.SetParent(&panel), nullptr);
    EXPECT_EQ(view.SetParent(&uncreated), nullptr);
    EXPECT_EQ(view.SetParent(nullptr), nullptr);
    EXPECT_EQ(view.GetParent(), &panel);
    EXPECT_EQ(panel.GetParent(), &frame);
}

TEST(WndTest, MovingSendsOnlyWhatChanged)
{
    Log log;
    RecordingWnd frame("frame", &log);
    ASSERT_TRUE(frame.Create(L"", 0, {0, 0, 100, 100}));
    log.clear();
    // Still 100x100, so only a move is told.
    frame.MoveWindow(CRect{10, 10, 110, 110});
    // This overload takes a width and a height, not a second corner: the position stays and the
    // size becomes 50x60.
    frame.MoveWindow(10, 10, 50, 60);
    // Corners (10,10) and (60,70) are the same place and size again, so nothing is sent.
    frame.MoveWindow(CRect{10, 10, 60, 70});
    EXPECT_EQ(log, (Log{"frame: move 10,10", "frame: size 0 50x60"}));
    EXPECT_EQ(frame.GetClientRect(), (CRect{0, 0, 50, 60}));
}

TEST(WndTest, CoordinatesOfChildrenAddUpToTheScreen)
{
    Wnd frame, panel, view;
    ASSERT_TRUE(frame.Create(L"", 0, {100, 50, 900, 650}));
    ASSERT_TRUE(panel.Create(L"", Child, {10, 20, 410, 320}, &frame));
    ASSERT_TRUE(view.Create(L"", Child, {5, 5, 105, 55}, &panel));
    // The origins add up: 100 + 10 + 5 = 115 across and 50 + 20 + 5 = 75 down.
    EXPECT_EQ(view.GetWindowRect(), (CRect{115, 75, 215, 125}));
    CPoint point{1, 2};
    view.ClientToScreen(point);
    EXPECT_EQ(point, (CPoint{116, 77}));
    // Goes through the screen from one window's coordinates to another's: (1,2) in the view is
    // (116,77) on the screen, and less the frame's (100,50) it is (16,27).
    frame.ScreenToClient(point);
    EXPECT_EQ(point, (CPoint{16, 27}));
    CRect rect = view.GetClientRect();
    view.ClientToScreen(rect);
    panel.ScreenToClient(rect);
    // Starting from the view's client area and ending in its parent's coordinates gives back the
    // rectangle it was created with.
    EXPECT_EQ(rect, (CRect{5, 5, 105, 55}));
}

TEST(WndTest, VisibilityNeedsEveryAncestorAndShowWindowAnswersTheOldState)
{
    Wnd frame, child;
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    ASSERT_TRUE(child.Create(L"", Child, {}, &frame));
    EXPECT_FALSE(child.IsWindowVisible()) << "the frame is created hidden";
    // The answer tells whether the window was visible before the call, not whether the call
    // succeeded: false here, and true for the restore below.
    EXPECT_FALSE(frame.ShowWindow(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(frame.IsZoomed());
    // The child had its own visible style from the start; showing the frame was all it lacked.
    EXPECT_TRUE(child.IsWindowVisible());
    EXPECT_TRUE(child.ShowWindow(SW_HIDE));
    EXPECT_FALSE(child.IsWindowVisible());
    EXPECT_TRUE(frame.ShowWindow(SW_RESTORE));
    EXPECT_FALSE(frame.IsZoomed());

    // The answer tells whether the window was disabled before the call, so false means it had been
    // enabled.
    EXPECT_FALSE(child.EnableWindow(false));
    EXPECT_FALSE(child.IsWindowEnabled());
    EXPECT_TRUE(child.EnableWindow(true));
    EXPECT_EQ(child.GetStyle() & WS_DISABLED, 0u);
}

TEST(WndTest, InvalidatedPartsAddUpUntilPainted)
{
    Wnd frame;
    frame.InvalidateRect({0, 0, 5, 5});
    EXPECT_TRUE(frame.GetUpdateRect().IsRectEmpty()) << "no window, nothing to paint";
    ASSERT_TRUE(frame.Create(L"", 0, {0, 0, 100, 100}));
    frame.InvalidateRect({10, 10, 20, 20});
    frame.InvalidateRect({50, 5, 60, 15});
    // The update area is one rectangle around all the parts, so it also covers pixels between them
    // that nobody invalidated.
    EXPECT_EQ(frame.GetUpdateRect(), (CRect{10, 5, 60, 20}));
}

// Counts what its message map delivers; the private handlers can be reached only through the map.
class CommandWnd : public Wnd {
public:
    int commands = 0;
    int edits = 0;
    WParam privateWParam = 0;

private:
    void OnSave() { ++commands; }
    void OnEditChange() { ++edits; }
    LResult OnPrivate(WParam wParam, LParam lParam)
    {
        privateWParam = wParam;
        return lParam * 2;
    }
    DECLARE_MESSAGE_MAP()
};

// A command entry is matched by id, a control entry by notification code and id, and a message
// entry by the message number.
BEGIN_MESSAGE_MAP(CommandWnd, Wnd)
    E::Command<&ThisClass::OnSave>(57603),
    E::Control<&ThisClass::OnEditChange>(0x300, 1001),
    E::Message<&ThisClass::OnPrivate>(WM_USER + 1),
END_MESSAGE_MAP()

TEST(WndTest, WindowMessagesReachTheMessageMap)
{
    CommandWnd window;
    ASSERT_TRUE(window.Create(L"", 0, {}));
    // The handler's result travels back through SendMessage: 21 * 2 = 42.
    EXPECT_EQ(window.SendMessage(WM_USER + 1, 5, 21), 42);
    EXPECT_EQ(window.privateWParam, 5u);
    window.SendMessage(WM_COMMAND, MakeWParam(57603, 0));
    window.SendMessage(WM_COMMAND, MakeWParam(1001, 0x300));
    // Notification code 0 does not match the control entry's 0x300, and no command entry has id
    // 1001, so neither counter moves.
    window.SendMessage(WM_COMMAND, MakeWParam(1001, 0));
    EXPECT_EQ(window.commands, 1);
    EXPECT_EQ(window.edits, 1);
}

TEST(WndTest, CloseDestroysByDefault)
{
    Wnd window;
    ASSERT_TRUE(window.Create(L"", 0, {}));
    // A plain Wnd has no close handler of its own, so the default handling destroys it.
    window.SendMessage(WM_CLOSE);
    EXPECT_EQ(window.GetSafeHwnd(), WndHandle{});
}

TEST(WndTest, PackedPointsKeepTheirSign)
{
    // Each coordinate travels in 16 bits and must be read back as signed: -5 is stored as 0xFFFB
    // and would otherwise come out as 65531. The second point holds both limits of that range.
    EXPECT_EQ(PointFromLParam(MakeLParam(-5, 300)), (CPoint{-5, 300}));
    EXPECT_EQ(PointFromLParam(MakeLParam(32767, -32768)), (CPoint{32767, -32768}));
}

} // namespace
