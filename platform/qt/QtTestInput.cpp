#include "platform/qt/QtTestInput.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"

#include <QApplication>
#include <QHelpEvent>
#include <QKeyEvent>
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

// A key's press and release with the text it types, to `top`'s widget.
bool SendKey(const Wnd& top, int qtKey, const QString& text)
{
    QWidget* widget = QtWndPeer::WidgetOf(top);
    if (!widget)
        return false;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, qtKey, Qt::NoModifier, type == QEvent::KeyPress ? text : QString());
        QApplication::sendEvent(widget, &event);
    }
    return true;
}

int QtKeyOf(unsigned virtualKey)
{
    if ((virtualKey >= 'A' && virtualKey <= 'Z') || (virtualKey >= '0' && virtualKey <= '9'))
        return static_cast<int>(virtualKey);
    for (int key : {Qt::Key_Tab, Qt::Key_Return, Qt::Key_Backspace, Qt::Key_Escape, Qt::Key_Left, Qt::Key_Right,
                    Qt::Key_Up, Qt::Key_Down, Qt::Key_Space})
        if (QtConvert::VirtualKey(key) == virtualKey)
            return key;
    return 0;
}

} // namespace

bool QtTestInput::TypeText(const Wnd& top, const std::wstring& text)
{
    for (const wchar_t character : text) {
        const QString typed = QString::fromWCharArray(&character, 1);
        const unsigned upper = static_cast<unsigned>(typed.toUpper().at(0).unicode());
        if (!SendKey(top, QtKeyOf(upper) ? QtKeyOf(upper) : Qt::Key_unknown, typed))
            return false;
    }
    return true;
}

bool QtTestInput::PressKey(const Wnd& top, unsigned virtualKey)
{
    const int key = QtKeyOf(virtualKey);
    // The text X11 gives with the key, as the character messages follow it.
    QString text;
    switch (key) {
    case Qt::Key_Return: text = QStringLiteral("\r"); break;
    case Qt::Key_Tab: text = QStringLiteral("\t"); break;
    case Qt::Key_Backspace: text = QStringLiteral("\b"); break;
    case Qt::Key_Escape: text = QStringLiteral("\x1b"); break;
    case Qt::Key_Space: text = QStringLiteral(" "); break;
    default: break;
    }
    return key != 0 && SendKey(top, key, text);
}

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
