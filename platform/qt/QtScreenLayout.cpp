#include "platform/qt/QtScreenLayout.h"

#include <QGuiApplication>
#include <QScreen>

CRect QtScreenLayout::NearestWorkArea(const CRect& rect)
{
    const QPoint centre((rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2);
    QScreen* screen = QGuiApplication::screenAt(centre);
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return rect;
    const QRect area = screen->availableGeometry();
    return {area.left(), area.top(), area.left() + area.width(), area.top() + area.height()};
}
