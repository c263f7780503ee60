#include "platform/qt/QtWndPeer.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFrameWidget.h"
#include "platform/qt/QtImageIconEngine.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Image.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndFrame.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <QGuiApplication>
#include <QIcon>
#include <QTimer>
#include <QWindow>
#include <QRegion>
#include <QToolTip>

namespace {

Qt::WindowFlags FlagsOf(const Wnd& window)
{
    const unsigned style = window.GetStyle();
    if (style & WS_CHILD)
        return Qt::Widget;
    if ((style & WS_POPUP) && (style & WS_CAPTION) != WS_CAPTION)
        return Qt::Window | Qt::FramelessWindowHint;
    // Window managers keep only a dialog over the window it is transient
    // for: an owned window (the alert definition window) stays over the
    // frame when the frame is clicked.
    return window.GetOwner() ? Qt::Dialog : Qt::Window;
}

// The rectangle in the coordinates Qt places the widget in: the parent's
// client area for a child, the screen for a window.
CRect PlacementOf(const Wnd& window)
{
    CRect rect = window.GetWindowRect();
    if (const Wnd* parent = window.GetParent())
        parent->ScreenToClient(rect);
    return rect;
}

} // namespace

QtWndPeer::QtWndPeer(Wnd& window) : m_window(window)
{
    // A child lies in its parent's widget. An owned window is transient for
    // its owner's top-level window: a window owned by a panel stays over
    // the main frame whichever panel is shown.
    Wnd* owner = window.GetOwner();
    const Wnd* container = window.GetParent() ? window.GetParent() : owner ? owner->GetTopLevelParent() : nullptr;
    QWidget* parentWidget = container ? WidgetOf(*container) : nullptr;
    m_widget = new QtWndWidget(window.GetSafeHwnd(), parentWidget, FlagsOf(window));
    // New children go to the bottom of their siblings, as in the model.
    if (window.GetParent())
        m_widget->lower();
    // A group box lies over the controls it frames (it comes first in its
    // dialog) and lets the mouse through to them, as on Windows.
    if (const auto* button = dynamic_cast<const ButtonCtrl*>(&window); button && button->GetButtonKind() == BS_GROUPBOX)
        m_widget->setAttribute(Qt::WA_TransparentForMouseEvents);
    m_widget->setAttribute(Qt::WA_OpaquePaintEvent, window.PaintsEveryPixel());
    GeometryChanged();
    TextChanged();
}

QtWndPeer::~QtWndPeer()
{
    if (QWidget* outer = Outer())
        outer->hide();
    if (m_widget)
        m_widget->deleteLater();
    if (m_frame)
        m_frame->deleteLater();
}

QWidget* QtWndPeer::Outer() const
{
    if (m_frame)
        return m_frame.data();
    return m_widget.data();
}

QWidget* QtWndPeer::OuterOf(const Wnd& window)
{
    const auto* peer = dynamic_cast<const QtWndPeer*>(window.GetPeer());
    return peer ? peer->Outer() : nullptr;
}

void QtWndPeer::FollowFrame()
{
    if (!m_widget)
        return;
    const bool framed = WndFrame::IsFramed(m_window);
    if (framed == (m_frame != nullptr))
        return;
    QWidget* parentWidget = Outer()->parentWidget();
    const bool visible = Outer()->isVisibleTo(parentWidget);
    if (framed) {
        m_frame = new QtFrameWidget(m_window.GetSafeHwnd(), parentWidget);
        m_widget->setParent(m_frame);
        m_widget->show();
    } else {
        m_widget->setParent(parentWidget);
        m_frame->deleteLater();
        m_frame = nullptr;
    }
    Outer()->setVisible(visible);
    ZOrderChanged();
}

QtWndWidget* QtWndPeer::WidgetOf(const Wnd& window)
{
    const auto* peer = dynamic_cast<const QtWndPeer*>(window.GetPeer());
    return peer ? peer->m_widget.data() : nullptr;
}

void QtWndPeer::GeometryChanged()
{
    if (!m_widget)
        return;
    // The window system keeps a top-level window no smaller than the window
    // allows (WM_GETMINMAXINFO), also when the user drags its edge.
    const CRect placement = PlacementOf(m_window);
    if (m_widget->isWindow()) {
        const MINMAXINFO info = GetMinMaxInfo(m_window);
        m_widget->setMinimumSize(std::max(info.ptMinTrackSize.x, 0), std::max(info.ptMinTrackSize.y, 0));
        // A captioned window without a sizing border keeps its size: the
        // window manager then draws no sizing handle along its bottom edge.
        const bool fixed = (m_window.GetStyle() & (WS_CAPTION | WS_THICKFRAME)) == WS_CAPTION;
        if (fixed)
            m_widget->setFixedSize(std::max(placement.Width(), 1), std::max(placement.Height(), 1));
        else
            m_widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
    FollowFrame();
    if (!m_frame) {
        m_widget->setGeometry(QtConvert::ToQRect(placement));
        RegionChanged();
        return;
    }
    const CRect frame = WndFrame::FrameRect(m_window);
    m_frame->setGeometry(QtConvert::ToQRect(frame));
    m_widget->setGeometry(placement.left - frame.left, placement.top - frame.top, placement.Width(), placement.Height());
    m_widget->setVisible(!m_window.IsIconic());
    m_frame->update();
    RegionChanged();
}

void QtWndPeer::RegionChanged()
{
    QWidget* outer = m_widget ? Outer() : nullptr;
    if (!outer)
        return;
    const std::optional<CRect> region = WndFrame::GetWindowRgn(m_window);
    if (!region) {
        if (!outer->mask().isEmpty())
            outer->clearMask();
        return;
    }
    // The region is in the window's client coordinates; a frame lies
    // around the client area, which sits inside it at the widget's place.
    QRect shown = QtConvert::ToQRect(*region);
    if (m_frame)
        shown.translate(m_widget->pos());
    outer->setMask(QRegion(shown));
}

void QtWndPeer::TextChanged()
{
    if (!m_widget)
        return;
    if (m_widget->isWindow())
        m_widget->setWindowTitle(QtConvert::ToQString(m_window.GetWindowText()));
    else
        Outer()->update();
}

void QtWndPeer::IconChanged()
{
    if (!m_widget || !m_widget->isWindow())
        return;
    // Qt picks the size it needs from the icon's pictures.
    const std::shared_ptr<const Image>& big = m_window.GetIcon(true);
    const std::shared_ptr<const Image>& small = m_window.GetIcon(false);
    auto engine = std::make_unique<QtImageIconEngine>(
        small != big ? std::vector<std::shared_ptr<const Image>>{big, small} : std::vector<std::shared_ptr<const Image>>{big});
    m_widget->setWindowIcon(engine->isNull() ? QIcon() : QIcon(engine.release()));
}

void QtWndPeer::StateChanged()
{
    if (!m_widget)
        return;
    m_widget->setEnabled(m_window.IsWindowEnabled());
    if (m_widget->isWindow())
        m_widget->setWindowOpacity(m_window.GetAlpha() / 255.0);
    const bool visible = (m_window.GetStyle() & WS_VISIBLE) != 0;
    if (!m_widget->isWindow()) {
        // Maximised, minimised and back: the frame changes its shape.
        GeometryChanged();
        Outer()->setVisible(visible);
        return;
    }
    if (!visible) {
        // The active window hidden: its owner takes the keyboard, as the
        // model's focus went there.
        const bool active = m_widget->isActiveWindow();
        m_widget->setVisible(false);
        if (const Wnd* owner = m_window.GetOwner(); active && owner && owner->IsWindowVisible())
            if (QWidget* heir = WidgetOf(*owner))
                heir->activateWindow();
        return;
    }
    const Qt::WindowStates wanted = m_window.IsZoomed()   ? Qt::WindowMaximized
                                    : m_window.IsIconic() ? Qt::WindowMinimized
                                                          : Qt::WindowNoState;
    if (m_widget->windowState() != wanted)
        m_widget->setWindowState(wanted);
    m_widget->setAttribute(Qt::WA_ShowWithoutActivating, m_window.IsShownWithoutActivating());
    m_widget->setVisible(true);
    WatchFirstMap();
}

void QtWndPeer::WatchFirstMap()
{
    if (m_mapWatched || QGuiApplication::platformName() != QLatin1String("xcb"))
        return;
    m_mapWatched = true;
    CheckMapped(m_widget, 1);
}

void QtWndPeer::CheckMapped(QPointer<QtWndWidget> widget, int attempt)
{
    constexpr int kFirstCheckMs = 1000;
    constexpr int kChecks = 4;
    QTimer::singleShot(kFirstCheckMs * attempt, widget, [widget, attempt] {
        // Hidden or minimised meanwhile, or shown: nothing is missing.
        const QWindow* window = widget ? widget->windowHandle() : nullptr;
        if (!window || !widget->isVisible() || widget->isMinimized() || window->isExposed())
            return;
        // A new map request, which a window manager now running serves.
        widget->hide();
        widget->show();
        if (attempt < kChecks)
            CheckMapped(widget, attempt + 1);
    });
}

CRect QtWndPeer::GetNormalRect() const
{
    if (!m_widget || !m_widget->isWindow())
        return {};
    return QtConvert::ToCRect(m_widget->normalGeometry());
}

void QtWndPeer::ParentChanged()
{
    const Wnd* parent = m_window.GetParent();
    QWidget* parentWidget = parent ? WidgetOf(*parent) : nullptr;
    if (!m_widget || !parentWidget)
        return;
    // Qt hides a widget that changes parent; the model's state shows it again.
    Outer()->setParent(parentWidget);
    GeometryChanged();
    StateChanged();
    Outer()->raise();
}

void QtWndPeer::Activate()
{
    if (m_widget && m_widget->isWindow() && m_widget->isVisible())
        m_widget->activateWindow();
}

void QtWndPeer::ZOrderChanged()
{
    if (!m_widget)
        return;
    const Wnd* parent = m_window.GetParent();
    if (!parent) {
        m_widget->raise();
        // A top-level window brought to the top is activated too (a second
        // start brings the frame forward); frameless popups never take it.
        if (FlagsOf(m_window) == Qt::Window)
            m_widget->activateWindow();
        return;
    }
    // Brought to the top (the common case, once per panel while a desktop
    // loads): raising it alone is enough; raising every sibling each time
    // made loading many panels cubic.
    const auto& siblings = parent->GetChildren();
    if (parent->GetTopWindow() == &m_window) {
        Outer()->raise();
        // The frame in front is drawn active, the one that was in front
        // no longer.
        if (m_frame)
            m_frame->update();
        if (m_frame && siblings.size() > 1)
            if (QWidget* previous = OuterOf(*siblings[1]))
                previous->update();
        return;
    }
    // Elsewhere in the order: raise from the bottom up, so that the topmost
    // ends on top. Reverse iterators: clang 14 cannot check libstdc++ 12's
    // views here.
    for (auto sibling = siblings.rbegin(); sibling != siblings.rend(); ++sibling) {
        if (QWidget* widget = OuterOf(**sibling)) {
            widget->raise();
            if (WndFrame::IsFramed(**sibling))
                widget->update();
        }
    }
}

void QtWndPeer::Invalidate(const CRect& rect)
{
    if (m_widget)
        m_widget->update(QtConvert::ToQRect(rect));
}

void QtWndPeer::Update()
{
    if (m_widget)
        m_widget->repaint();
}

void QtWndPeer::CursorChanged(CursorShape shape)
{
    if (m_widget)
        m_widget->setCursor(QtConvert::ToQtCursor(shape));
}

void QtWndPeer::ToolTipChanged(CPoint point)
{
    const QPoint at(point.x, point.y);
    if (m_widget && QToolTip::isVisible() && m_widget->rect().contains(at))
        m_widget->ShowToolTipAt(at, m_widget->mapToGlobal(at));
}
