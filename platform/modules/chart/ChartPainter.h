#pragma once
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartModel.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"

#include <array>
#include <cstddef>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

class Graphics;
class IChartLineSeries;

// Draws a chart on any Graphics: the bars as candles, bars, a line or
// columns, the volume, the line series, both axes with round marks, and the
// crosshair. Only the bars in view are visited, and once the bars are
// narrower than a few pixels each pixel column is drawn once from the bars
// that fall in it, so a frame costs the same for a thousand bars or a
// million.
class ChartPainter {
public:
    // A bar's or a column's body: per cent of the room a bar has, or pixels.
    struct Body {
        bool inPercent = true;
        int width = 70;
        // The body of bars `spacing` pixels apart: at least one pixel, at
        // most the spacing.
        int Width(double spacing) const;
    };

    // What a chart is drawn with; a chart window's style gives it.
    struct Look {
        COLORREF back = RGB(255, 255, 255);
        Pen gridPen{Pen::Solid, 1, RGB(232, 234, 238)};
        COLORREF majorGrid = RGB(200, 204, 212);   // the lines at a new day
        bool horizontalGrid = true;
        bool verticalGrid = true;
        COLORREF axisText = RGB(70, 74, 82);
        COLORREF axisLine = RGB(160, 164, 172);
        Font axisFont{L"Arial", -11, Font::Normal, false, false, false};
        Font titleFont{L"Arial", -12, Font::Bold, false, false, false};
        COLORREF titleText = RGB(70, 74, 82);
        COLORREF titleUp = RGB(22, 130, 80);
        COLORREF titleDown = RGB(190, 40, 40);
        COLORREF up = RGB(22, 150, 90);
        COLORREF down = RGB(214, 52, 52);
        COLORREF frameUp = RGB(22, 150, 90);
        COLORREF frameDown = RGB(214, 52, 52);
        COLORREF line = RGB(30, 90, 200);
        int lineStyle = Pen::Solid;
        // A bar's body: per cent of the room a bar has, or pixels.
        bool bodyInPercent = true;
        int bodyWidth = 70;
        COLORREF volume = RGB(150, 170, 200);
        COLORREF openInterest = RGB(225, 120, 30);   // a future's open interest ("Styl LOP")
        COLORREF crosshair = RGB(90, 90, 90);
        COLORREF labelBack = RGB(50, 56, 66);
        COLORREF labelText = RGB(255, 255, 255);
        // The last close on the value axis, coloured by its change when set.
        bool colorLabels = true;
        COLORREF lastTextUp = RGB(255, 255, 255);
        COLORREF lastTextDown = RGB(255, 255, 255);
        COLORREF lastBackUp = RGB(22, 150, 90);
        COLORREF lastBackDown = RGB(214, 52, 52);
        // Indicators and formulas by their palette slot; readable on dark
        // and light backgrounds and apart from the candles' colours.
        static constexpr std::array<COLORREF, 6> kIndicatorColors{RGB(255, 200, 40),  RGB(80, 170, 255),
                                                                  RGB(235, 90, 235),  RGB(90, 230, 200),
                                                                  RGB(255, 130, 60),  RGB(170, 140, 255)};
        std::array<COLORREF, 6> indicators = kIndicatorColors;
        COLORREF markers = RGB(240, 160, 0);     // a selected series' points, a drawing's handles
        // The drawing symbols (FormationSymbolsContainer ids) that mark where
        // a buy and a sell alert fired.
        int buyAlertSymbol = 1;    // an arrow up
        int sellAlertSymbol = 2;   // an arrow down
        COLORREF highlight = RGB(255, 200, 0);   // the series under the mouse

        int BodyWidth(double spacing) const { return Body{bodyInPercent, bodyWidth}.Width(spacing); }
    };

    struct Frame {
        std::wstring title;                 // the instrument and interval
        std::optional<CPoint> crosshair;    // the mouse in client coordinates
        // A ruler dragged from the first point to the second.
        std::optional<std::pair<CPoint, CPoint>> ruler;
        // Line series to set apart: the one under the mouse and the selected one.
        const IChartLineSeries* highlighted = nullptr;
        const IChartLineSeries* selected = nullptr;
        // Line series drawn in a style of their own: their first line's colour.
        std::map<const IChartLineSeries*, COLORREF> lineColors;
        // Line series drawn as columns: the body their style gives them
        // (none: the look's).
        std::map<const IChartLineSeries*, Body> bodies;
        // The bar whose values follow the title; none: the title alone.
        std::optional<std::size_t> headerBar;
        // Where alerts on the instrument fired: a buy below its bar, a sell above.
        struct AlertMark {
            NDateTime time;
            bool buy = true;
            bool operator==(const AlertMark&) const = default;
        };
        std::vector<AlertMark> alertMarks;
    };

    // Panes drawn in a look of their own, by view: 0 the prices with the
    // volume, then the lower panes from the top. The rest of the chart (the
    // time axis, the records, the crosshair's lines) keeps the chart's look.
    using PaneLooks = std::map<int, Look>;

    static void Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame,
                      const Look& look, const PaneLooks& paneLooks = {});
    // The price pane's plot (below the title) and the values on its top
    // and bottom rows as painted, so what is drawn over the prices lines up.
    struct PriceScale {
        CRect area;
        double low = 0.0;
        double high = 1.0;
    };
    static PriceScale PriceScaleOf(const CRect& client, const ChartModel& model);
    // The decimals the model's prices are written with: its instrument's,
    // else as many as a scale of that span needs (at least two).
    static int PriceDecimals(const ChartModel& model, const PriceScale& scale);
    // In the default look.
    static void Paint(Graphics& graphics, const CRect& client, const ChartModel& model, const Frame& frame);
};
