/*
 * Turns one fixed table of candles into either a candle drawing or a line through the closes. Both
 * take their pixels from Middle and Y, so in the same area the line passes through the candles'
 * closes. Nothing is kept between calls.
 */
#include "platform/modules/chart/ChartStylePreview.h"

#include "platform/ui/Graphics.h"

#include <algorithm>
#include <array>

namespace {

// Open, close, low and high of each candle, in eighths of the height from the top.
struct Candle {
    int open, close, low, high;
};
constexpr std::array<Candle, 6> kCandles{{{6, 4, 7, 3}, {4, 5, 6, 3}, {5, 3, 6, 2}, {3, 4, 5, 2}, {4, 2, 5, 1}, {2, 3, 4, 1}}};

int Step(const CRect& area) { return area.Width() / static_cast<int>(kCandles.size()); }
// Whole-pixel steps: a width of 100 gives a step of 16 and middles at 8, 24 and so on, with 4
// pixels left over at the right.
int Middle(const CRect& area, std::size_t i) { return area.left + Step(area) * static_cast<int>(i) + Step(area) / 2; }
int Y(const CRect& area, int eighths) { return area.top + area.Height() * eighths / 8; }

} // namespace

void ChartStylePreview::DrawCandles(Graphics& graphics, const CRect& area, const ChartPainter::Look& look)
{
    const int body = look.BodyWidth(Step(area));
    for (std::size_t i = 0; i < kCandles.size(); ++i) {
        const Candle& candle = kCandles[i];
        // Eighths count downwards, so a smaller close is a higher price: open 6 and close 4 is a
        // rising candle.
        const bool rising = candle.close < candle.open;
        const int middle = Middle(area, i);
        const COLORREF frame = rising ? look.frameUp : look.frameDown;
        // The wick goes first, so that the body covers its middle part.
        graphics.DrawLine({middle, Y(area, candle.high)}, {middle, Y(area, candle.low)}, Pen{Pen::Solid, 1, frame});
        const int left = middle - body / 2;
        const CRect box{left, Y(area, std::min(candle.open, candle.close)), left + std::max(body, 1),
                        Y(area, std::max(candle.open, candle.close))};
        graphics.FillSolidRect(box, frame);
        // The inside is inset by one pixel on each side, so a box of one or two pixels has no room
        // for it and stays in the frame colour.
        if (box.Width() > 2)
            graphics.FillSolidRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1},
                                   rising ? look.up : look.down);
    }
}

void ChartStylePreview::DrawCloseLine(Graphics& graphics, const CRect& area, const Pen& pen)
{
    std::array<CPoint, kCandles.size()> closes;
    for (std::size_t i = 0; i < kCandles.size(); ++i)
        closes[i] = {Middle(area, i), Y(area, kCandles[i].close)};
    graphics.DrawPolyline(closes, pen);
}
