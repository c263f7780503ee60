#include "platform/qt/QtScreenLayout.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QScreen* ScreenOf(const CRect& rect)
{
    const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    return screen ? screen : QGuiApplication::primaryScreen();
}

CRect ToRect(const QRect& area)
{
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}

} // namespace

CRect QtScreenLayout::NearestWorkArea(const CRect& rect)
{
    QScreen* screen = ScreenOf(rect);
    return screen ? ToRect(screen->availableGeometry()) : rect;
}

CRect QtScreenLayout::NearestScreen(const CRect& rect)
{
    QScreen* screen = ScreenOf(rect);
    return screen ? ToRect(screen->geometry()) : rect;
}
