#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/CursorShape.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"
#include "platform/util/Geometry.h"

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPen>
#include <QRect>
#include <QString>

#include <string>

class Image;
class QInputEvent;

// Conversions between the window layer's value types and Qt's.
class QtConvert {
public:
    static QString ToQString(const std::wstring& text);
    static std::wstring ToWString(const QString& text);
    static QRect ToQRect(const CRect& rect);
    static CRect ToCRect(const QRect& rect);
    static QColor ToQColor(COLORREF color, int alpha = 255);
    // The installed family that stands for a face name.
    static QString FontFamily(const std::wstring& faceName);
    static QFont ToQFont(const Font& font);
    static QPen ToQPen(const Pen& pen);
    // A view of the image's pixels, no copy: valid while the image lives
    // unchanged.
    static QImage ToQImage(const Image& image);
    // A copy of the picture's pixels.
    static Image ToImage(const QImage& image);
    // The virtual-key code of a Qt key, 0 for keys the program never asks for.
    static unsigned VirtualKey(int qtKey);
    // The MK_* flags of a mouse message.
    static unsigned MouseFlags(const QInputEvent& event, Qt::MouseButtons buttons);
    static Qt::CursorShape ToQtCursor(CursorShape shape);
    // The window layer's shape of a Qt cursor; Arrow for shapes it has not.
    static CursorShape ToCursorShape(Qt::CursorShape shape);
};
