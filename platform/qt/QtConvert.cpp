/*
 * Translates values between the window layer and Qt, in both directions for strings, rectangles,
 * pictures and cursors, and one way for colours, fonts, pens, keys and mouse flags. The functions
 * keep no state; fonts go through the face-name table and pens through the colour conversion.
 * Input without a counterpart gets a fallback, such as a solid pen, an arrow or key code 0, rather
 * than an error.
 */
#include "platform/qt/QtConvert.h"

#include "platform/ui/Image.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <QFontMetrics>
#include <QInputEvent>

#include <algorithm>
#include <cstring>
#include <utility>

QString QtConvert::ToQString(const std::wstring& text)
{
    return QString::fromStdWString(text);
}

std::wstring QtConvert::ToWString(const QString& text)
{
    return text.toStdWString();
}

QRect QtConvert::ToQRect(const CRect& rect)
{
    return {rect.left, rect.top, rect.Width(), rect.Height()};
}

CRect QtConvert::ToCRect(const QRect& rect)
{
    // QRect::right() is left + width - 1, while CRect's right edge is exclusive, so the edges come
    // from the sizes: left 10 and width 5 give right 15, where QRect::right() says 14.
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QColor QtConvert::ToQColor(COLORREF color, int alpha)
{
    return QColor(GetRValue(color), GetGValue(color), GetBValue(color), std::clamp(alpha, 0, 255));
}

QString QtConvert::FontFamily(const std::wstring& faceName)
{
    // Faces the program names, mapped to metric-compatible Debian fonts.
    static const std::pair<const wchar_t*, const char*> families[] = {
        {L"MS Shell Dlg", "Liberation Sans"},   {L"MS Shell Dlg 2", "Liberation Sans"},
        {L"Microsoft Sans Serif", "Liberation Sans"}, {L"Tahoma", "Liberation Sans"},
        {L"Arial", "Liberation Sans"},          {L"Segoe UI", "Liberation Sans"},
        {L"Courier New", "Liberation Mono"},    {L"Times New Roman", "Liberation Serif"},
    };
    const QString face = ToQString(faceName);
    // Case is ignored, so "TAHOMA" also finds Liberation Sans; a face not listed is passed to Qt
    // unchanged.
    for (const auto& [name, family] : families)
        if (face.compare(QString::fromWCharArray(name), Qt::CaseInsensitive) == 0)
            return QString::fromLatin1(family);
    return face;
}

QFont QtConvert::ToQFont(const Font& font)
{
    QFont result;
    result.setFamilies({FontFamily(font.faceName), QStringLiteral("DejaVu Sans")});
    // Weight 0 means unspecified and becomes Normal; other values are held to Qt's range of 1 to
    // 1000.
    result.setWeight(static_cast<QFont::Weight>(std::clamp(font.weight == 0 ? Font::Normal : font.weight, 1, 1000)));
    result.setItalic(font.italic);
    result.setUnderline(font.underline);
    result.setStrikeOut(font.strikeOut);
    const int height = font.height == 0 ? Font{}.height : font.height;
    // A negative height is the character height itself: -12 gives a pixel size of 12. Zero has
    // already been replaced by the default font's height.
    if (height < 0) {
        result.setPixelSize(-height);
    } else {
        // A cell height: shrink the characters until the whole line fits.
        result.setPixelSize(height);
        const int lineHeight = QFontMetrics(result).height();
        // Scales by the measured excess: for height 16 and a line of 19, 16 * 16 / 19 gives 13
        // pixels. The lower bound of 1 matters because Qt rejects a pixel size of 0.
        if (lineHeight > height)
            result.setPixelSize(std::max(1, height * height / lineHeight));
    }
    return result;
}

QPen QtConvert::ToQPen(const Pen& pen)
{
    static constexpr Qt::PenStyle styles[] = {Qt::SolidLine, Qt::DashLine, Qt::DotLine,
                                              Qt::DashDotLine, Qt::DashDotDotLine, Qt::NoPen};
    // The style indexes the table, so the table must follow the order of the Pen constants; a
    // value outside Solid to Null draws solid.
    const Qt::PenStyle style = pen.style >= Pen::Solid && pen.style <= Pen::Null ? styles[pen.style] : Qt::SolidLine;
    // Width 0 is Qt's cosmetic pen, one device pixel wide however the painter is scaled.
    QPen result(ToQColor(pen.color), pen.width <= 1 ? 0 : pen.width, style, Qt::FlatCap, Qt::MiterJoin);
    return result;
}

QImage QtConvert::ToQImage(const Image& image)
{
    return QImage(reinterpret_cast<const uchar*>(image.Bits()), image.GetWidth(), image.GetHeight(),
                  image.GetWidth() * 4, QImage::Format_ARGB32);
}

Image QtConvert::ToImage(const QImage& image)
{
    // Both keep a pixel as the word 0xAARRGGBB.
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    // An empty or unconvertible picture ends as a null Image, returned before its pixels are
    // touched.
    Image copy(argb.width(), argb.height());
    if (copy.IsNull())
        return copy;
    // Copied row by row because QImage may keep its rows further apart than their width, while the
    // Image's rows follow each other directly.
    for (int y = 0; y < argb.height(); ++y)
        std::memcpy(copy.Bits() + static_cast<std::size_t>(y) * static_cast<std::size_t>(argb.width()),
                    argb.constScanLine(y), static_cast<std::size_t>(argb.width()) * sizeof(std::uint32_t));
    return copy;
}

unsigned QtConvert::VirtualKey(int qtKey)
{
    // Qt's codes for letters and digits are their ASCII values, as virtual-key codes are: Key_A is
    // 0x41 in both.
    if ((qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z) || (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9))
        return static_cast<unsigned>(qtKey);
    // Both sets number the function keys consecutively, so F5 becomes VK_F1 + 4.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F12)
        return VK_F1 + static_cast<unsigned>(qtKey - Qt::Key_F1);
    switch (qtKey) {
    case Qt::Key_Backspace: return VK_BACK;
    case Qt::Key_Tab:
    case Qt::Key_Backtab: return VK_TAB; // Shift+Tab: Shift is held
    case Qt::Key_Return:
    case Qt::Key_Enter: return VK_RETURN;
    case Qt::Key_Shift: return VK_SHIFT;
    case Qt::Key_Control: return VK_CONTROL;
    case Qt::Key_Alt: return VK_MENU;
    case Qt::Key_Escape: return VK_ESCAPE;
    case Qt::Key_Space: return VK_SPACE;
    case Qt::Key_PageUp: return VK_PRIOR;
    case Qt::Key_PageDown: return VK_NEXT;
    case Qt::Key_End: return VK_END;
    case Qt::Key_Home: return VK_HOME;
    case Qt::Key_Left: return VK_LEFT;
    case Qt::Key_Up: return VK_UP;
    case Qt::Key_Right: return VK_RIGHT;
    case Qt::Key_Down: return VK_DOWN;
    case Qt::Key_Insert: return VK_INSERT;
    case Qt::Key_Delete: return VK_DELETE;
    case Qt::Key_Super_L: return VK_LWIN;
    case Qt::Key_Super_R: return VK_RWIN;
    case Qt::Key_Menu: return VK_APPS;
    default: return 0;
    }
}

unsigned QtConvert::MouseFlags(const QInputEvent& event, Qt::MouseButtons buttons)
{
    // The buttons come from the caller because QInputEvent carries only the modifiers.
    unsigned flags = 0;
    if (buttons & Qt::LeftButton)
        flags |= MK_LBUTTON;
    if (buttons & Qt::RightButton)
        flags |= MK_RBUTTON;
    if (buttons & Qt::MiddleButton)
        flags |= MK_MBUTTON;
    if (event.modifiers() & Qt::ShiftModifier)
        flags |= MK_SHIFT;
    if (event.modifiers() & Qt::ControlModifier)
        flags |= MK_CONTROL;
    return flags;
}

namespace {

// Read in both directions, first match first: keep each shape once per column so that a conversion
// there and back returns the same shape.
constexpr std::pair<CursorShape, Qt::CursorShape> kCursors[] = {
    {CursorShape::Arrow, Qt::ArrowCursor},
    {CursorShape::SizeWestEast, Qt::SizeHorCursor},
    {CursorShape::SizeNorthSouth, Qt::SizeVerCursor},
    {CursorShape::Hand, Qt::PointingHandCursor},
    {CursorShape::Cross, Qt::CrossCursor},
};

} // namespace

Qt::CursorShape QtConvert::ToQtCursor(CursorShape shape)
{
    for (const auto& [ours, qt] : kCursors)
        if (ours == shape)
            return qt;
    return Qt::ArrowCursor;
}

CursorShape QtConvert::ToCursorShape(Qt::CursorShape shape)
{
    for (const auto& [ours, qt] : kCursors)
        if (qt == shape)
            return ours;
    return CursorShape::Arrow;
}
