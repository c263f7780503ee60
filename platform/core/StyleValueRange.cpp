/*
 * Checks plain numbers against fixed limits: a single value outside them is refused, while a pen
 * or a font comes back usable with its fields pulled into range.
 */
#include "platform/core/StyleValueRange.h"

#include <algorithm>

std::optional<int> StyleValueRange::Colour(int value)
{
    constexpr int kMaxColour = 0xFFFFFF;
    return value >= 0 && value <= kMaxColour ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> StyleValueRange::Choice(int value, int count)
{
    return value >= 0 && value < count ? std::optional<int>(value) : std::nullopt;
}

std::optional<int> StyleValueRange::LineType(int value)
{
    return value >= Pen::Solid && value <= Pen::DashDotDot ? std::optional<int>(value) : std::nullopt;
}

Pen StyleValueRange::CheckedPen(Pen pen)
{
    pen.width = std::clamp(pen.width, 0, kMaxPenWidth);
    if (pen.style < Pen::Solid || pen.style > Pen::Null)
        pen.style = Pen::Solid;
    pen.color &= 0xFFFFFF;
    return pen;
}

Font StyleValueRange::CheckedFont(Font font)
{
    // A height of 0 passes unchanged. Otherwise the sign is kept and only the size is clamped:
    // -100 becomes -72 and 3 becomes 6.
    if (font.height != 0) {
        const int pixels = std::clamp(font.height < 0 ? -font.height : font.height, kMinFontPixels, kMaxFontPixels);
        font.height = font.height < 0 ? -pixels : pixels;
    }
    font.weight = std::clamp(font.weight, 100, 900);
    return font;
}
