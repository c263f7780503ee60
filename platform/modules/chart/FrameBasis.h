#pragma once
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartModel.h"
#include "platform/modules/chart/ChartPainter.h"
#include "platform/modules/chart/FrameGeometry.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <memory>
#include <span>
#include <utility>
#include <vector>

class ChartLineValues;

// What a frame works out from the model for a client rectangle before it
// draws: the layout, the bars in view gathered into pixel columns, the
// scales and the rows of all that is drawn by column. The model keeps it
// until it changes, so that a repaint of the same bars only draws.
class FrameBasis : public ChartModel::PaintCache {
public:
    FrameBasis(const CRect& client, const ChartModel& model);

    // The one the model keeps for `client`; made and kept when there is none.
    static std::shared_ptr<const FrameBasis> Of(const CRect& client, const ChartModel& model);

    int X(const ChartModel& model, std::size_t bar) const
    {
        return layout.prices.left + FloorToInt(model.XOfBar(bar, width, rightEdge));
    }
    // The leftmost column with bars (0 when none show).
    int ColumnsLeft() const { return columns.empty() ? 0 : columns.front().x; }
    // A price column's top and bottom rows: from the pane's bottom, or
    // from the base level for columns around a base.
    std::pair<int, int> ColumnRows(const ChartModel& model, double close) const
    {
        const int y = prices.Y(close);
        const int base = model.ChartType() == ectColumnBase ? prices.Y(model.BaseValue()) : layout.prices.bottom;
        return {std::min(y, base), std::max(y, base) + 1};
    }
    // The price columns' colours in `look`, worked out again only when
    // another look comes.
    std::span<const COLORREF> SpanColors(const ChartPainter::Look& look) const;
    // Where the symbols of fired alerts go: centred under the bar an alert
    // to buy fired in, over it for one to sell; marks outside the view are
    // left out. Worked out again only when other marks come: looking up
    // their bars reads bars that a frame's pixels push out of the caches.
    struct PlacedMark {
        CPoint centre;
        bool buy = true;
    };
    std::span<const PlacedMark> AlertMarkPlaces(const ChartModel& model,
                                                const std::vector<ChartPainter::Frame::AlertMark>& marks) const;

    const CRect client;
    const ChartLayout layout;
    const int width;
    const ChartModel::Range range;
    const double rightEdge;
    ValueMap prices;
    ValueMap volume;
    std::vector<Column> columns;   // the distinct columns, left to right, with their bars
    // Narrow bars, per pixel column from ColumnsLeft() on: the price run
    // and its colour, the volume's run; and the line of the line types.
    std::vector<Graphics::ColumnRun> spans;
    std::vector<ColumnColor> spanColors;
    std::vector<Graphics::ColumnRun> volumeRuns;
    std::vector<CPoint> line;
    std::vector<SeriesRows> series;   // in the model's order
    std::vector<ValueTick> priceTicks;
    std::wstring lastClose;   // as the value axis shows it
    std::wstring volumeTop;   // the volume at the pane's top
    std::vector<PlacedLabel> timeLabels;
    std::vector<int> sessionLines;   // where intraday days begin

private:
    void GatherColumns(const ChartModel& model);
    // Narrow bars: each pixel column once, from the bars that fall in it.
    void MakeColumnRuns(const ChartModel& model);
    // Once per pixel column of a line: kept inline in that loop.
    void AddLinePoints(const Column& column)
    {
        for (double value : {column.closeLow, column.closeHigh, column.close}) {
            const CPoint point{column.x, prices.Y(value)};
            if (line.empty() || line.back() != point)
                line.push_back(point);
        }
    }
    // Overlays on the price scale, the others in their own panes in turn.
    void MakeSeriesRows(const ChartModel& model);
    // Narrow bars share pixel columns: each column shows its last bar's value.
    LineRows MakeLineRows(const ChartLineValues& values, const ValueMap& map) const;
    // Lines drawn one after another, each with its series: those a later
    // one draws over whole.
    static void MarkHiddenLines(const std::vector<std::pair<LineRows*, int>>& inOrder);
    // Round values a few dozen rows apart; on a percent scale the prices
    // are labelled by their change from the first visible close.
    std::vector<ValueTick> MakeTicks(const ChartModel& model, const ValueMap& map, bool prices) const;
    void MakeLabels(const ChartModel& model);
    void MakeTimeLabels(const ChartModel& model);
    // Intraday bars: where a day begins.
    void MakeSessionLines(const ChartModel& model);

    mutable std::array<COLORREF, 3> m_colorsOf{};
    mutable std::vector<COLORREF> m_spanColors;
    mutable std::vector<ChartPainter::Frame::AlertMark> m_marksOf;
    mutable std::vector<PlacedMark> m_placedMarks;
};
