#include "platform/qt/QtTestInput.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>
#include <QWidget>

namespace {

QWidget* WidgetAt(const Wnd& top, CPoint point)
{
    QWidget* widget = QtWndPeer::WidgetOf(top);
    return widget ? widget->childAt(QPoint(point.x, point.y)) : nullptr;
}

// The tooltip label Qt shows, if any.
QWidget* ShownToolTip()
{
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->inherits("QTipLabel") && top->isVisible())
            return top;
    return nullptr;
}

} // namespace

Wnd* QtTestInput::WindowAt(const Wnd& top, CPoint point)
{
    auto* widget = dynamic_cast<QtWndWidget*>(WidgetAt(top, point));
    return widget ? widget->GetWnd() : nullptr;
}

bool QtTestInput::ClickAt(const Wnd& top, CPoint point)
{
    QWidget* topWidget = QtWndPeer::WidgetOf(top);
    QWidget* target = WidgetAt(top, point);
    if (!topWidget || !target)
        return false;
    const QPointF local = target->mapFrom(topWidget, QPoint(point.x, point.y));
    for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
        QMouseEvent event(type, local, target->mapToGlobal(local), Qt::LeftButton,
                          type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(target, &event);
    }
    return true;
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
