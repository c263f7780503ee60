#pragma once
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/FrameBasis.h"
#include "platform/modules/chart/FrameGeometry.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

class IChartLineSeries;
class Image;

// Draws one frame of a chart from what its basis worked out.
class FramePainter {
public:
    FramePainter(Graphics& graphics, const CRect& client, const ChartModel& model, const ChartPainter::Look& look,
                 const ChartPainter::PaneLooks& paneLooks);
    void Paint(const ChartPainter::Frame& frame);

private:
    int X(std::size_t bar) const { return m_basis->X(m_model, bar); }
    COLORREF BarColor(double open, double close) const { return close >= open ? m_look.up : m_look.down; }
    COLORREF ColumnColor(double open, double close) const
    {
        return m_model.ChartType() == ectColumnColored ? BarColor(open, close) : m_look.line;
    }
    int PriceDecimals() const { return ChartPainter::PriceDecimals(m_model, {{}, m_prices.low, m_prices.high}); }

    // The look of a view (0 the prices, then the lower panes from the top).
    const ChartPainter::Look& LookOf(int view) const;
    // The panes with a look of their own on their background, value axis
    // included.
    void PaintPaneBackgrounds();
    // Grid lines across `area` at the ticks.
    void PaintValueGrid(const CRect& area, const std::vector<ValueTick>& ticks, const ChartPainter::Look& look);
    // The ticks' values on the value axis; a label that `keepClear` would
    // cover is left out.
    void PaintValueLabels(const std::vector<ValueTick>& ticks, const ChartPainter::Look& look,
                          const CRect& keepClear = {});
    // The newest bars first, one row each, in the visible columns.
    void PaintRecords();
    // The vertical grid: a line at each time label, and where a day begins.
    void PaintTimeGrid();
    void PaintTimeLabels();
    // Intraday bars: a line in the major grid colour where a day begins.
    void PaintSessionLines(int top, int bottom, const ChartPainter::Look& look);
    void PaintAxisLines();
    // The last close on the value axis, by its change from the close before.
    void PaintLastValue();
    // Where that tag goes; empty when it is not drawn.
    CRect LastValueTag() const;
    std::vector<CRect> AllLowerPanes() const;
    // Narrow bars: each pixel column once, from the bars that fall in it.
    void PaintColumns();
    // A solid line with a point in every pixel column (a zoomed-out chart)
    // is drawn as one vertical run a column, from the previous point's row:
    // the same pixels as the polyline, without stroking thousands of segments.
    void DrawLine(const std::vector<CPoint>& points, const Pen& pen);
    // False, drawing nothing, when the points skip a column or go back.
    bool FillDenseLine(const std::vector<CPoint>& points, COLORREF color);
    void PaintBars();
    // Columns as the price pass left them, else one per bar.
    void PaintVolume();
    // One point per pixel column of each line of a series, drawn as the
    // series' type says; `map` is its pane's (columns rise from its zero).
    void PaintLine(const IChartLineSeries& series, const SeriesRows& rows, const ValueMap& map);
    // Narrow bars share pixel columns: each column shows its last bar's value.
    void PaintLine(const IChartLineSeries& series, std::size_t line, const LineRows& rows, const ValueMap& map);
    // A series drawn as columns from the pane's zero (its bottom when zero
    // lies below), each in the rise or fall colour for ectColumnColored.
    void PaintSeriesColumns(const std::vector<CPoint>& points, const ValueMap& map, const IChartLineSeries& series,
                            COLORREF color);
    // A column series' body in pixels: its own, else the look's.
    int ColumnBody(const IChartLineSeries& series) const;
    // Highlighted or selected: drawn with more than its plain line.
    bool IsSetApart(const IChartLineSeries& series) const
    {
        return m_frame && (m_frame->highlighted == &series || m_frame->selected == &series);
    }
    // Small squares along a selected line, a few dozen pixels apart.
    void PaintMarkers(const std::vector<CPoint>& points);
    // Indicators and formulas take their colours from the look's palette.
    COLORREF LineColor(const IChartLineSeries& series, std::size_t line) const;
    void PaintOverlays();
    void PaintPanes();
    void PaintTitle(const ChartPainter::Frame& frame);
    // The bar's open, high, low and close in `area` after the title, the
    // close and its change in the rise or fall colour.
    void PaintHeaderValues(std::size_t index, CRect area);
    // The alert symbols at the bars where alerts fired.
    void PaintAlertMarks();
    // The symbol picture of the id, else of `fallback`; null when neither exists.
    static const Image* AlertSymbol(int id, int fallback);
    // The bars and the change in percent between the two points.
    void PaintRuler(CPoint from, CPoint to);
    void PaintCrosshair(CPoint point);

    Graphics& g;
    const ChartPainter::Frame* m_frame = nullptr;
    CRect m_client;
    const ChartModel& m_model;
    const ChartPainter::Look& m_look;
    const ChartPainter::PaneLooks& m_paneLooks;
    // The look of the pane whose lines are being drawn.
    const ChartPainter::Look* m_lineLook = nullptr;
    const std::shared_ptr<const FrameBasis> m_basis;
    const ChartLayout& m_layout;
    const int m_width;
    const ChartModel::Range m_range;
    const ValueMap& m_prices;
    const ValueMap& m_volume;
    const std::vector<Column>& m_columns;
};
