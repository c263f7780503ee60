#include "platform/qt/QtWndWidget.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtGraphics.h"
#include "platform/ui/IToolTipSource.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <QCloseEvent>
#include <QHelpEvent>
#include <QToolTip>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>

namespace {

// The message of a button going down or up, or 0 for buttons the program
// does not know.
unsigned ButtonMessage(Qt::MouseButton button, bool down)
{
    switch (button) {
    case Qt::LeftButton: return down ? WM_LBUTTONDOWN : WM_LBUTTONUP;
    case Qt::RightButton: return down ? WM_RBUTTONDOWN : WM_RBUTTONUP;
    case Qt::MiddleButton: return down ? WM_MBUTTONDOWN : WM_MBUTTONUP;
    default: return 0;
    }
}

LParam PointParam(const QPointF& position)
{
    const QPoint point = position.toPoint();
    return MakeLParam(point.x(), point.y());
}

} // namespace

QtWndWidget::QtWndWidget(WndHandle window, QWidget* parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_window(window)
{
    setMouseTracking(true);
    setFocusPolicy(Qt::ClickFocus);
}

Wnd* QtWndWidget::GetWnd() const
{
    return Wnd::FromHandle(m_window);
}

void QtWndWidget::Dispatch(unsigned message, WParam wParam, LParam lParam) const
{
    if (UILoop* loop = UILoop::Current())
        loop->Dispatch({m_window, message, wParam, lParam});
}

void QtWndWidget::paintEvent(QPaintEvent* event)
{
    Wnd* window = GetWnd();
    if (!window)
        return;
    QPainter painter(this);
    QtGraphics graphics(painter, QtConvert::ToCRect(event->rect()));
    window->Paint(graphics);
}

void QtWndWidget::DispatchMouse(unsigned message, const QMouseEvent& event) const
{
    if (message == 0)
        return;
    FollowModifiers(event);
    Dispatch(message, QtConvert::MouseFlags(event, event.buttons()), PointParam(event.position()));
}

void QtWndWidget::FollowModifiers(const QInputEvent& event)
{
    const Qt::KeyboardModifiers held = event.modifiers();
    InputState::FollowModifiers((held & Qt::ControlModifier) != 0, (held & Qt::ShiftModifier) != 0,
                                (held & Qt::AltModifier) != 0);
}

void QtWndWidget::mousePressEvent(QMouseEvent* event)
{
    DispatchMouse(ButtonMessage(event->button(), true), *event);
}

void QtWndWidget::mouseReleaseEvent(QMouseEvent* event)
{
    DispatchMouse(ButtonMessage(event->button(), false), *event);
}

void QtWndWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    DispatchMouse(event->button() == Qt::LeftButton ? WM_LBUTTONDBLCLK : ButtonMessage(event->button(), true), *event);
}

void QtWndWidget::mouseMoveEvent(QMouseEvent* event)
{
    DispatchMouse(WM_MOUSEMOVE, *event);
}

void QtWndWidget::leaveEvent(QEvent* /*event*/)
{
    Dispatch(WM_MOUSELEAVE, 0, 0);
}

void QtWndWidget::wheelEvent(QWheelEvent* event)
{
    FollowModifiers(*event);
    const unsigned flags = QtConvert::MouseFlags(*event, event->buttons());
    const auto delta = static_cast<unsigned>(event->angleDelta().y()) & 0xFFFFu;
    Dispatch(WM_MOUSEWHEEL, MakeWParam(flags, delta), PointParam(event->globalPosition()));
}

namespace {

// The low byte of the high word: which Shift, from the X11 key code (50
// left, 62 right) or the Windows scan code; 0 when the platform gives
// neither, and then either Shift counts.
unsigned ShiftScanCode(quint32 native)
{
    if (native == 50 || native == kScanLeftShift)
        return kScanLeftShift;
    if (native == 62 || native == kScanRightShift)
        return kScanRightShift;
    return 0;
}

}   // namespace

void QtWndWidget::DispatchKey(const QKeyEvent& event, bool down) const
{
    const unsigned key = QtConvert::VirtualKey(event.key());
    if (key == 0)
        return;
    const bool alt = (event.modifiers() & Qt::AltModifier) != 0;
    const unsigned message = down ? (alt ? WM_SYSKEYDOWN : WM_KEYDOWN) : (alt ? WM_SYSKEYUP : WM_KEYUP);
    // Repeat count 1; in the high word bit 13 Alt is held, bit 14 the key
    // was down before, bit 15 it goes up.
    unsigned flags = (alt ? 0x2000u : 0u) | (event.isAutoRepeat() || !down ? 0x4000u : 0u) | (down ? 0u : 0x8000u);
    if (key == VK_SHIFT)
        flags |= ShiftScanCode(event.nativeScanCode());
    // A modifier's own event says its state through the message itself.
    if (key != VK_SHIFT && key != VK_CONTROL && key != VK_MENU)
        FollowModifiers(event);
    Dispatch(message, key, MakeLParam(1, static_cast<int>(flags)));
}

void QtWndWidget::keyPressEvent(QKeyEvent* event)
{
    DispatchKey(*event, true);
    // Alt with a key types nothing: it picks an underlined letter.
    if ((event->modifiers() & (Qt::AltModifier | Qt::ControlModifier)) == Qt::AltModifier)
        return;
    for (const QChar character : event->text())
        Dispatch(WM_CHAR, character.unicode(), MakeLParam(1, 0));
}

void QtWndWidget::keyReleaseEvent(QKeyEvent* event)
{
    DispatchKey(*event, false);
}

void QtWndWidget::closeEvent(QCloseEvent* event)
{
    // The window decides: its WM_CLOSE handler destroys it or not.
    event->ignore();
    Dispatch(WM_CLOSE, 0, 0);
}

void QtWndWidget::FollowSystemGeometry() const
{
    Wnd* window = GetWnd();
    if (!window || !isWindow())
        return;
    const CRect rect = QtConvert::ToCRect(geometry());
    if (rect != window->GetWindowRect())
        window->ApplySystemGeometry(rect);
}

void QtWndWidget::resizeEvent(QResizeEvent* /*event*/)
{
    FollowSystemGeometry();
}

void QtWndWidget::moveEvent(QMoveEvent* /*event*/)
{
    FollowSystemGeometry();
}

void QtWndWidget::changeEvent(QEvent* event)
{
    Wnd* window = GetWnd();
    if (window && isWindow() && event->type() == QEvent::WindowStateChange)
        window->ApplySystemShowState(isMinimized(), isMaximized());
    // The window system made the window active (a click into it, the
    // window manager): the keyboard goes into it.
    if (window && isWindow() && event->type() == QEvent::ActivationChange && isActiveWindow())
        Dispatch(WM_ACTIVATE, 1, 0);
    QWidget::changeEvent(event);
}

bool QtWndWidget::event(QEvent* event)
{
    if (event->type() != QEvent::ToolTip)
        return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    if (!ShowToolTipAt(help->pos(), help->globalPos()))
        event->ignore();
    return true;
}

bool QtWndWidget::ShowToolTipAt(const QPoint& position, const QPoint& globalPosition)
{
    const auto* source = dynamic_cast<const IToolTipSource*>(GetWnd());
    CRect area;
    const std::wstring text = source ? source->GetToolTipText({position.x(), position.y()}, area) : std::wstring();
    if (text.empty()) {
        QToolTip::hideText();
        return false;
    }
    QToolTip::showText(globalPosition, QtConvert::ToQString(text), this, QtConvert::ToQRect(area));
    return true;
}

bool QtWndWidget::focusNextPrevChild(bool /*next*/)
{
    return false;
}
