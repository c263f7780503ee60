#include "platform/qt/QtTestInput.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

#include <initializer_list>

namespace {

// The deepest widget at the point: a child, else `top`'s own.
QWidget* WidgetAt(const Wnd& top, CPoint point)
{
    QWidget* widget = QtWndPeer::WidgetOf(top);
    const QPoint at(point.x, point.y);
    if (!widget || !widget->rect().contains(at))
        return nullptr;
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
    const QPointF local = target->mapFrom(topWidget, QPoint(point.x, point.y));
    for (const QEvent::Type type : types) {
        QMouseEvent event(type, local, target->mapToGlobal(local), button,
                          type == QEvent::MouseButtonPress ? button : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    return true;
}

} // namespace

Wnd* QtTestInput::WindowAt(const Wnd& top, CPoint point)
{
    auto* widget = dynamic_cast<QtWndWidget*>(WidgetAt(top, point));
    return widget ? widget->GetWnd() : nullptr;
}

bool QtTestInput::ClickAt(const Wnd& top, CPoint point)
{
    return SendMouseAt(top, point, Qt::LeftButton, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

bool QtTestInput::RightClickAt(const Wnd& top, CPoint point)
{
    return SendMouseAt(top, point, Qt::RightButton, {QEvent::MouseButtonPress, QEvent::MouseButtonRelease});
}

bool QtTestInput::MoveMouseTo(const Wnd& top, CPoint point)
{
    return SendMouseAt(top, point, Qt::NoButton, {QEvent::MouseMove});
}

CursorShape QtTestInput::CursorAt(const Wnd& top, CPoint point)
{
    const QWidget* widget = WidgetAt(top, point);
    return widget ? QtConvert::ToCursorShape(widget->cursor().shape()) : CursorShape::Arrow;
}

std::wstring QtTestInput::ToolTipAt(const Wnd& window, CPoint point)
{
    QWidget* widget = QtWndPeer::WidgetOf(window);
    if (!widget)
        return {};
    const QPoint at(point.x, point.y);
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
    return tip && tip->grab().save(QString::fromStdString(file.string()));
}
