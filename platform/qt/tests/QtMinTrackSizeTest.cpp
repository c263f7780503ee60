/*
 * Checks how the least size a window gives for WM_GETMINMAXINFO limits both the Wnd's own
 * rectangle and the Qt widget behind it. The tests change the frame's field, move the window and
 * then compare the two sides. They also cover a maximised window smaller than its limit, and
 * captioned windows with and without a sizing border.
 */
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"

#include "QtTestSupport.h"

#include <QScreen>

namespace {

// A frame that may not get smaller than its least size while one is set.
class LeastSizeFrame : public Wnd {
public:
    CSize least;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == WM_GETMINMAXINFO) {
            auto* info = reinterpret_cast<MINMAXINFO*>(lParam);
            // Only the least size is replaced; the other fields keep what the sender put there. A
            // zero size sets no limit.
            info->ptMinTrackSize = {least.cx, least.cy};
            return 0;
        }
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

TEST(QtMinTrackSizeTest, TheWindowSystemKeepsATopLevelWindowNoSmallerThanItAllows)
{
    LeastSizeFrame frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 500, 400}));
    QWidget* widget = QtWndPeer::WidgetOf(frame);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->minimumSize(), QSize(0, 0));
    // The largest size the window may take is the screens'.
    EXPECT_GT(GetMinMaxInfo(frame).ptMaxTrackSize.x, 0);

    frame.least = {600, 450};
    // Asks for 300 x 200 under a limit of 600 x 450, so both sides have to be raised.
    frame.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(frame.GetWindowRect().Width(), 600);
    EXPECT_EQ(frame.GetWindowRect().Height(), 450);
    EXPECT_EQ(widget->minimumSize(), QSize(600, 450));

    frame.least = {};
    frame.MoveWindow(0, 0, 300, 200);
    EXPECT_EQ(frame.GetWindowRect().Width(), 300);
    EXPECT_EQ(widget->minimumSize(), QSize(0, 0));
}

// The window manager may maximise a window to less than its least size (a
// small screen): the model takes the size the window has.
TEST(QtMinTrackSizeTest, AWindowMaximisedSmallerThanItAllowsHasTheWindowSystemsSize)
{
    LeastSizeFrame frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 500, 400}));
    QWidget* widget = QtWndPeer::WidgetOf(frame);
    ASSERT_TRUE(widget);
    const QSize screen = widget->screen()->availableGeometry().size();
    // 100 pixels wider than the space available, so a window maximised to the screen cannot reach
    // its least width.
    frame.least = {screen.width() + 100, 300};
    frame.MoveWindow(frame.GetWindowRect());
    // Set on the widget, not through the frame, so IsZoomed below shows that the model follows the
    // widget.
    widget->setWindowState(Qt::WindowMaximized);
    EXPECT_TRUE(QtTestEnvironment::PumpUntil([&] {
        return widget->width() < frame.least.cx && frame.GetWindowRect() == QtConvert::ToCRect(widget->geometry());
    })) << "the window's own size";
    EXPECT_TRUE(frame.IsZoomed());
}

TEST(QtMinTrackSizeTest, ACaptionedWindowWithoutASizingBorderKeepsItsSize)
{
    Wnd dialog;
    // These styles lack WS_THICKFRAME, which WS_OVERLAPPEDWINDOW below includes.
    ASSERT_TRUE(dialog.Create(L"Wybór", WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, {0, 0, 400, 300}));
    QWidget* widget = QtWndPeer::WidgetOf(dialog);
    ASSERT_TRUE(widget);
    EXPECT_EQ(widget->minimumSize(), widget->maximumSize()) << "no sizing handle from the window manager";
    dialog.MoveWindow(0, 0, 420, 310);   // the program still sizes it
    // The fixed size has to move along with the program's own resizing, or the old 400 x 300 would
    // hold the window back.
    EXPECT_EQ(widget->maximumSize(), QSize(420, 310));

    Wnd sizable;
    ASSERT_TRUE(sizable.Create(L"Edytor", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300}));
    EXPECT_EQ(QtWndPeer::WidgetOf(sizable)->maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

} // namespace
