#pragma once
#include "platform/qt/QtGraphics.h"

#include <QImage>
#include <QPainter>

// The painter the screen measure draws on: built before the QtGraphics
// that uses it.
struct QtScreenSurface {
    QImage image{1, 1, QImage::Format_ARGB32_Premultiplied};
    QPainter painter{&image};
};

// Graphics for measuring text with the fonts the windows paint with, for
// layouts made outside painting (ScreenGraphics). Draws on a 1 × 1 image.
class QtScreenGraphics : private QtScreenSurface, public QtGraphics {
public:
    QtScreenGraphics() : QtGraphics(painter, CRect{0, 0, 1, 1}) {}
};
