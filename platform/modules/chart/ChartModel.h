#pragma once
#include "platform/core/BarPeriod.h"
#include "platform/core/ChartTypes.h"
#include "platform/core/PriceBar.h"
#include "platform/modules/chart/ChartTimeScale.h"

#include <cstddef>
#include <memory>
#include <optional>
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
    // Live trades add bars without end on a tick chart: it keeps what the
    // narrowest bars show across a 4K plot (3840 / kMinBarWidth), and drops
    // the oldest tenth when more come.
    static constexpr std::size_t kMaxBars = 192000;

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

    void SetPeriod(const BarPeriod& period)
    {
        m_period = period;
        Changed();
    }
    const BarPeriod& Period() const { return m_period; }
    void SetChartType(EChartType type);
    EChartType ChartType() const { return m_chartType; }

    // Replaces the bars and tells every line series.
    void SetBars(std::vector<PriceBar> bars);
    const std::vector<PriceBar>& Bars() const { return m_bars; }
    // How the time axis places the bars (see ChartTimeScale); the view's
    // positions are in bar slots of that scale.
    void SetTimeScale(const ChartTimeScale& scale);
    // A bar's slot: its index on a transaction scale.
    double PositionOf(std::size_t bar) const
    {
        return m_positions.empty() ? static_cast<double>(bar) : m_positions[bar];
    }
    // The slot after the last bar.
    double EndPosition() const;
    // The last bar at or left of `position`; 0 for one left of every bar.
    std::size_t BarAtPosition(double position) const;
    // How many bars began by `time`, given that those before `from` did;
    // the bars read lie near `from` when the answer does.
    std::size_t BarsBegunBy(const NDateTime& time, std::size_t from = 0) const;
    // Some bar has a volume (indices have none).
    bool HasVolume() const { return m_hasVolume; }
    // Some bar has an open interest (futures).
    bool HasOpenInterest() const { return m_hasOpenInterest; }
    // A trade (or an index value) merged into the last bar or opening a new
    // one, with the open interest after it (0: none); false when it is older
    // than the last bar.
    bool AddTrade(const NDateTime& time, double price, double volume, double openInterest = 0.0);

    void AddLineSeries(std::shared_ptr<IChartLineSeries> series);
    // Stops drawing the series; false when it is not drawn.
    bool RemoveLineSeries(const IChartLineSeries* series);
    // Recomputes a drawn series over all bars after it changed by itself
    // (new parameters). Series change only through the model, so that what
    // a painter kept from their values is dropped.
    void RecomputeLineSeries(IChartLineSeries& series);
    const std::vector<std::shared_ptr<IChartLineSeries>>& LineSeries() const { return m_lines; }

    // The view, for a plot `width` pixels wide.
    double BarWidth() const { return m_barWidth; }
    double RightEdge() const;
    bool IsFollowingLast() const { return m_following; }
    Range VisibleRange(int width) const;
    // The x of a bar's centre from the plot's left edge, and back.
    double XOfBar(std::size_t bar, int width) const;
    // The same with RightEdge() worked out once for many bars.
    double XOfBar(std::size_t bar, int width, double rightEdge) const
    {
        return width - (rightEdge - PositionOf(bar) - 0.5) * m_barWidth;
    }
    // The slot under x, and the bar drawn there (the nearest one left of it).
    double BarAtX(double x, int width) const;
    std::size_t BarIndexAtX(double x, int width) const;
    // Moves the view by `pixels` (positive: towards older bars, as when the
    // mouse drags the chart to the right).
    void Pan(double pixels);
    // Widens (factor > 1) or narrows the bars, keeping the bar under `x` in place.
    void Zoom(double factor, double x, int width);
    // Fits the bars between the two x positions to the plot.
    void ZoomToRange(double x1, double x2, int width);
    // Whether the view differs from the default one (the fitted one counts as default).
    bool IsZoomed() const { return !m_following || (!m_fitted && m_barWidth != kDefaultBarWidth); }
    // The default width, following the last bar.
    void ResetView();
    // Every bar across a plot `width` pixels wide (within the bar widths
    // allowed), following the last bar; the view stays fitted until it is
    // zoomed, moved or set otherwise.
    void FitAllBars(int width);
    bool IsFitted() const { return m_fitted; }
    void SetBarWidth(double width);
    // The bars in view across a plot `fromWidth` pixels wide, across one
    // `toWidth` wide: wider or narrower bars, the same right edge; a fitted
    // view stays fitted.
    void ShowSameBars(int fromWidth, int toWidth);
    // Where a view away from the last bar stands, kept across restarts:
    // the time of the bar at the right edge and how many slots past that
    // bar's slot the edge lies. None while following the last bar.
    struct ScrollPlace {
        NDateTime time;
        double offset = 0.0;
    };
    std::optional<ScrollPlace> GetScrollPlace() const;
    // Puts the right edge back at the place, on the bars now loaded: at the
    // last bar not later than its time.
    void ScrollToPlace(const ScrollPlace& place);

    // Lowest low and highest high of the bars in the range and of the line
    // series drawn over them; an empty range gives 0..0.
    ValueRange PriceRange(Range range) const;
    // The same when the lowest low and highest high of the bars in `range`
    // are known.
    ValueRange PriceRange(Range range, double low, double high) const;
    ValueRange PaneRange(const IChartLineSeries& series, Range range) const;

    // The value axis of the prices: a range the user fixed (none: fitted to
    // the visible bars), widened by the top and bottom margins in percent
    // of the fitted range.
    void SetFixedPriceRange(std::optional<ValueRange> range)
    {
        m_fixedRange = range;
        Changed();
    }
    const std::optional<ValueRange>& FixedPriceRange() const { return m_fixedRange; }
    void SetVerticalMargins(unsigned topPercent, unsigned bottomPercent);
    // Percent of the plot width left empty on either side.
    void SetHorizontalMargins(unsigned leftPercent, unsigned rightPercent);
    unsigned LeftMargin() const { return m_leftMargin; }
    unsigned RightMargin() const { return m_rightMargin; }
    // The value axis shows the change from the first visible close in percent
    // (see SetPercentFromFirstBar).
    void SetPercentScale(bool on)
    {
        m_percentScale = on;
        Changed();
    }
    bool IsPercentScale() const { return m_percentScale; }
    // The percent scale's fixed beginning: it counts from the first bar's
    // close, wherever the view stands.
    void SetPercentFromFirstBar(bool on)
    {
        m_percentFromFirstBar = on;
        Changed();
    }
    bool IsPercentFromFirstBar() const { return m_percentFromFirstBar; }
    // The decimals the instrument's prices are written with (its provider's,
    // PricePrecision); negative when unknown, and the painter then takes
    // as many as the visible range needs.
    void SetPriceDecimals(int decimals)
    {
        m_priceDecimals = decimals;
        Changed();
    }
    int PriceDecimals() const { return m_priceDecimals; }
    // The base level the columns of ectColumnBase rise or fall from.
    void SetBaseValue(double value)
    {
        m_baseValue = value;
        Changed();
    }
    double BaseValue() const { return m_baseValue; }
    void SetShowTimeAxis(bool show)
    {
        m_showTimeAxis = show;
        Changed();
    }
    bool ShowsTimeAxis() const { return m_showTimeAxis; }
    // Panes the user added that hold no series yet.
    void SetEmptyPanes(int count)
    {
        m_emptyPanes = count;
        Changed();
    }
    int EmptyPanes() const { return m_emptyPanes; }
    // A records panel of the newest bars beside the plot, with its visible
    // columns (Czas, Kurs, Wolumen).
    void SetRecordsColumns(std::optional<std::vector<bool>> columns)
    {
        m_records = std::move(columns);
        Changed();
    }
    const std::optional<std::vector<bool>>& RecordsColumns() const { return m_records; }

    // What a painter worked out from the model for a frame (the bars in
    // view by pixel column, the scales, the rows of the lines), kept until
    // the model changes in any way: repainting unchanged bars (the mouse
    // moving over the chart, a window uncovered) then only draws.
    class PaintCache {
    public:
        virtual ~PaintCache() = default;
    };
    std::shared_ptr<const PaintCache> GetPaintCache() const { return m_paintCache; }
    void KeepPaintCache(std::shared_ptr<const PaintCache> cache) const { m_paintCache = std::move(cache); }

private:
    void Changed() { m_paintCache.reset(); }
    void NotifyLines(std::size_t firstChanged);
    // The slots of the bars from `first` on.
    void PlaceBars(std::size_t first);
    // Drops the `count` oldest bars; the view stays on the bars it showed.
    void DropOldest(std::size_t count);
    // Stops following the last bar and keeps the edge where a few bars stay in view.
    void SetRightEdge(double edge);

    BarPeriod m_period{EInterval(5), 1};
    EChartType m_chartType = ectCandle;
    std::vector<PriceBar> m_bars;
    ChartTimeScale m_timeScale;
    std::vector<double> m_positions;   // empty: by index
    std::vector<std::shared_ptr<IChartLineSeries>> m_lines;
    double m_barWidth = kDefaultBarWidth;
    double m_rightEdge = 0.0;   // used while not following
    bool m_following = true;
    bool m_fitted = false;
    bool m_hasVolume = false;
    bool m_hasOpenInterest = false;
    std::optional<ValueRange> m_fixedRange;
    unsigned m_topMargin = 0;
    unsigned m_bottomMargin = 0;
    unsigned m_leftMargin = 0;
    unsigned m_rightMargin = 0;
    bool m_percentScale = false;
    bool m_percentFromFirstBar = false;
    double m_baseValue = 0.0;
    int m_priceDecimals = -1;
    bool m_showTimeAxis = true;
    int m_emptyPanes = 0;
    std::optional<std::vector<bool>> m_records;
    mutable std::shared_ptr<const PaintCache> m_paintCache;
};
