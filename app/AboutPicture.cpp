/*
 * Paints the About picture in layers from back to front: sky, quote line, candles, names and
 * border. The coordinates are fixed numbers fitted to a picture of 400 by 200, so a change of
 * kSize means adjusting them too. Paint saves the drawing state before the layers and restores it
 * after them, so the helpers set fonts, colours and modes without putting them back.
 */
#include "app/AboutPicture.h"

#include "platform/ui/Graphics.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {

constexpr COLORREF kSkyTop = RGB(240, 245, 252);
constexpr COLORREF kSkyBottom = RGB(196, 214, 238);
constexpr COLORREF kNavy = RGB(24, 40, 72);
constexpr COLORREF kAccent = RGB(232, 120, 24);
constexpr COLORREF kLine = RGB(40, 96, 176);
constexpr COLORREF kRise = RGB(34, 139, 84);
constexpr COLORREF kFall = RGB(200, 56, 48);
constexpr COLORREF kBorder = RGB(90, 110, 140);

// A day's candle: open, close, low and high as heights above the chart's floor.
struct Candle {
    int open;
    int close;
    int low;
    int high;
};

void PaintQuoteLine(Graphics& graphics, const CRect& client)
{
    const std::array<CPoint, 12> line = {{{0, 176}, {34, 168}, {68, 172}, {102, 156}, {136, 160}, {170, 142},
                                          {204, 150}, {238, 132}, {272, 138}, {306, 118}, {340, 124}, {400, 104}}};
    std::vector<CPoint> area(line.begin(), line.end());
    // The line ends at the right edge, so going on to the bottom right and then the bottom left
    // corner closes the area beneath it without crossing. The line itself is drawn after the fill
    // to stay on top.
    area.push_back({client.right, client.bottom});
    area.push_back({0, client.bottom});
    graphics.FillPolygon(area, kLine, 48);
    graphics.DrawPolyline(line, Pen{Pen::Solid, 2, kLine});
}

void PaintCandles(Graphics& graphics)
{
    // Heights are subtracted from the floor because y grows downwards. The first candle has its
    // wick from 188 - 58 = 130 to 188 - 34 = 154 and its body from 136 to 148.
    constexpr int floor = 188;
    constexpr std::array<Candle, 6> candles = {{{40, 52, 34, 58}, {52, 48, 44, 60}, {48, 62, 46, 66},
                                                {62, 70, 58, 76}, {70, 64, 60, 74}, {64, 80, 62, 84}}};
    int left = 262;
    for (const Candle& candle : candles) {
        const COLORREF colour = candle.close >= candle.open ? kRise : kFall;
        const int centre = left + 4;
        graphics.DrawLine({centre, floor - candle.high}, {centre, floor - candle.low}, Pen{Pen::Solid, 1, colour});
        const int top = floor - std::max(candle.open, candle.close);
        const int bottom = floor - std::min(candle.open, candle.close);
        // The body is at least 2 high, so a day whose open equals its close still shows.
        graphics.FillSolidRect({left, top, left + 9, std::max(bottom, top + 2)}, colour);
        left += 20;
    }
}

void PaintName(Graphics& graphics)
{
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetFont(Font{L"Arial", -38, Font::Bold});
    graphics.SetTextColor(kNavy);
    CRect name{20, 16, 380, 62};
    graphics.DrawText(L"Valmoro 4", name, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
    graphics.SetFont(Font{L"Arial", -20, Font::Bold});
    graphics.SetTextColor(kAccent);
    CRect edition{20, 64, 150, 90};
    graphics.DrawText(L"ORBIS", edition, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
}

} // namespace

void AboutPicture::Paint(Graphics& graphics)
{
    const CRect client{0, 0, kSize.cx, kSize.cy};
    graphics.Save();
    graphics.FillGradient(client, kSkyTop, kSkyBottom, Graphics::Gradient::Vertical);
    PaintQuoteLine(graphics, client);
    PaintCandles(graphics);
    PaintName(graphics);
    // Drawn last, so that no fill covers the border.
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, kBorder});
    graphics.Restore();
}
