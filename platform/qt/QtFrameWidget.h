#pragma once
#include "platform/ui/Msg.h"

#include <QWidget>

class Wnd;

// Shows the frame (WndFrame) of a framed child window: a widget in the
// parent's widget that holds the window's own widget below its caption.
// It paints the frame and turns presses, moves and releases on it into the
// window's WM_NC* messages, dispatched through the UI loop so that the
// panel sees them in pre-translation.
class QtFrameWidget : public QWidget {
public:
    QtFrameWidget(WndHandle window, QWidget* parent);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    Wnd* GetWnd() const;
    // The frame part under a point of this widget.
    int HitAt(const QPointF& position) const;
    void Dispatch(unsigned message, const QMouseEvent& event) const;
    void SetHot(int hit);

    const WndHandle m_window;
    int m_hot = 0;
};
