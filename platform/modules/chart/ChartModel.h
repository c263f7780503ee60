#pragma once
#include "platform/core/BarPeriod.h"
#include "platform/core/ChartTypes.h"
#include "platform/core/PriceBar.h"

#include <cstddef>
#include <memory>
#include <vector>

class IChartLineSeries;

// What one chart shows: its bars in their period, how it draws them, the
// line series computed over them, and which bars are in view. The view is a
// bar width in pixels and the position of the plot's right edge in bars;
// while it follows the last bar, new bars keep the right edge at the end.
// UI thread only.
class ChartModel {
public:
    static constexpr double kDefaultBarWidth = 7.0;
    static constexpr double kMinBarWidth = 0.02;
    static constexpr double kMaxBarWidth = 80.0;
    // Empty bars kept right of the last one while following it.
    static constexpr double kRightMargin = 3.0;

    struct Range {
        std::size_t first = 0;
        std::size_t last = 0;   // one past the last visible bar
        bool IsEmpty() const { return first >= last; }
    };
    struct ValueRange {
        double low = 0.0;
        double high = 0.0;
    };

    ChartModel();

    void SetPeriod(const BarPeriod& period) { m_period = period; }
    const BarPeriod& Period() const { return m_period; }
    void SetChartType(EChartType type);
    EChartType ChartType() const { return m_chartType; }

    // Replaces the bars and tells every line series.
    void SetBars(std::vector<PriceBar> bars);
    const std::vector<PriceBar>& Bars() const { return m_bars; }
    // Some bar has a volume (indices have none).
    bool HasVolume() const { return m_hasVolume; }
    // A trade (or an index value) merged into the last bar or opening a new
    // one; false when it is older than the last bar.
    bool AddTrade(const NDateTime& time, double price, double volume);

    void AddLineSeries(std::shared_ptr<IChartLineSeries> series);
    const std::vector<std::shared_ptr<IChartLineSeries>>& LineSeries() const { return m_lines; }

    // The view, for a plot `width` pixels wide.
    double BarWidth() const { return m_barWidth; }
    double RightEdge() const;
    bool IsFollowingLast() const { return m_following; }
    Range VisibleRange(int width) const;
    // The x of a bar's centre from the plot's left edge, and back.
    double XOfBar(std::size_t bar, int width) const;
    double BarAtX(double x, int width) const;
    // Moves the view by `pixels` (positive: towards older bars, as when the
    // mouse drags the chart to the right).
    void Pan(double pixels);
    // Widens (factor > 1) or narrows the bars, keeping the bar under `x` in place.
    void Zoom(double factor, double x, int width);
    // The default width, following the last bar.
    void ResetView();
    void SetBarWidth(double width);

    // Lowest low and highest high of the bars in the range and of the line
    // series drawn over them; an empty range gives 0..0.
    ValueRange PriceRange(Range range) const;
    double MaxVolume(Range range) const;
    ValueRange PaneRange(const IChartLineSeries& series, Range range) const;

private:
    void NotifyLines(std::size_t firstChanged);

    BarPeriod m_period{EInterval(5), 1};
    EChartType m_chartType = ectCandle;
    std::vector<PriceBar> m_bars;
    std::vector<std::shared_ptr<IChartLineSeries>> m_lines;
    double m_barWidth = kDefaultBarWidth;
    double m_rightEdge = 0.0;   // used while not following
    bool m_following = true;
    bool m_hasVolume = false;
};
