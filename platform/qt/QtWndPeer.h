#pragma once
#include "platform/ui/IWndPeer.h"

#include <QPointer>

#include <memory>

class QtFrameWidget;
class QtWndWidget;
class QWidget;
class Wnd;

// Shows one Wnd as a QtWndWidget: a child widget of its parent's widget
// (inside a QtFrameWidget while the window has a frame, WndFrame), or a
// window of its own (transient for its owner's). The widget follows every
// change of the model; when the window is destroyed it is hidden at once
// and deleted once Qt is back in its event loop, since the destruction may
// come from one of the widget's own event handlers.
class QtWndPeer : public IWndPeer {
public:
    explicit QtWndPeer(Wnd& window);
    ~QtWndPeer() override;

    // The widget of a window that has a Qt peer, else null.
    static QtWndWidget* WidgetOf(const Wnd& window);

    void GeometryChanged() override;
    void TextChanged() override;
    void IconChanged() override;
    void StateChanged() override;
    void ZOrderChanged() override;
    void ParentChanged() override;
    void Activate() override;
    void RegionChanged() override;
    void Invalidate(const CRect& rect) override;
    void Update() override;
    void ToolTipChanged(CPoint point) override;
    void CursorChanged(CursorShape shape) override;
    CRect GetNormalRect() const override;

private:
    // What lies among the parent widget's children: the frame, or the
    // window's own widget.
    QWidget* Outer() const;
    static QWidget* OuterOf(const Wnd& window);
    // Puts the widget into a frame, or takes it out, as the style says.
    void FollowFrame();
    // A window manager starting at the same moment as the program may drop
    // the map request of a window it is not yet ready to manage (openbox
    // finds the window "unmapped" and gives up on it), and the window never
    // shows. A top-level window that the X server has not shown soon after
    // its first show is shown again, a few times at growing intervals.
    void WatchFirstMap();
    static void CheckMapped(QPointer<QtWndWidget> widget, int attempt);

    Wnd& m_window;
    QPointer<QtWndWidget> m_widget;
    QPointer<QtFrameWidget> m_frame;
    bool m_mapWatched = false;
};
