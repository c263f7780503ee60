/*
 * Draws a child window's frame and feeds mouse input on it to the UI loop as non-client messages.
 * Mouse handlers hit-test the position through WndFrame, and the result serves as the message's
 * WParam and picks the cursor and the highlighted button. The window is held by handle and looked
 * up on each use, so once it is gone painting does nothing and hits become HTNOWHERE.
 */
#include "platform/qt/QtFrameWidget.h"

#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtConvert.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndFrame.h"

#include <QMouseEvent>
#include <QPainter>

namespace {

Qt::CursorShape CursorFor(int hit)
{
    switch (hit) {
    case HTLEFT:
    case HTRIGHT: return Qt::SizeHorCursor;
    case HTTOP:
    case HTBOTTOM: return Qt::SizeVerCursor;
    case HTTOPLEFT:
    case HTBOTTOMRIGHT: return Qt::SizeFDiagCursor;
    case HTTOPRIGHT:
    case HTBOTTOMLEFT: return Qt::SizeBDiagCursor;
    default: return Qt::ArrowCursor;
    }
}

bool IsButton(int hit)
{
    return hit == HTMINBUTTON || hit == HTCLOSE;
}

} // namespace

QtFrameWidget::QtFrameWidget(WndHandle window, QWidget* parent) : QWidget(parent), m_window(window)
{
    setMouseTracking(true);
    // The frame fills its whole rectangle (WndFrame::Paint), so the windows
    // it covers, one maximised over others among them, are not painted.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

Wnd* QtFrameWidget::GetWnd() const
{
    return Wnd::FromHandle(m_window);
}

int QtFrameWidget::HitAt(const QPointF& position) const
{
    const Wnd* window = GetWnd();
    if (!window)
        return HTNOWHERE;
    // WndFrame's hit test is given the point in the parent's coordinates, not this widget's.
    const QPoint inParent = mapToParent(position.toPoint());
    return WndFrame::HitTest(*window, {inParent.x(), inParent.y()});
}

void QtFrameWidget::Dispatch(unsigned message, const QMouseEvent& event) const
{
    // Non-client messages carry screen coordinates in LParam, unlike the widget position used for
    // the hit test. Without a current loop the message is dropped.
    const QPoint global = event.globalPosition().toPoint();
    if (UILoop* loop = UILoop::Current())
        loop->Dispatch({m_window, message, static_cast<WParam>(HitAt(event.position())),
                        MakeLParam(global.x(), global.y())});
}

void QtFrameWidget::SetHot(int hit)
{
    const Wnd* window = GetWnd();
    // Only the minimise and close buttons of an enabled window light up; other parts clear the
    // highlight. The frame is repainted only when this changes, not on each mouse move.
    const int hot = IsButton(hit) && window && window->IsWindowEnabled() ? hit : HTNOWHERE;
    if (hot != m_hot) {
        m_hot = hot;
        update();
    }
}

void QtFrameWidget::paintEvent(QPaintEvent* event)
{
    const Wnd* window = GetWnd();
    if (!window)
        return;
    QPainter painter(this);
    QtGraphics graphics(painter, QtConvert::ToCRect(event->rect()));
    WndFrame::Paint(*window, graphics, {0, 0}, m_hot);
}

void QtFrameWidget::mousePressEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Dispatch(WM_NCLBUTTONDOWN, *event);
}

void QtFrameWidget::mouseReleaseEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Dispatch(WM_NCLBUTTONUP, *event);
}

void QtFrameWidget::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (event->button() == Qt::LeftButton)
        Dispatch(WM_NCLBUTTONDBLCLK, *event);
}

void QtFrameWidget::mouseMoveEvent(QMouseEvent* event)
{
    const int hit = HitAt(event->position());
    // While a button is held, the cursor and highlight stay as they were, so a resize drag keeps
    // its cursor; the move message is still sent.
    if (event->buttons() == Qt::NoButton) {
        setCursor(CursorFor(hit));
        SetHot(hit);
    }
    Dispatch(WM_NCMOUSEMOVE, *event);
}

void QtFrameWidget::leaveEvent(QEvent* /*event*/)
{
    SetHot(HTNOWHERE);
}
