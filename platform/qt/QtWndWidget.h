#pragma once
#include "platform/ui/Msg.h"

#include <QWidget>

class QInputEvent;
class Wnd;

// The widget that shows one Wnd. It paints through the window's Paint and
// turns Qt input into the window's messages, dispatched through the UI loop
// so that they pass pre-translation as queued input does. It names its
// window by handle: once the window is gone, events find nothing.
class QtWndWidget : public QWidget {
public:
    QtWndWidget(WndHandle window, QWidget* parent, Qt::WindowFlags flags);

    Wnd* GetWnd() const;

    // Shows the window's tooltip for a point of the widget, or hides the
    // tooltip (false) when the window offers none there.
    bool ShowToolTipAt(const QPoint& position, const QPoint& globalPosition);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void changeEvent(QEvent* event) override;
    // Tooltips come from a window that is an IToolTipSource.
    bool event(QEvent* event) override;
    // Tab and Shift+Tab are the window's keys, not Qt's focus chain.
    bool focusNextPrevChild(bool next) override;

private:
    void Dispatch(unsigned message, WParam wParam, LParam lParam) const;
    void DispatchMouse(unsigned message, const QMouseEvent& event) const;
    void DispatchKey(const QKeyEvent& event, bool down) const;
    static void FollowModifiers(const QInputEvent& event);
    void FollowSystemGeometry() const;

    const WndHandle m_window;
};
