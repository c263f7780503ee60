/*
 * Runs a modal loop and a popup menu on Qt's event loop and checks the value each hands back. Both
 * calls block, so each test first queues a zero-delay timer whose lambda sends the key presses
 * once the nested loop is running, then makes the call. Escape reaches a KeyWnd, which ends the
 * loop with 42; Return ends the menu with the chosen command. A QtWarningLog must stay empty
 * throughout.
 */
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include "QtTestSupport.h"
#include "QtTestOutput.h"
#include "platform/qt/QtWarningLog.h"

#include <QKeyEvent>
#include <QTimer>

#include <string>
#include <vector>

namespace {

// Records its key presses in order. The destructor calls DestroyWindow itself, while the overrides
// of this class are still in place.
class KeyWnd : public Wnd {
public:
    ~KeyWnd() override { DestroyWindow(); }
    std::vector<unsigned> keys;

protected:
    void OnKeyDown(unsigned key, unsigned, unsigned) override
    {
        keys.push_back(key);
        // Ends the innermost running loop from inside the key handler; 42 is what RunModalLoop
        // then returns.
        if (key == VK_ESCAPE)
            UILoop::Current()->EndModalLoop(42);
    }
};

// Sends the press and the release synchronously to the given widget, whatever Qt's own focus is.
void SendKey(QWidget* widget, int key)
{
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &release);
}

TEST(QtModalTest, AModalLoopRunsOnQtAndKeysReachTheFocusWindow)
{
    QtWarningLog warnings;
    KeyWnd frame, dialog, edit;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300}));
    ASSERT_TRUE(dialog.Create(L"Dialog", WS_POPUP | WS_CAPTION | WS_VISIBLE, {50, 50, 250, 200}, &frame));
    ASSERT_TRUE(edit.Create(L"", WS_CHILD | WS_VISIBLE, {10, 10, 100, 30}, &dialog));
    edit.SetFocus();
    // Keys the window system gives the frame are the modal window's: the
    // frame gets none while the loop runs.
    QTimer::singleShot(0, [&] {
        // Sent to the frame on purpose: the key must still end up in edit, which has the focus
        // inside the modal dialog.
        SendKey(QtWndPeer::WidgetOf(frame), Qt::Key_A);
        SendKey(QtWndPeer::WidgetOf(dialog), Qt::Key_Escape);
    });
    EXPECT_EQ(QtTestEnvironment::Host().GetLoop().RunModalLoop(dialog), 42);
    EXPECT_EQ(edit.keys, (std::vector<unsigned>{'A', VK_ESCAPE}));
    EXPECT_TRUE(frame.keys.empty());
    EXPECT_TRUE(warnings.All().empty()) << warnings.All();
}

TEST(QtModalTest, APopupMenuShowsAsAFramelessWindowAndAnswersItsKeys)
{
    QtWarningLog warnings;
    KeyWnd frame;
    ASSERT_TRUE(frame.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 400, 300}));
    std::vector<MenuItem> menu(2);
    menu[0].id = 5;
    menu[0].caption = L"&Pierwsza";
    menu[1].id = 6;
    menu[1].caption = L"&Druga\tCtrl+D";
    menu[1].checked = true;
    bool shown = false;
    QTimer::singleShot(0, [&] {
        const std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
        ASSERT_EQ(levels.size(), 1u);
        QtWndWidget* widget = QtWndPeer::WidgetOf(*levels[0]);
        ASSERT_NE(widget, nullptr);
        shown = widget->isVisible() && widget->isWindow() && (widget->windowFlags() & Qt::FramelessWindowHint);
        QtUIHost::SaveScreenshotPng(*levels[0], QtTestOutputPath("popup-menu.png"));
        // The first Down selects id 5 and the second id 6, so Return makes TrackPopupMenu give 6.
        SendKey(widget, Qt::Key_Down);
        SendKey(widget, Qt::Key_Down);
        SendKey(widget, Qt::Key_Return);
    });
    EXPECT_EQ(MenuTracker::TrackPopupMenu(menu, TPM_RETURNCMD, {30, 40}, &frame), 6u);
    EXPECT_TRUE(shown);
    EXPECT_TRUE(warnings.All().empty()) << warnings.All();
}

} // namespace
