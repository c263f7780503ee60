/*
 * Both queries find their screen through ScreenOf and convert its area through ToRect, so they
 * differ only in the geometry they ask for.
 */
#include "platform/qt/QtScreenLayout.h"

#include <QGuiApplication>
#include <QScreen>

namespace {

QScreen* ScreenOf(const CRect& rect)
{
    // In 64 bits: the sum of two far edges overflows an int.
    const auto middle = [](int a, int b) { return static_cast<int>((static_cast<long long>(a) + b) / 2); };
    const QPoint centre(middle(rect.left, rect.right), middle(rect.top, rect.bottom));
    QScreen* screen = QGuiApplication::screenAt(centre);
    return screen ? screen : QGuiApplication::primaryScreen();
}

CRect ToRect(const QRect& area)
{
    // Far edges are exclusive here, while QRect::right() is the last pixel: left 0 and width 1920
    // give 1920, not 1919.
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
