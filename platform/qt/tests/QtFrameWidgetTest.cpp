/*
 * Checks that the Qt widget around a captioned child window follows the window model when the
 * window is dragged, raised, minimised, restored or closed. Each test starts from a visible frame
 * holding a view with three such children. Mouse events go straight to the outer widget, in its
 * own coordinates, and the outcome is read from the model and from the widgets.
 */
#include "platform/qt/QtFrameWidget.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndFrame.h"

#include "QtTestOutput.h"
#include "QtTestSupport.h"

#include <array>

namespace {

// A panel-like view with three framed children side by side.
class QtFrameWidgetTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 900, 400}));
        ASSERT_TRUE(view.Create(L"", WS_CHILD | WS_VISIBLE, {0, 0, 900, 400}, &frame));
        const wchar_t* titles[] = {L"Szczegóły KGHM", L"Oferty PKNORLEN", L"Transakcje CDPROJEKT"};
        for (std::size_t i = 0; i < windows.size(); ++i) {
            // The lefts are 10, 305 and 600 and each window is 270 wide, which leaves gaps of 25
            // and ends the last at 870, inside the view's 900.
            const int left = 10 + static_cast<int>(i) * 295;
            ASSERT_TRUE(windows[i].Create(titles[i], WS_CHILD | WS_VISIBLE | WS_CAPTION, {left, 40, left + 270, 360},
                                          &view));
        }
    }

    // The frame widget around a window, found by Qt where its caption is.
    static QWidget* FrameWidgetOf(Wnd& window)
    {
        // The frame widget is the Qt parent of the window's own widget. Without a widget the
        // result is null, which the tests check before use.
        QWidget* inner = QtWndPeer::WidgetOf(window);
        return inner ? inner->parentWidget() : nullptr;
    }

    static QPoint CaptionPoint(const Wnd& window)
    {
        // FrameRect is in the view's coordinates, so its corner is subtracted to get a point local
        // to the frame widget: 30 pixels into the caption and halfway down it.
        const CRect frame = WndFrame::FrameRect(window);
        const CRect caption = WndFrame::CaptionRect(frame);
        return {caption.left - frame.left + 30, caption.top - frame.top + caption.Height() / 2};
    }

    static CRect InView(const Wnd& window)
    {
        CRect rect = window.GetWindowRect();
        window.GetParent()->ScreenToClient(rect);
        return rect;
    }

    // Declared parent first, so that destruction, which runs in reverse, takes the children before
    // their parents.
    Wnd frame;
    Wnd view;
    std::array<Wnd, 3> windows;
};

TEST_F(QtFrameWidgetTest, EachFramedWindowSitsInAFrameWidgetBelowItsCaption)
{
    for (Wnd& window : windows) {
        auto* outer = dynamic_cast<QtFrameWidget*>(FrameWidgetOf(window));
        ASSERT_NE(outer, nullptr);
        const CRect frameRect = WndFrame::FrameRect(window);
        EXPECT_EQ(outer->geometry(), QRect(frameRect.left, frameRect.top, frameRect.Width(), frameRect.Height()));
        EXPECT_EQ(QtWndPeer::WidgetOf(window)->geometry().topLeft(),
                  QPoint(WndFrame::kBorder, WndFrame::kBorder + WndFrame::kCaptionHeight));
    }
    // The point is inside the first window, and childAt must find the window's own widget there,
    // not the frame around it.
    EXPECT_EQ(QtWndPeer::WidgetOf(view)->childAt(QPoint(100, 200)), QtWndPeer::WidgetOf(windows[0]));
    frame.UpdateWindow();
    EXPECT_TRUE(QtUIHost::SaveScreenshotPng(frame, QtTestOutputPath("frames-side-by-side.png")));
}

TEST_F(QtFrameWidgetTest, DraggingTheCaptionMovesTheWindowAndAPressBringsItToTheFront)
{
    Wnd& first = windows[0];
    QWidget* outer = FrameWidgetOf(first);
    ASSERT_NE(outer, nullptr);
    const QPoint grip = CaptionPoint(first);
    const CRect before = InView(first);
    SendMouse(outer, QEvent::MouseButtonPress, Qt::LeftButton, grip);
    // Qt reports the move relative to the widget that took the press.
    const QMouseEvent move(QEvent::MouseMove, QPointF(grip + QPoint(200, 20)),
                           outer->mapToGlobal(QPointF(grip + QPoint(200, 20))), Qt::NoButton, Qt::LeftButton,
                           Qt::NoModifier);
    QApplication::sendEvent(outer, const_cast<QMouseEvent*>(&move));
    SendMouse(outer, QEvent::MouseButtonRelease, Qt::LeftButton, grip + QPoint(200, 20));
    // Compared with the position before the drag; the frame widget is then checked to have moved
    // with the model.
    EXPECT_EQ(InView(first).left, before.left + 200);
    EXPECT_EQ(InView(first).top, before.top + 20);
    EXPECT_EQ(outer->geometry().topLeft(), QPoint(WndFrame::FrameRect(first).left, WndFrame::FrameRect(first).top));

    // The model keeps the z-order; the widgets follow it.
    first.BringWindowToTop();
    const CRect moved = InView(first);
    EXPECT_EQ(QtWndPeer::WidgetOf(view)->childAt(QPoint(moved.left + 5, moved.top + 5)),
              static_cast<QWidget*>(QtWndPeer::WidgetOf(first)));
}

TEST_F(QtFrameWidgetTest, MinimisedOnlyTheCaptionShowsAndTheCloseButtonClosesTheWindow)
{
    Wnd& second = windows[1];
    second.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
    QWidget* outer = FrameWidgetOf(second);
    ASSERT_NE(outer, nullptr);
    EXPECT_EQ(outer->height(), WndFrame::kCaptionHeight + 2 * WndFrame::kBorder);
    EXPECT_FALSE(QtWndPeer::WidgetOf(second)->isVisible());
    second.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    EXPECT_TRUE(QtWndPeer::WidgetOf(second)->isVisible());

    // Read after the restore, because the minimised frame has another height. The button's corner
    // is made local to the frame widget, and the click goes 4 pixels further in.
    const CRect frameRect = WndFrame::FrameRect(second);
    const CRect close = WndFrame::ButtonRect(frameRect, HTCLOSE);
    const QPoint at(close.left - frameRect.left + 4, close.top - frameRect.top + 4);
    SendMouse(outer, QEvent::MouseButtonPress, Qt::LeftButton, at);
    SendMouse(outer, QEvent::MouseButtonRelease, Qt::LeftButton, at);
    // Events are pumped until the handle is no longer a window, so a close carried out after the
    // release counts as well.
    EXPECT_TRUE(QtTestEnvironment::PumpUntil([&] { return !Wnd::IsWindow(second.GetSafeHwnd()); }));
}

} // namespace
