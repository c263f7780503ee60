#include "platform/modules/chart/ChartPainter.h"

#include "platform/ui/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

// Counts the drawing calls of a frame.
class CountingGraphics : public Graphics {
public:
    void FillSolidRect(const CRect&, COLORREF) override { ++fills; }
    void FillAlphaRect(const CRect&, COLORREF, int) override {}
    void FillGradient(const CRect&, COLORREF, COLORREF, Gradient) override {}
    void DrawRectangle(const CRect&, const Pen&) override {}
    void DrawLine(CPoint, CPoint, const Pen&) override { ++lines; }
    void DrawPolyline(std::span<const CPoint> points, const Pen&) override { polylinePoints += points.size(); }
    void FillPolygon(std::span<const CPoint>, COLORREF, int) override {}
    int DrawText(const std::wstring& text, CRect&, unsigned) override
    {
        texts.push_back(text);
        return 12;
    }
    CSize GetTextExtent(const std::wstring& text) override { return {static_cast<int>(text.size()) * 6, 12}; }
    void DrawImage(const Image&, const CRect&, const CRect&, int) override {}
    void SetFont(const Font&) override {}
    Font GetFont() const override { return {}; }
    void SetTextColor(COLORREF) override {}
    void SetBkColor(COLORREF) override {}
    void SetBkMode(BkMode) override {}
    void IntersectClipRect(const CRect&) override {}
    CRect GetClipBox() const override { return {}; }
    void Save() override {}
    void Restore() override {}

    int fills = 0;
    int lines = 0;
    std::size_t polylinePoints = 0;
    std::vector<std::wstring> texts;
};

ChartModel Minutes(int count, EChartType type)
{
    std::vector<PriceBar> bars;
    double price = 100.0;
    for (int i = 0; i < count; ++i) {
        const double next = price + std::sin(i * 0.01);
        bars.push_back({NDateTime(2026, 1, 5, 9, 0).AddMilliseconds(i * 60'000LL), price, std::max(price, next) + 0.2,
                        std::min(price, next) - 0.2, next, 100.0 + i % 7});
        price = next;
    }
    ChartModel model;
    model.SetPeriod(BarPeriod(EInterval(3), 1));
    model.SetChartType(type);
    model.SetBars(std::move(bars));
    return model;
}

}   // namespace

TEST(ChartPainterTest, ZoomedOutFramesDrawEachPixelColumnOnce)
{
    const CRect client{0, 0, 1000, 600};
    const int plot = client.Width() - ChartLayout::kValueAxisWidth;
    for (EChartType type : {ectCandle, ectBar, ectLine, ectColumn}) {
        ChartModel model = Minutes(100'000, type);
        model.SetBarWidth(ChartModel::kMinBarWidth);   // 100,000 bars fit in about 2,000 pixels
        CountingGraphics graphics;
        ChartPainter::Paint(graphics, client, model, {L"TEST", CPoint{400, 200}});
        // A price and a volume fill per column (a line: up to three runs a
        // column); the lines are the grid, axes and crosshair.
        EXPECT_LE(graphics.lines, 60) << type;
        EXPECT_LE(graphics.fills, (type == ectLine ? 4 : 2) * plot + 10) << type;
        EXPECT_LE(graphics.polylinePoints, static_cast<std::size_t>(3 * plot)) << type;
        EXPECT_GT(graphics.fills + static_cast<int>(graphics.polylinePoints), plot) << type;
    }
}

// The values of the bar under the crosshair are the inspector window's,
// not the chart's.
TEST(ChartPainterTest, WideBarsAreDrawnOneByOneAndTheBarUnderTheCrosshairIsNotWritten)
{
    ChartModel model = Minutes(50, ectCandle);
    CountingGraphics graphics;
    const CRect client{0, 0, 800, 500};
    ChartPainter::Paint(graphics, client, model, {L"TEST", CPoint{300, 100}});
    // A wick and a body for each of the 50 bars, and a volume column.
    EXPECT_GE(graphics.lines, 50);
    EXPECT_GE(graphics.fills, 100);
    const auto has = [&](const std::wstring& text) {
        return std::ranges::any_of(graphics.texts, [&](const std::wstring& t) { return t.find(text) != std::wstring::npos; });
    };
    EXPECT_TRUE(has(L"TEST"));
    EXPECT_FALSE(has(L"2026-01-05 09:"));
    EXPECT_FALSE(has(L"  O "));
}

TEST(ChartPainterTest, AChartWithoutBarsDrawsItsTitleAndAxesOnly)
{
    ChartModel model;
    CountingGraphics graphics;
    ChartPainter::Paint(graphics, {0, 0, 600, 400}, model, {L"PUSTY", CPoint{100, 100}});
    EXPECT_EQ(graphics.texts, std::vector<std::wstring>{L"PUSTY"});
    EXPECT_EQ(graphics.polylinePoints, 0u);
    ChartPainter::Paint(graphics, {0, 0, 0, 0}, model, {L"", std::nullopt});
}
