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

bool QtTestInput::DoubleClickAt(const Wnd& top, CPoint point)
{
    return SendMouseAt(top, point, Qt::LeftButton,
                       {QEvent::MouseButtonPress, QEvent::MouseButtonRelease, QEvent::MouseButtonDblClick,
                        QEvent::MouseButtonRelease});
}

bool QtTestInput::PressKey(const Wnd& top, unsigned virtualKey, const std::wstring& text)
{
    QWidget* topWidget = QtWndPeer::WidgetOf(top);
    if (!topWidget)
        return false;
    QWidget* focus = QApplication::focusWidget();
    QWidget* target = focus && focus->window() == topWidget->window() ? focus : topWidget;
    // Letters and digits share their codes; the rest is found by the
    // conversion the window layer uses the other way.
    int qtKey = static_cast<int>(virtualKey);
    for (int candidate : {int(Qt::Key_Backspace), int(Qt::Key_Tab), int(Qt::Key_Return), int(Qt::Key_Escape),
                          int(Qt::Key_Delete), int(Qt::Key_Left), int(Qt::Key_Right), int(Qt::Key_Up),
                          int(Qt::Key_Down), int(Qt::Key_Home), int(Qt::Key_End), int(Qt::Key_Space)})
        if (QtConvert::VirtualKey(candidate) == virtualKey)
            qtKey = candidate;
    for (const QEvent::Type type : {QEvent::KeyPress, QEvent::KeyRelease}) {
        QKeyEvent event(type, qtKey, Qt::NoModifier, QtConvert::ToQString(text));
        QApplication::sendEvent(target, &event);
    }
    return true;
}

bool QtTestInput::TypeText(const Wnd& top, const std::wstring& text)
{
    for (const wchar_t character : text) {
        const wchar_t upper = static_cast<wchar_t>(std::towupper(character));
        const bool plain = (upper >= L'A' && upper <= L'Z') || (upper >= L'0' && upper <= L'9') || upper == L' ';
        if (!PressKey(top, plain ? static_cast<unsigned>(upper) : 0u, std::wstring(1, character)))
            return false;
    }
    return true;
}

int QtTestInput::CountStalePixels(const Wnd& top, const CRect& area)
{
    QWidget* widget = QtWndPeer::WidgetOf(top);
    QWindow* shown = widget ? widget->windowHandle() : nullptr;
    if (!shown || !shown->screen())
        return -1;
    // The screen's copy is what was last painted; grab paints afresh.
    const QImage onScreen = shown->screen()->grabWindow(shown->winId()).toImage().convertToFormat(QImage::Format_RGB32);
    const QImage fresh = widget->grab().toImage().convertToFormat(QImage::Format_RGB32);
    int stale = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            stale += onScreen.pixel(x, y) != fresh.pixel(x, y) ? 1 : 0;
    return stale;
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
