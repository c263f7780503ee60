/*
 * Supplies default versions of the batch drawing calls, reducing them to the single-shape calls a
 * surface must implement. Column runs become one-pixel-wide rectangles, which go through
 * FillSolidRects, so a surface that overrides that one speeds up both.
 */
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"

#include <algorithm>
#include <vector>

void Graphics::DrawImage(const Image& image, CPoint at, int alpha)
{
    const CRect whole{0, 0, image.GetWidth(), image.GetHeight()};
    DrawImage(image, CRect{at.x, at.y, at.x + whole.right, at.y + whole.bottom}, whole, alpha);
}

void Graphics::FillSolidRects(std::span<const CRect> rects, COLORREF color)
{
    for (const CRect& rect : rects)
        FillSolidRect(rect, color);
}

void Graphics::FillSolidRects(std::span<const CRect> rects, std::span<const COLORREF> colors)
{
    // Stops at the shorter span; rectangles without a colour are not drawn.
    for (std::size_t i = 0; i < rects.size() && i < colors.size(); ++i)
        FillSolidRect(rects[i], colors[i]);
}

void Graphics::FillColumnRuns(int left, std::span<const ColumnRun> runs, std::span<const COLORREF> colors)
{
    // One colour serves all runs; otherwise runs beyond the last colour are dropped, and no
    // colours means nothing is drawn.
    const std::size_t count = colors.size() == 1 ? runs.size() : std::min(runs.size(), colors.size());
    std::vector<CRect> rects;
    std::vector<COLORREF> rectColors;
    for (std::size_t i = 0; i < count; ++i) {
        // A skipped run still uses up its column and colour: with left 10, run 2 stays at column
        // 12 even if run 1 is empty.
        if (runs[i].top >= runs[i].bottom)
            continue;
        const int x = left + static_cast<int>(i);
        rects.push_back({x, runs[i].top, x + 1, runs[i].bottom});
        rectColors.push_back(colors[colors.size() == 1 ? 0 : i]);
    }
    FillSolidRects(rects, rectColors);
}
