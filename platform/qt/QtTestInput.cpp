/*
 * Drives windows by sending Qt events straight to their widgets, so that an event has been handled
 * when the call returns. Mouse calls go to the deepest widget at a point given in the top window's
 * coordinates; key calls go to the window's own widget or, in the InFocus forms, to the widget
 * with Qt's focus. A true result does not tell that the widget acted on the event. Other calls
 * read back what the user would see: the cursor, the tooltip and the pixels on the screen.
 */
#include "platform/qt/QtTestInput.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QScreen>
#include <QWindow>
#include <QToolTip>
#include <QWidget>

#include <cwctype>
#include <initializer_list>

namespace {

// The deepest widget at the point: a child, else `top`'s own.
QWidget* WidgetAt(const Wnd& top, CPoint point)
{
    QWidget* widget = QtWndPeer::WidgetOf(top);
    const QPoint at(point.x, point.y);
    if (!widget || !widget->rect().contains(at))
        return nullptr;
    // Null when the point lies on the widget itself and not on a child.
    QWidget* child = widget->childAt(at);
    return child ? child : widget;
}

// The tooltip label Qt shows, if any.
QWidget* ShownToolTip()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    return nullptr;
}

// Mouse events of `button` at `point` of `top`'s client area, to the widget
// found there; the button is down between a press and a release.
bool SendMouseAt(const Wnd& top, CPoint point, Qt::MouseButton button, std::initializer_list<QEvent::Type> types)
{
    QWidget* topWidget = QtWndPeer::WidgetOf(top);
    QWidget* target = WidgetAt(top, point);
    if (!topWidget || !target)
        return false;
    // The target is found once, before the first event, so the whole series goes to one widget
    // even if a press changes what lies at the point.
    const QPointF local = target->mapFrom(topWidget, QPoint(point.x, point.y));
    for (const QEvent::Type type : types) {
        QMouseEvent event(type, local, target->mapToGlobal(local), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    return true;
}

// A key's press and release with the text it types, to `widget`.
bool SendKey(QWidget* widget, int qtKey, const QString& text, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    if (!widget)
        return false;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, qtKey, modifiers, text);
        QApplication::sendEvent(widget, &event);
    }
    return true;
}

// Where Qt sends keys for `top`: the widget with Qt's focus in its window,
// else `top`'s own.
QWidget* KeyTargetOf(const Wnd& top)
{
    QWidget* topWidget = QtWndPeer::WidgetOf(top);
    QWidget* focus = QApplication::focusWidget();
    // Focus in another window does not count: the keys then go to the top window's own widget. The
    // result is null only when that widget is missing, which SendKey answers with false.
    return topWidget && focus && focus->window() == topWidget->window() ? focus : topWidget;
}

// The Qt key of a virtual key; 0 for one the program does not know.
int QtKeyOf(unsigned virtualKey)
{
    // Qt's codes for letters and digits are their ASCII codes, so these need no conversion.
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<int>(virtualKey);
    // Searches QtConvert's mapping backwards instead of keeping a second table; the first Qt key
    // that gives the virtual key wins.
    for (int key = Qt::Key_Escape; key <= Qt::Key_F12; ++key)
        if (QtConvert::VirtualKey(key) == virtualKey)
            return key;
    // Space is a character code, far below the range searched above, so it is tried by itself.
    return QtConvert::VirtualKey(Qt::Key_Space) == virtualKey ? Qt::Key_Space : 0;
}

// The text a key types, as the keyboard gives it.
QString TextOf(int key)
{
    // Letters come out in lower case: Key_C is two past Key_A and gives "c".
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return QString(QChar(u'a' + (key - Qt::Key_A)));
    if ((key >= Qt::Key_0 && key <= Qt::Key_9) || key == Qt::Key_Space)
        return QString(QChar(key));
    switch (key) {
    case Qt::Key_Return: return QStringLiteral("\r");
    case Qt::Key_Tab: return QStringLiteral("\t");
    case Qt::Key_Backspace: return QStringLiteral("\b");
    case Qt::Key_Escape: return QString(QChar(0x1B));
    // Arrows, function keys and the like type nothing.
    default: return {};
    }
}

// Each character of `text` as a key of its own, to the widget `target`
// names when it is pressed: a letter, digit or space with its key, anything
// else with its text alone.
template <class Target>
bool TypeEach(const std::wstring& text, Target target)
{
    for (const wchar_t character : text) {
        const wchar_t upper = static_cast<wchar_t>(std::towupper(character));
        // The key comes from the upper-case form, while the text sent keeps the character as
        // written: "b" goes out as key B with text "b", and "." as an unknown key with text ".".
        const bool plain = (upper >= L'A' && upper <= L'Z') || (upper >= L'0' && upper <= L'9') || upper == L' ';
        const int key = plain ? QtKeyOf(static_cast<unsigned>(upper)) : Qt::Key_unknown;
        // The target is asked for again at each character, since the one before may have moved the
        // focus. On failure the characters already sent stay typed.
        if (!SendKey(target(), key, QString::fromWCharArray(&character, 1)))
            return false;
    }
    return true;
}

} // namespace

bool QtTestInput::PressKey(const Wnd& window, unsigned virtualKey)
{
    const int key = QtKeyOf(virtualKey);
    // Goes to the window's own widget, wherever the focus is. A key without a Qt counterpart sends
    // nothing and gives false.
    return key != 0 && SendKey(QtWndPeer::WidgetOf(window), key, TextOf(key));
}

bool QtTestInput::TypeText(const Wnd& top, const std::wstring& text)
{
    return TypeEach(text, [&] { return QtWndPeer::WidgetOf(top); });
}

Wnd* QtTestInput::WindowAt(const Wnd& top, CPoint point)
{
    // Null also when the deepest widget is a plain Qt one, with no Wnd of its own.
    auto* widget = dynamic_cast<QtWndWidget*>(WidgetAt(top, point));
    return widget ? widget->GetWnd() : nullptr;
}

Wnd* QtTestInput::ActiveWindow()
{
    auto* widget = dynamic_cast<QtWndWidget*>(QApplication::activeWindow());
    return widget ? widget->GetWnd() : nullptr;
}

bool QtTestInput::ClickAt(const Wnd& top, CPoint point)
{
    return SendMouseAt(top, point, Qt::LeftButton, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

bool QtTestInput::DragTo(const Wnd& top, CPoint from, CPoint to)
{
    QWidget* topWidget = QtWndPeer::WidgetOf(top);
    QWidget* target = WidgetAt(top, from);
    if (!topWidget || !target)
        return false;
    // The pressed widget takes the moves and the release, wherever they are.
    const auto send = [&](QEvent::Type type, CPoint point, Qt::MouseButtons held) {
        // Still mapped to the pressed widget when the point is outside it: with the widget at
        // (100, 50), the point (90, 60) becomes (-10, 10).
        const QPointF local = target->mapFrom(topWidget, QPoint(point.x, point.y));
        // In Qt a move has no button as its cause; the held buttons alone mark it as a drag. A
        // release names its button but no longer counts it as held.
        const Qt::MouseButton button = type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton;
        QMouseEvent event(type, local, target->mapToGlobal(local), button, held, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    };
    send(QEvent::MouseButtonPress, from, Qt::LeftButton);
    send(QEvent::MouseMove, to, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, to, Qt::NoButton);
    return true;
}

bool QtTestInput::DoubleClickAt(const Wnd& top, CPoint point)
{
    // Qt replaces the second press of a double click with the double-click event, hence two
    // releases but one press.
    return SendMouseAt(top, point, Qt::LeftButton,
                       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                        QEvent::MouseButtonRelease});
}

bool QtTestInput::PressKeyInFocus(const Wnd& top, unsigned virtualKey, const std::wstring& text)
{
    // Zero stands for text without a key and skips the look-up. Unlike the other key calls, this
    // one still sends an unknown key, as code 0 with the given text.
    return SendKey(KeyTargetOf(top), virtualKey ? QtKeyOf(virtualKey) : 0, QtConvert::ToQString(text));
}

bool QtTestInput::PressChordInFocus(const Wnd& top, unsigned virtualKey, unsigned modifiers)
{
    int key = QtKeyOf(virtualKey);
    Qt::KeyboardModifiers held;
    if (modifiers & kShift)
        held |= Qt::ShiftModifier;
    if (modifiers & kControl)
        held |= Qt::ControlModifier;
    if (modifiers & kAlt)
        held |= Qt::AltModifier;
    // Qt names Shift+Tab a key of its own.
    if (key == Qt::Key_Tab && (modifiers & kShift))
        key = Qt::Key_Backtab;
    // Taken after the change to Backtab, so Shift+Tab carries no text, while a plain Tab carries a
    // tab character. With Control held no text is sent, so a chord is not typed as a letter.
    const QString text = modifiers & kControl ? QString() : TextOf(key);
    return key != 0 && SendKey(KeyTargetOf(top), key, text, held);
}

bool QtTestInput::TypeTextInFocus(const Wnd& top, const std::wstring& text)
{
    return TypeEach(text, [&] { return KeyTargetOf(top); });
}

int QtTestInput::CountStalePixels(const Wnd& top, const CRect& area)
{
    QWidget* widget = QtWndPeer::WidgetOf(top);
    QWindow* shown = widget ? widget->windowHandle() : nullptr;
    // A widget has a window handle only when it is a native window, so a child widget usually
    // gives -1, which keeps "cannot tell" apart from 0 stale pixels.
    if (!shown || !shown->screen())
        return -1;
    // The screen's copy is what was last painted; grab paints afresh.
    const QImage onScreen = shown->screen()->grabWindow(shown->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int stale = 0;
    // The area is in the pictures' pixels, must lie inside both and leaves out its right and
    // bottom edges: 0 to 10 compares 10 columns.
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            stale += onScreen.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
    return stale;
}

bool QtTestInput::RightClickAt(const Wnd& top, CPoint point)
{
    return SendMouseAt(top, point, Qt::RightButton, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

bool QtTestInput::MaximizeBySystem(const Wnd& top, bool maximize)
{
    QWidget* widget = QtWndPeer::WidgetOf(top);
    if (!widget || !widget->isWindow())
        return false;
    const Qt::WindowStates state = widget->windowState();
    // Only the maximized bit changes; other states, such as minimized, are kept.
    widget->setWindowState(maximize ? state | Qt::WindowMaximized : state & ~Qt::WindowMaximized);
    return true;
}

bool QtTestInput::MoveMouseTo(const Wnd& top, CPoint point)
{
    return SendMouseAt(top, point, Qt::NoButton, {QEvent::MouseMove});
}

bool QtTestInput::MoveMouseOut(const Wnd& window)
{
    QWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget)
        return false;
    // Sent to this window's own widget, not to a child under the mouse.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(widget, &leave);
    return true;
}

CursorShape QtTestInput::CursorAt(const Wnd& top, CPoint point)
{
    const QWidget* widget = WidgetAt(top, point);
    // A widget without a cursor of its own reports its parent's. A point outside the window gives
    // the arrow.
    return widget ? QtConvert::ToCursorShape(widget->cursor().shape()) : CursorShape::Arrow;
}

std::wstring QtTestInput::ToolTipAt(const Wnd& window, CPoint point)
{
    QWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget)
        return {};
    const QPoint at(point.x, point.y);
    // The point is in this window's coordinates, and no child is looked up. A tooltip the handler
    // shows is there when the send returns, so its text can be read at once.
    QHelpEvent help(QEvent::ToolTip, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &help);
    return ShownToolTipText();
}

std::wstring QtTestInput::ShownToolTipText()
{
    return ShownToolTip() ? QtConvert::ToWString(QToolTip::text()) : std::wstring();
}

bool QtTestInput::SaveToolTipScreenshot(const std::filesystem::path& file)
{
    QWidget* tip = ShownToolTip();
    // Qt picks the picture format from the file's extension. False when no tooltip is shown or the
    // file cannot be written.
    return tip && tip->grab().save(QString::fromStdString(file.string()));
}
