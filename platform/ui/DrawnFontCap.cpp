#include "platform/ui/DrawnFontCap.h"

#include <algorithm>
#include <cstdlib>

int DrawnFontCap::ForPane(int height, int rows)
{
    const int row = height / std::max(rows, 1);
    // The largest character height h whose row, h * 3 / 2 in integers
    // (CellText::RowHeightFor), is no higher than `row`.
    return std::max(kMinPixels, (2 * row + 1) / 3);
}

Font DrawnFontCap::Capped(Font font, int cap)
{
    if (cap > 0 && std::abs(font.height) > cap)
        font.height = font.height < 0 ? -cap : cap;
    return font;
}

int DrawnFontCap::Largest(int largest, const std::function<bool(int cap)>& fits)
{
    if (largest <= kMinPixels || fits(largest))
        return std::max(largest, kMinPixels);
    // fits(high) is false; low fits, or nothing larger than it is tried.
    int low = kMinPixels;
    int high = largest;
    while (high - low > 1) {
        const int middle = low + (high - low) / 2;
        (fits(middle) ? low : high) = middle;
    }
    return low;
}
