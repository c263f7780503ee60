/*
 * Checks that a Wnd, the model, and its Qt widget stay in step in both directions. Calls on the
 * model must show in the widget's geometry, text, stacking, cursor and state, while events sent to
 * the widget must arrive as window messages, which ProbeWnd records. Events sent with sendEvent
 * are handled before it returns; repaints, posts, timers, focus and widget deletion need the event
 * loop, so those tests wait in PumpUntil. Tests that look at message positions or repeats clear
 * the record after creating their windows.
 */
#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include "platform/ui/tests/CommandButton.h"

#include "QtTestSupport.h"

#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QWidget>
#include <QWindow>

#include <thread>
#include <vector>

namespace {

constexpr unsigned Child = WS_CHILD | WS_VISIBLE;

// Gives null once the window is destroyed, also when it went down with its parent.
QWidget* WidgetOf(const Wnd& window)
{
    return QtWndPeer::WidgetOf(window);
}

// A raw copy of one message. An lParam that is an address may be stale once the message has been
// handled, so read it later only for messages that pack plain values in it, such as mouse
// positions.
struct Received {
    unsigned message;
    WParam wParam;
    LParam lParam;
};

// A window that keeps the messages it is given and fills itself with one
// colour.
class ProbeWnd : public Wnd {
public:
    std::vector<Received> received;
    COLORREF fill = RGB(0, 128, 255);
    int paints = 0;
    bool swallowEscape = false;
    int escapes = 0;

    // Returning true ends the message here: it does not reach a WindowProc, so a swallowed key is
    // counted in escapes but is missing from received.
    bool PreTranslateMessage(Msg& message) override
    {
        if (swallowEscape && message.message == WM_KEYDOWN && message.wParam == VK_ESCAPE) {
            ++escapes;
            return true;
        }
        return false;
    }

    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // Recorded before the default handling, so a message that destroys the window, such as
        // WM_CLOSE, is still in the list afterwards.
        received.push_back({message, wParam, lParam});
        return Wnd::WindowProc(message, wParam, lParam);
    }

    // Covers everything since the window was made or since a test last cleared the list.
    bool Got(unsigned message) const
    {
        for (const Received& item : received) {
            if (item.message == message)
                return true;
        }
        return false;
    }

protected:
    void OnPaint(Graphics& graphics) override
    {
        ++paints;
        graphics.FillSolidRect(GetClientRect(), fill);
    }
};

TEST(QtWndTest, AWindowShowsAsAWidgetWithTheModelsGeometryTextAndVisibility)
{
    ProbeWnd frame, panel;
    ASSERT_TRUE(frame.Create(L"Pulpit – Ekran 1", WS_OVERLAPPEDWINDOW, {40, 30, 640, 430}));
    // Child already includes WS_VISIBLE, yet the panel stays unseen until its frame is shown.
    ASSERT_TRUE(panel.Create(L"", Child, {10, 20, 210, 120}, &frame, 7));
    QWidget* frameWidget = WidgetOf(frame);
    QWidget* panelWidget = WidgetOf(panel);
    ASSERT_TRUE(frameWidget && panelWidget);
    EXPECT_TRUE(frameWidget->isWindow());
    EXPECT_EQ(panelWidget->parentWidget(), frameWidget);
    EXPECT_EQ(frameWidget->windowTitle(), QString::fromUtf8("Pulpit – Ekran 1"));
    // A CRect holds edges and a QRect is given a size: 640 - 40 = 600 wide and 430 - 30 = 400
    // high.
    EXPECT_EQ(frameWidget->geometry(), QRect(40, 30, 600, 400));
    EXPECT_EQ(panelWidget->geometry(), QRect(10, 20, 200, 100));
    EXPECT_FALSE(frameWidget->isVisible()) << "created hidden";

    frame.ShowWindow(SW_SHOW);
    EXPECT_TRUE(frameWidget->isVisible());
    EXPECT_TRUE(panelWidget->isVisible());
    panel.MoveWindow(CRect{0, 0, 50, 60});
    EXPECT_EQ(panelWidget->geometry(), QRect(0, 0, 50, 60));
    frame.SetWindowText(L"Ekran 2");
    EXPECT_EQ(frameWidget->windowTitle(), QString("Ekran 2"));
    panel.EnableWindow(false);
    EXPECT_FALSE(panelWidget->isEnabled());
    panel.ShowWindow(SW_HIDE);
    EXPECT_FALSE(panelWidget->isVisible());

    // Destroying the frame takes its child along, so the panel loses its widget at once. The
    // frame's widget object lives on until the event loop deletes it.
    frame.DestroyWindow();
    EXPECT_EQ(WidgetOf(panel), nullptr);
    // frameWidget may dangle by now, so it is only compared as an address and not dereferenced.
    EXPECT_TRUE(QtTestEnvironment::PumpUntil([&] { return QApplication::topLevelWidgets().indexOf(frameWidget) < 0; }))
        << "the widget is deleted once Qt is back in its loop";
}

// An owned window with a caption is a dialog transient for its owner's
// window, which window managers keep in front of it.
TEST(QtWndTest, AnOwnedWindowIsADialogTransientForItsOwner)
{
    ProbeWnd frame, panel, owned, free;
    ASSERT_TRUE(frame.Create(L"Pulpit", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {40, 30, 640, 430}));
    ASSERT_TRUE(panel.Create(L"", Child, {0, 0, 600, 400}, &frame));
    // The owner given is the panel, a child without a window of its own in the window system; the
    // transient parent has to be the top-level frame around it.
    ASSERT_TRUE(owned.Create(L"Definicja alertu", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 300}, &panel));
    ASSERT_TRUE(free.Create(L"Inne", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 300, 300}));
    EXPECT_EQ(WidgetOf(owned)->windowType(), Qt::Dialog);
    ASSERT_NE(WidgetOf(owned)->windowHandle(), nullptr);
    EXPECT_EQ(WidgetOf(owned)->windowHandle()->transientParent(), WidgetOf(frame)->windowHandle());
    EXPECT_EQ(WidgetOf(free)->windowType(), Qt::Window);
}

TEST(QtWndTest, ChildWidgetsFollowTheModelsZOrder)
{
    ProbeWnd frame, first, second;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    ASSERT_TRUE(first.Create(L"", Child, {0, 0, 100, 100}, &frame));
    ASSERT_TRUE(second.Create(L"", Child, {50, 50, 150, 150}, &frame));
    QWidget* frameWidget = WidgetOf(frame);
    // Qt lists children bottom first.
    auto stacking = [&] { return frameWidget->findChildren<QWidget*>(Qt::FindDirectChildrenOnly); };
    EXPECT_EQ(stacking(), (QList<QWidget*>{WidgetOf(second), WidgetOf(first)})) << "a new child goes to the bottom";
    second.BringWindowToTop();
    // The point (60, 60) lies in both children, 0 to 100 and 50 to 150, so the one on top answers.
    EXPECT_EQ(frameWidget->childAt(60, 60), WidgetOf(second));
}

TEST(QtWndTest, ClicksAndKeysBecomeMessagesThatPassPreTranslation)
{
    ProbeWnd frame, view;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    ASSERT_TRUE(view.Create(L"", Child, {10, 10, 210, 110}, &frame));
    frame.swallowEscape = true;
    // Creation and showing leave messages behind; without clearing them the positions 0 to 2 below
    // would not be the mouse messages.
    frame.received.clear();
    view.received.clear();

    SendMouse(WidgetOf(view), QEvent::MouseButtonPress, Qt::LeftButton, {15, 25}, Qt::ControlModifier);
    SendMouse(WidgetOf(view), QEvent::MouseButtonRelease, Qt::LeftButton, {15, 25}, Qt::NoModifier);
    SendMouse(WidgetOf(view), QEvent::MouseButtonPress, Qt::RightButton, {1, 2}, Qt::NoModifier);
    ASSERT_GE(view.received.size(), 3u);
    const Received& down = view.received[0];
    EXPECT_EQ(down.message, WM_LBUTTONDOWN);
    // The wParam of a press holds the button itself as well as the modifier keys of the event.
    EXPECT_EQ(down.wParam, MK_LBUTTON | MK_CONTROL);
    EXPECT_EQ(PointFromLParam(down.lParam), (CPoint{15, 25}));
    EXPECT_EQ(view.received[1].message, WM_LBUTTONUP);
    EXPECT_EQ(view.received[2].message, WM_RBUTTONDOWN);

    // The event carries the text 0x1B, so it makes both a WM_KEYDOWN and a WM_CHAR. The frame
    // swallows only the first.
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(QChar(0x1B)));
    QApplication::sendEvent(WidgetOf(view), &escape);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QApplication::sendEvent(WidgetOf(view), &letter);
    EXPECT_EQ(frame.escapes, 1) << "the frame saw the key of its child first";
    // Pre-translation shows the frame its child's keys, but delivery goes to the view alone, so A
    // is not recorded in the frame either.
    EXPECT_FALSE(frame.Got(WM_KEYDOWN));
    std::vector<Received> keys;
    for (const Received& item : view.received) {
        if (item.message == WM_KEYDOWN || item.message == WM_CHAR)
            keys.push_back(item);
    }
    ASSERT_EQ(keys.size(), 3u) << "Escape swallowed; its character, then A and its character";
    EXPECT_EQ(keys[0].message, WM_CHAR);
    // WM_KEYDOWN carries the key code, upper case 'A' whatever Shift does; WM_CHAR carries the
    // typed character, here 'a'.
    EXPECT_EQ(keys[1].wParam, 'A');
    EXPECT_EQ(keys[2].wParam, static_cast<WParam>('a'));
}

// Ctrl let go while another program had the keyboard does not stay held
// for the next letter, and Ctrl held since before the window had the
// keyboard counts: the modifiers of Qt's events are what is held.
TEST(QtWndTest, ModifiersFollowTheKeyAndMouseEventsOfTheWindowSystem)
{
    ProbeWnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    QKeyEvent control(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier);
    QApplication::sendEvent(WidgetOf(frame), &control);
    ASSERT_TRUE(InputState::IsKeyDown(VK_CONTROL));
    // No release of Ctrl is ever sent. The event's empty modifier set alone has to clear the held
    // state.
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_S, Qt::NoModifier, "s");
    QApplication::sendEvent(WidgetOf(frame), &letter);
    EXPECT_FALSE(InputState::IsKeyDown(VK_CONTROL)) << "its release went to another program";

    // Neither Ctrl nor Shift was pressed in an event of its own here, so their state comes from
    // the modifiers. Qt's modifier does not tell left Shift from right, and the left one is
    // reported.
    QKeyEvent withControl(QEvent::KeyPress, Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier, "S");
    QApplication::sendEvent(WidgetOf(frame), &withControl);
    EXPECT_TRUE(InputState::IsKeyDown(VK_CONTROL));
    EXPECT_TRUE(InputState::IsKeyDown(VK_SHIFT));
    EXPECT_TRUE(InputState::IsLeftShiftPressed());

    // A mouse move brings the modifiers up to date too: Alt replaces Ctrl and Shift, and the next
    // move clears Alt.
    SendMouse(WidgetOf(frame), QEvent::MouseMove, Qt::NoButton, {5, 5}, Qt::AltModifier);
    EXPECT_FALSE(InputState::IsKeyDown(VK_CONTROL));
    EXPECT_FALSE(InputState::IsKeyDown(VK_SHIFT));
    EXPECT_FALSE(InputState::IsKeyDown(VK_RSHIFT));
    EXPECT_TRUE(InputState::IsKeyDown(VK_MENU));
    SendMouse(WidgetOf(frame), QEvent::MouseMove, Qt::NoButton, {6, 6}, Qt::NoModifier);
    EXPECT_FALSE(InputState::IsKeyDown(VK_MENU));
}

TEST(QtWndTest, TheMouseLeavingAWidgetTellsItsWindow)
{
    ProbeWnd frame, view;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    ASSERT_TRUE(view.Create(L"", Child, {10, 10, 210, 110}, &frame));
    frame.received.clear();
    view.received.clear();
    // Sent to the child's widget alone, so the frame has no reason to be told that the mouse left.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(WidgetOf(view), &leave);
    EXPECT_TRUE(view.Got(WM_MOUSELEAVE));
    EXPECT_FALSE(frame.Got(WM_MOUSELEAVE));
}

TEST(QtWndTest, TheWidgetShowsTheCursorItsWindowSets)
{
    ProbeWnd frame, bar;
    // Called before Create on purpose: the shape must be dropped, not applied when the window
    // appears.
    bar.SetCursor(CursorShape::Hand);
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    ASSERT_TRUE(bar.Create(L"", Child, {10, 10, 210, 14}, &frame));
    EXPECT_EQ(bar.GetCursor(), CursorShape::Arrow) << "nothing is kept for a window not yet created";
    EXPECT_FALSE(WidgetOf(bar)->testAttribute(Qt::WA_SetCursor)) << "a window that sets none keeps Qt's own";
    // Arrow comes last, so it is set over another shape and has to replace it rather than count as
    // nothing to do.
    const std::pair<CursorShape, Qt::CursorShape> shapes[] = {
        {CursorShape::SizeNorthSouth, Qt::SizeVerCursor},
        {CursorShape::SizeWestEast, Qt::SizeHorCursor},
        {CursorShape::Hand, Qt::PointingHandCursor},
        {CursorShape::Cross, Qt::CrossCursor},
        {CursorShape::Arrow, Qt::ArrowCursor},
    };
    for (const auto& [shape, qt] : shapes) {
        bar.SetCursor(shape);
        EXPECT_EQ(bar.GetCursor(), shape);
        EXPECT_EQ(WidgetOf(bar)->cursor().shape(), qt) << static_cast<int>(shape);
        EXPECT_EQ(frame.GetCursor(), CursorShape::Arrow) << "the parent keeps its own";
    }
    bar.SetCursor(CursorShape::Hand);
    // Hand is set just before the window is destroyed, so reading Arrow afterwards shows that the
    // shape was reset.
    bar.DestroyWindow();
    EXPECT_EQ(bar.GetCursor(), CursorShape::Arrow) << "the shape goes with the window";
}

TEST(QtWndTest, AWindowShownWithoutActivationLeavesTheActiveWindowActive)
{
    ProbeWnd frame, popup;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    ASSERT_TRUE(popup.Create(L"", WS_POPUP, {50, 50, 150, 100}, &frame));
    // The widget attribute outlives a single show, so the plain SW_SHOW below has to clear it
    // again; otherwise the popup would keep opening without activation.
    popup.ShowWindow(SW_SHOWNOACTIVATE);
    EXPECT_TRUE(WidgetOf(popup)->testAttribute(Qt::WA_ShowWithoutActivating));
    popup.ShowWindow(SW_HIDE);
    popup.ShowWindow(SW_SHOW);
    EXPECT_FALSE(WidgetOf(popup)->testAttribute(Qt::WA_ShowWithoutActivating));
}

// A host's end takes the widgets of the closed windows with it: the focus Qt
// kept in an owned popup open at the end does not reach the next run, whose
// first window makes the program the active one.
TEST(QtWndTest, TheNextHostStartsWithNoWindowOfTheLastOne)
{
    {
        ProbeWnd frame, popup;
        ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
        ASSERT_TRUE(popup.Create(L"", WS_POPUP, {50, 50, 150, 100}, &frame));
        popup.ShowWindow(SW_SHOW);
        // Waits until the popup really has the focus; without that there would be nothing for the
        // restart to leave behind.
        ASSERT_TRUE(QtTestEnvironment::PumpUntil(
            [&] { return QGuiApplication::focusWindow() == WidgetOf(popup)->windowHandle(); }));
        frame.DestroyWindow();
    }
    // Restart ends the old host before it builds the new one, since Qt allows one application
    // object at a time. References and widgets taken from the old host are invalid after this.
    QtTestEnvironment::Restart();
    EXPECT_EQ(QGuiApplication::focusWindow(), nullptr);
    ProbeWnd next;
    ASSERT_TRUE(next.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    EXPECT_TRUE(QtTestEnvironment::PumpUntil([&] { return next.Got(WM_ACTIVATEAPP); })) << "the program is active";
}

TEST(QtWndTest, ClosingTheWindowAsksTheModel)
{
    ProbeWnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100}));
    QWidget* widget = WidgetOf(frame);
    // Closing runs through the model: the widget's close event becomes WM_CLOSE, whose default
    // handling destroys the window. The pointer can still be read below because no event loop runs
    // in between and the widget's deletion waits for one.
    widget->close();
    EXPECT_TRUE(frame.Got(WM_CLOSE));
    EXPECT_EQ(frame.GetSafeHwnd(), WndHandle{}) << "the default WM_CLOSE destroys";
    EXPECT_FALSE(widget->isVisible());
}

TEST(QtWndTest, ResizingByTheWindowSystemReachesTheModel)
{
    ProbeWnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100}));
    frame.received.clear();
    // Resizes the widget behind the model's back, as a user dragging the border would. The model
    // must have the new size without the loop being pumped.
    WidgetOf(frame)->resize(320, 240);
    EXPECT_EQ(frame.GetClientRect(), (CRect{0, 0, 320, 240}));
    ASSERT_TRUE(frame.Got(WM_SIZE));
}

// A normal place set while the window is maximised is where a restore takes
// it, by the window manager or by the program, not the place the window
// system kept; set while the window shows normally, it moves there.
TEST(QtWndTest, ARestoreGoesToTheNormalPlaceSetWhileMaximised)
{
    ProbeWnd frame;
    const CRect own{20, 20, 620, 420};
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, own));
    QWidget* widget = WidgetOf(frame);
    const CRect set{40, 30, 340, 230};
    // Takes the same steps twice, first with the restore coming from the widget's side and then
    // from the program's ShowWindow.
    for (const bool bySystem : {true, false}) {
        SCOPED_TRACE(bySystem ? "restored by the window manager" : "restored by the program");
        widget->setWindowState(Qt::WindowMaximized); // as the window manager does
        ASSERT_TRUE(frame.IsZoomed());
        // Only the remembered place may change here; the window itself has to stay maximised.
        frame.SetNormalWindowRect(set);
        EXPECT_TRUE(frame.IsZoomed());
        EXPECT_EQ(frame.GetNormalWindowRect(), set);
        if (bySystem)
            widget->setWindowState(Qt::WindowNoState);
        else
            frame.ShowWindow(SW_RESTORE);
        EXPECT_TRUE(QtTestEnvironment::PumpUntil([&] { return QtConvert::ToCRect(widget->geometry()) == set; }));
        // Runs the loop once more, so that a late geometry event which would move the window away
        // again shows up in the checks below.
        QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(0));
        EXPECT_EQ(QtConvert::ToCRect(widget->geometry()), set);
        EXPECT_EQ(frame.GetWindowRect(), set);
        // Puts the window back at its own place, so the next round starts somewhere other than set
        // and cannot pass merely by staying still.
        frame.MoveWindow(own);
    }
    frame.SetNormalWindowRect(set);
    EXPECT_EQ(frame.GetWindowRect(), set) << "shown normally, it moves";
}

TEST(QtWndTest, APaintReachesTheWindowsGraphics)
{
    ProbeWnd frame, child;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 100, 80}));
    ASSERT_TRUE(child.Create(L"", Child, {20, 20, 60, 50}, &frame));
    child.fill = RGB(200, 30, 40);
    // grab() draws the widget and its children into a picture at once, so no pumping is needed
    // before the paint counts are read.
    const QImage image = WidgetOf(frame)->grab().toImage();
    EXPECT_GE(frame.paints, 1);
    EXPECT_GE(child.paints, 1);
    EXPECT_EQ(image.pixelColor(5, 5), QColor(0, 128, 255));
    EXPECT_EQ(image.pixelColor(25, 25), QColor(200, 30, 40));
    // Right and bottom edges are exclusive: the child {20, 20, 60, 50} covers x 20 to 59 and y 20
    // to 49, so (60, 50) shows the frame's colour.
    EXPECT_EQ(image.pixelColor(60, 50), QColor(0, 128, 255)) << "the child ends before its right and bottom";
}

TEST(QtWndTest, InvalidatingPaintsAgainInQtsLoop)
{
    ProbeWnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 100, 80}));
    // The first paint has to be over before the count is taken, or it could be mistaken for the
    // one Invalidate asks for.
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return frame.paints > 0; }));
    const int before = frame.paints;
    frame.Invalidate();
    EXPECT_TRUE(QtTestEnvironment::PumpUntil([&] { return frame.paints > before; }));
    // Painting must also empty the update region; otherwise the window would still count as
    // needing a repaint.
    EXPECT_TRUE(frame.GetUpdateRect().IsRectEmpty());
}

// Lies in the range from WM_APP up that is left to programs, so it does not collide with system
// messages.
constexpr unsigned FromWorker = WM_APP + 3;

TEST(QtWndTest, QtsLoopDeliversPostsFromOtherThreadsAndFiresTimers)
{
    ProbeWnd frame;
    // Hidden and empty: posts and timers need a created window, not a visible one.
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW, {}));
    std::thread worker([&frame] {
        for (WParam i = 0; i < 100; ++i)
            frame.PostMessage(FromWorker, i);
    });
    // The worker has finished before the loop is pumped, so the posts have to wait in the queue
    // until this thread takes them out.
    worker.join();
    frame.SetTimer(4, 10);
    auto count = [&](unsigned message) {
        return std::count_if(frame.received.begin(), frame.received.end(),
                             [message](const Received& item) { return item.message == message; });
    };
    // Two ticks, not one, show that the timer repeats. Waiting for all 100 posts makes a lost one
    // end in a timeout.
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return count(FromWorker) == 100 && count(WM_TIMER) >= 2; }));
    WParam next = 0;
    for (const Received& item : frame.received) {
        if (item.message == FromWorker) {
            // The posts carry 0 to 99 in order, so a swapped or doubled one breaks the count.
            EXPECT_EQ(item.wParam, next++);
        } else if (item.message == WM_TIMER) {
            EXPECT_EQ(item.wParam, 4u);
        }
    }
    frame.KillTimer(4);
}

// The idle pass asks for the state of the button's command. Nothing handles that command, so the
// button has to end up disabled in the model and in its widget.
TEST(QtWndTest, TheIdlePassRunsAfterQtHasHandledInput)
{
    ProbeWnd frame;
    CommandButton button;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100}));
    ASSERT_TRUE(button.Create(L"", Child, {0, 0, 50, 20}, &frame, 57603));
    // Gives the loop a message to handle, after which the idle pass is due.
    frame.PostMessage(FromWorker);
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return button.updates > 0; }));
    EXPECT_FALSE(button.IsWindowEnabled()) << "no handler for the command";
    EXPECT_FALSE(WidgetOf(button)->isEnabled());
}

} // namespace
