#include "platform/modules/chart/ChartPainter.h"

#include "platform/modules/chart/IChartLineSeries.h"
#include "platform/ui/Graphics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <optional>
#include <sstream>

namespace {

// A frame with its title, the mouse, and the series to set apart; the rest empty.
ChartPainter::Frame Titled(std::wstring title, std::optional<CPoint> crosshair = std::nullopt,
                           const IChartLineSeries* highlighted = nullptr,
                           const IChartLineSeries* selected = nullptr)
{
    ChartPainter::Frame frame;
    frame.title = std::move(title);
    frame.crosshair = crosshair;
    frame.highlighted = highlighted;
    frame.selected = selected;
    return frame;
}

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

// Writes down every drawing call of a frame with its arguments.
class RecordingGraphics : public Graphics {
public:
    void FillSolidRect(const CRect& r, COLORREF color) override { Rect(L"fill", r) << color << L'\n'; }
    void FillAlphaRect(const CRect& r, COLORREF color, int alpha) override { Rect(L"alpha", r) << color << L' ' << alpha << L'\n'; }
    void FillGradient(const CRect& r, COLORREF, COLORREF, Gradient) override { Rect(L"gradient", r) << L'\n'; }
    void DrawRectangle(const CRect& r, const Pen& pen) override { Rect(L"frame", r) << pen.color << L'\n'; }
    void DrawLine(CPoint from, CPoint to, const Pen& pen) override
    {
        log << L"line " << from.x << L' ' << from.y << L' ' << to.x << L' ' << to.y << L' ' << pen.style << L' ' << pen.color << L'\n';
    }
    void DrawPolyline(std::span<const CPoint> points, const Pen& pen) override
    {
        log << L"polyline " << pen.width << L' ' << pen.color;
        for (const CPoint& point : points)
            log << L' ' << point.x << L',' << point.y;
        log << L'\n';
    }
    void FillPolygon(std::span<const CPoint> points, COLORREF color, int) override { log << L"polygon " << points.size() << L' ' << color << L'\n'; }
    int DrawText(const std::wstring& text, CRect& r, unsigned format) override
    {
        Rect(L"text", r) << format << L' ' << text << L'\n';
        return 12;
    }
    CSize GetTextExtent(const std::wstring& text) override { return {static_cast<int>(text.size()) * 6, 12}; }
    void DrawImage(const Image&, const CRect& r, const CRect&, int) override { Rect(L"image", r) << L'\n'; }
    void SetFont(const Font& font) override { log << L"font " << font.height << L'\n'; }
    Font GetFont() const override { return {}; }
    void SetTextColor(COLORREF color) override { log << L"color " << color << L'\n'; }
    void SetBkColor(COLORREF) override {}
    void SetBkMode(BkMode) override {}
    void IntersectClipRect(const CRect& r) override { Rect(L"clip", r) << L'\n'; }
    CRect GetClipBox() const override { return {}; }
    void Save() override { log << L"save\n"; }
    void Restore() override { log << L"restore\n"; }

    std::wostringstream log;

private:
    std::wostringstream& Rect(const wchar_t* what, const CRect& r)
    {
        log << what << L' ' << r.left << L' ' << r.top << L' ' << r.right << L' ' << r.bottom << L' ';
        return log;
    }
};

// A moving average whose period the test changes behind the model's back.
class AverageSeries : public IChartLineSeries {
public:
    std::wstring GetName() const override { return L"AVG"; }
    COLORREF GetColor() const override { return color; }
    bool HasOwnPane() const override { return false; }
    void OnBarsChanged(std::span<const PriceBar> bars, std::size_t) override
    {
        m_values.assign(bars.size(), std::nan(""));
        double sum = 0.0;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            sum += bars[i].close - (i >= period ? bars[i - period].close : 0.0);
            if (i + 1 >= period)
                m_values[i] = sum / static_cast<double>(period);
        }
    }
    double ValueAt(std::size_t bar) const override { return bar < m_values.size() ? m_values[bar] : std::nan(""); }
    std::span<const double> LineValues(std::size_t) const override { return m_values; }

    std::size_t period = 5;
    COLORREF color = RGB(0, 0, 255);

private:
    std::vector<double> m_values;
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
        ChartPainter::Paint(graphics, client, model, Titled(L"TEST", CPoint{400, 200}));
        // A price and a volume fill per column (a line: up to three runs a
        // column); the lines are the grid, axes and crosshair.
        EXPECT_LE(graphics.lines, 60) << type;
        EXPECT_LE(graphics.fills, (type == ectLine ? 4 : 2) * plot + 10) << type;
        EXPECT_LE(graphics.polylinePoints, static_cast<std::size_t>(3 * plot)) << type;
        EXPECT_GT(graphics.fills + static_cast<int>(graphics.polylinePoints), plot) << type;
    }
}

// The model keeps what a frame worked out from it until it changes: every
// change, a repaint included, draws what a first frame of the changed model
// draws.
TEST(ChartPainterTest, AFrameAfterAnyChangeOfTheModelIsDrawnAsAFirstFrameOfIt)
{
    for (const double barWidth : {0.05, 0.7, 9.0}) {
        ChartModel model = Minutes(3000, ectCandle);
        auto average = std::make_shared<AverageSeries>();
        model.AddLineSeries(average);
        model.SetBarWidth(barWidth);
        const CRect client{0, 0, 900, 500};
        const ChartPainter::Frame frame = Titled(L"TEST", CPoint{300, 100});
        const auto draw = [&](const ChartModel& drawn) {
            RecordingGraphics graphics;
            ChartPainter::Paint(graphics, client, drawn, frame);
            return graphics.log.str();
        };
        const NDateTime last = model.Bars().back().time;
        const double top = std::ranges::max(model.Bars(), {}, &PriceBar::high).high;
        const std::vector<std::pair<const char*, std::function<void()>>> changes{
            {"nothing", [] {}},
            {"a trade above every bar", [&] { model.AddTrade(last, top * 1.1, 5.0); }},
            {"a new bar", [&] { model.AddTrade(last.AddMilliseconds(60'000), 90.0, 5.0); }},
            {"zoom", [&] { model.Zoom(1.5, 700.0, 834); }},
            {"pan", [&] { model.Pan(40.0); }},
            {"bar width", [&] { model.SetBarWidth(barWidth * 2.0); }},
            {"chart type", [&] { model.SetChartType(ectColumnColored); }},
            {"margins", [&] { model.SetVerticalMargins(10, 20); }},
            {"fixed range", [&] { model.SetFixedPriceRange(ChartModel::ValueRange{80.0, 120.0}); }},
            {"percent scale", [&] { model.SetPercentScale(true); }},
            {"no time axis", [&] { model.SetShowTimeAxis(false); }},
            {"empty pane", [&] { model.SetEmptyPanes(1); }},
            {"series recomputed", [&] { average->period = 40; model.RecomputeLineSeries(*average); }},
            {"series removed", [&] { model.RemoveLineSeries(average.get()); }},
            {"bars replaced", [&] { model.SetBars(Minutes(200, ectLine).Bars()); }},
        };
        std::wstring before = draw(model);
        for (const auto& [name, change] : changes) {
            change();
            const std::wstring drawn = draw(model);
            model.KeepPaintCache(nullptr);
            EXPECT_EQ(drawn, draw(model)) << name << " at " << barWidth;
            EXPECT_EQ(std::string(name) == "nothing", drawn == before) << name << " at " << barWidth;
            before = drawn;
        }
    }
}

// A later series drawing a line on the same rows hides the earlier one's
// line, which is then left out, unless either is drawn with more than its
// line.
TEST(ChartPainterTest, ALineThatALaterSeriesDrawsOverWholeIsLeftOutUnlessEitherIsSetApart)
{
    for (const double barWidth : {0.05, 9.0}) {
        ChartModel model = Minutes(3000, ectCandle);
        auto earlier = std::make_shared<AverageSeries>();
        auto later = std::make_shared<AverageSeries>();
        earlier->color = RGB(1, 2, 3);
        later->color = RGB(4, 5, 6);
        model.AddLineSeries(earlier);
        model.AddLineSeries(later);
        model.SetBarWidth(barWidth);
        const auto drawn = [&](const ChartPainter::Frame& frame, COLORREF color) {
            RecordingGraphics graphics;
            ChartPainter::Paint(graphics, {0, 0, 900, 500}, model, frame);
            return graphics.log.str().find(L' ' + std::to_wstring(color)) != std::wstring::npos;
        };
        EXPECT_FALSE(drawn(Titled(L"TEST"), earlier->color)) << barWidth;
        EXPECT_TRUE(drawn(Titled(L"TEST"), later->color)) << barWidth;
        EXPECT_TRUE(drawn(Titled(L"TEST", std::nullopt, earlier.get()), earlier->color)) << barWidth;
        EXPECT_TRUE(drawn(Titled(L"TEST", std::nullopt, nullptr, earlier.get()), earlier->color)) << barWidth;
        EXPECT_TRUE(drawn(Titled(L"TEST", std::nullopt, later.get()), earlier->color)) << barWidth;
        EXPECT_TRUE(drawn(Titled(L"TEST", std::nullopt, nullptr, later.get()), earlier->color)) << barWidth;
        later->period = 6;
        model.RecomputeLineSeries(*later);
        EXPECT_TRUE(drawn(Titled(L"TEST"), earlier->color)) << barWidth;
    }
}

// The values of the bar under the crosshair are the inspector window's,
// not the chart's.
TEST(ChartPainterTest, WideBarsAreDrawnOneByOneAndTheBarUnderTheCrosshairIsNotWritten)
{
    ChartModel model = Minutes(50, ectCandle);
    CountingGraphics graphics;
    const CRect client{0, 0, 800, 500};
    ChartPainter::Paint(graphics, client, model, Titled(L"TEST", CPoint{300, 100}));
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
    ChartPainter::Paint(graphics, {0, 0, 600, 400}, model, Titled(L"PUSTY", CPoint{100, 100}));
    EXPECT_EQ(graphics.texts, std::vector<std::wstring>{L"PUSTY"});
    EXPECT_EQ(graphics.polylinePoints, 0u);
    ChartPainter::Paint(graphics, {0, 0, 0, 0}, model, Titled(L""));
}

// The percent scale counts from the first visible close; with its beginning
// fixed, from the first bar's, which differs only while older bars are out
// of view.
TEST(ChartPainterTest, AFixedBeginningCountsThePercentScaleFromTheFirstBar)
{
    ChartModel model = Minutes(3000, ectCandle);
    model.SetPercentScale(true);
    const auto draw = [&] {
        RecordingGraphics graphics;
        ChartPainter::Paint(graphics, {0, 0, 900, 500}, model, Titled(L"TEST"));
        return graphics.log.str();
    };
    for (const double barWidth : {9.0, 0.05}) {
        model.SetBarWidth(barWidth);
        model.SetPercentFromFirstBar(false);
        const std::wstring fromVisible = draw();
        model.SetPercentFromFirstBar(true);
        EXPECT_EQ(draw() == fromVisible, barWidth < 1.0) << barWidth;
    }
}

// The header shows the bar's values after the title, its close and change
// in the look's rise colour when it closed at or above the close before,
// else in the fall colour; without a bar, the title alone.
TEST(ChartPainterTest, TheHeaderWritesTheBarsCloseInTheRiseOrFallColour)
{
    // Rising for the first 314 minutes, then falling.
    ChartModel model = Minutes(400, ectCandle);
    ChartPainter::Look look;
    look.titleText = RGB(9, 9, 9);
    look.titleUp = RGB(1, 200, 2);
    look.titleDown = RGB(200, 3, 4);
    const auto& bars = model.Bars();
    std::optional<std::size_t> rising;
    std::optional<std::size_t> falling;
    for (std::size_t i = 1; i < bars.size(); ++i)
        (bars[i].close >= bars[i - 1].close ? rising : falling) = i;
    ASSERT_TRUE(rising && falling);
    // The colour set before each text of the header, by the text's start.
    const auto coloursOf = [&](std::optional<std::size_t> bar) {
        RecordingGraphics graphics;
        ChartPainter::Frame frame = Titled(L"TEST");
        frame.headerBar = bar;
        ChartPainter::Paint(graphics, {0, 0, 900, 500}, model, frame, look);
        std::map<std::wstring, std::wstring> colours;
        std::wstring colour;
        std::wistringstream lines(graphics.log.str());
        for (std::wstring line; std::getline(lines, line);) {
            if (line.starts_with(L"color "))
                colour = line.substr(6);
            if (!line.starts_with(L"text "))
                continue;
            // "text left top right bottom format TEXT"
            std::size_t at = 0;
            for (int field = 0; field < 6 && at != std::wstring::npos; ++field)
                at = line.find(L' ', at + 1);
            const std::wstring text = at == std::wstring::npos ? L"" : line.substr(at + 1);
            if (text.starts_with(L"O ") || text.starts_with(L"Z "))
                colours[text.substr(0, 2)] = colour;
            else if (text.ends_with(L"%"))
                colours[text.substr(0, 1)] = colour;
        }
        return colours;
    };
    const std::wstring up = std::to_wstring(look.titleUp);
    const std::wstring down = std::to_wstring(look.titleDown);
    const auto rises = coloursOf(rising);
    EXPECT_EQ(rises.at(L"O "), std::to_wstring(look.titleText));
    EXPECT_EQ(rises.at(L"Z "), up);
    EXPECT_EQ(rises.at(L"+"), up);
    const auto falls = coloursOf(falling);
    EXPECT_EQ(falls.at(L"Z "), down);
    EXPECT_EQ(falls.at(L"-"), down);
    EXPECT_TRUE(coloursOf(std::nullopt).empty());
}

// Alerts that fired mark their bar: a buy's symbol below its low, a sell's
// above its high; a symbol the library lacks draws the side's arrow, and a
// mark from before the first bar draws nothing.
TEST(ChartPainterTest, FiredAlertsAreMarkedAtTheirBarsBuyBelowAndSellAbove)
{
    ChartModel model = Minutes(60, ectCandle);
    const auto& bars = model.Bars();
    ChartPainter::Look look;
    look.buyAlertSymbol = 0;
    ChartPainter::Frame frame = Titled(L"TEST");
    // Within the bar's minute, not at its start.
    frame.alertMarks = {{bars[40].time.AddMilliseconds(30'000), true},
                        {bars[40].time, false},
                        {bars[0].time.AddMilliseconds(-60'000), true}};
    RecordingGraphics graphics;
    ChartPainter::Paint(graphics, {0, 0, 900, 500}, model, frame, look);
    std::vector<CRect> images;
    std::wistringstream lines(graphics.log.str());
    for (std::wstring line; std::getline(lines, line);) {
        CRect r;
        std::wstring what;
        std::wistringstream words(line);
        if (words >> what >> r.left >> r.top >> r.right >> r.bottom && what == L"image")
            images.push_back(r);
    }
    ASSERT_EQ(images.size(), 2u);
    const CRect& buy = images[0];
    const CRect& sell = images[1];
    EXPECT_EQ(buy.left, sell.left) << "the same bar";
    EXPECT_GT(buy.top, sell.bottom) << "the buy below the bar, the sell above it";
    const auto scale = ChartPainter::PriceScaleOf({0, 0, 900, 500}, model);
    const auto yOf = [&](double value) {
        return scale.area.top + (scale.high - value) / (scale.high - scale.low) * scale.area.Height();
    };
    EXPECT_GT(buy.top, yOf(bars[40].low));
    EXPECT_LT(sell.bottom, yOf(bars[40].high));
}

// The places of the marks are kept between frames of the same bars: a frame
// with other marks, in order and out of it, far apart and on the last bar,
// marks its own bars.
TEST(ChartPainterTest, AnotherFrameOfTheSameBarsMarksItsOwnAlerts)
{
    ChartModel model = Minutes(60, ectCandle);
    const auto& bars = model.Bars();
    const auto markedLefts = [&](std::vector<ChartPainter::Frame::AlertMark> marks) {
        ChartPainter::Frame frame = Titled(L"TEST");
        frame.alertMarks = std::move(marks);
        RecordingGraphics graphics;
        ChartPainter::Paint(graphics, {0, 0, 900, 500}, model, frame);
        std::vector<int> lefts;
        std::wistringstream lines(graphics.log.str());
        for (std::wstring line; std::getline(lines, line);) {
            std::wstring what;
            int left = 0;
            std::wistringstream words(line);
            if (words >> what >> left && what == L"image")
                lefts.push_back(left);
        }
        return lefts;
    };
    const auto first = markedLefts({{bars[10].time, true}});
    ASSERT_EQ(first.size(), 1u);
    const auto second = markedLefts({{bars[2].time, true}, {bars[50].time, false}, {bars[59].time, true},
                                     {bars[10].time, false}});
    ASSERT_EQ(second.size(), 4u);
    EXPECT_LT(second[0], second[3]);
    EXPECT_EQ(second[3], first[0]);
    EXPECT_LT(second[3], second[1]);
    EXPECT_LT(second[1], second[2]);
}

TEST(ChartPainterTest, TheLastPriceTagHidesNoValueAxisLabel)
{
    // Text rectangles as drawn; the axis labels and the tag start at the same x.
    class TextPlaces : public CountingGraphics {
    public:
        int DrawText(const std::wstring& text, CRect& r, unsigned format) override
        {
            places.push_back(r);
            return CountingGraphics::DrawText(text, r, format);
        }
        std::vector<CRect> places;
    };
    // The last close lies on a round value, where the axis has a label.
    for (const double last : {100.0, 100.05, 99.9}) {
        std::vector<PriceBar> bars;
        for (int i = 0; i < 40; ++i) {
            const double close = i + 1 == 40 ? last : 95.0 + (i % 11);
            bars.push_back({NDateTime(2026, 1, 5, 9, 0).AddMilliseconds(i * 60'000LL), close, close + 0.2,
                            close - 0.2, close, 100.0});
        }
        ChartModel model;
        model.SetPeriod(BarPeriod(EInterval(3), 1));
        model.SetChartType(ectCandle);
        model.SetBars(std::move(bars));
        TextPlaces graphics;
        ChartPainter::Paint(graphics, {0, 0, 800, 500}, model, Titled(L"TEST"));
        // The tag reaches the right edge of the axis, the labels stop short of it.
        const int right = std::ranges::max(graphics.places, {}, &CRect::right).right;
        const auto tag = std::ranges::find_if(graphics.places, [&](const CRect& r) { return r.right == right; });
        ASSERT_NE(tag, graphics.places.end());
        int labels = 0;
        for (const CRect& r : graphics.places) {
            if (&r == &*tag || r.left != tag->left)
                continue;
            ++labels;
            EXPECT_FALSE(r.top < tag->bottom && tag->top < r.bottom) << last << ": a label at " << r.top;
        }
        EXPECT_GE(labels, 3) << last;
    }
}
