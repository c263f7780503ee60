#pragma once
#include "platform/util/Geometry.h"

#include <string>
#include <string_view>

class Graphics;
struct Font;

// A table cell's text as it may be shown in the cell's width: a number too
// wide for it is marked as not fitting ("###", as spreadsheets do), never
// shown with its leading digits cut, which would read as another number.
// Other texts are left as they are.
class CellText {
public:
    // Digits with the signs, separators and marks numbers are written with
    // (prices, volumes, percentages, times, dates).
    static bool IsNumber(std::wstring_view text);
    // Whether `text` may be shown whole in `width` with the graphics'
    // current font: a text, or a number no wider.
    static bool Fits(Graphics& graphics, const std::wstring& text, int width);
    // Draws `text` in `rect` (one line), or the not-fitting mark as wide as
    // the rectangle holds; false when it drew the mark.
    static bool Draw(Graphics& graphics, const std::wstring& text, CRect& rect, unsigned format);

    static constexpr int kMinRowHeight = 18;
    // A table row as high as a line of `font` needs, its digits whole.
    static int RowHeightFor(const Font& font);

private:
    // The not-fitting mark as wide as `width` holds.
    static std::wstring Mark(Graphics& graphics, int width);
};
