#pragma once
#include "platform/core/ChartTypes.h"
#include "platform/core/PriceBar.h"
#include "platform/ui/Graphics.h"
#include "platform/util/Geometry.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

// What the chart painter's frame is made of, shared by the frame's basis and
// its painter only: values on pixel rows, bars gathered into pixel columns
// and the rows of the lines drawn across them.

// Below this bar width the bars are drawn by pixel column.
inline constexpr double kColumnModeWidth = 3.0;

// The drawing each chart type shares: the line variants draw as a line,
// the column variants as columns.
inline EChartType FamilyOf(EChartType type)
{
    switch (type) {
    case ectPoints:
    case ectStepLine: return ectLine;
    case ectColumnBase:
    case ectColumnColored: return ectColumn;
    default: return type;
    }
}

// std::lround without the library call, which showed in the paint profile:
// the fraction of a value below 2^52 is exact, so halves round away from
// zero just the same.
inline long long RoundHalfAway(double value)
{
    if (!(std::abs(value) < 0x1p52))
        return std::llround(value);   // huge or not a number
    const auto whole = static_cast<long long>(value);
    const double fraction = value - static_cast<double>(whole);
    return whole + (fraction >= 0.5) - (fraction <= -0.5);
}

// std::floor to an int without the library's rounding sequence, for the x of
// every visible bar: exact for any x a plot can hold.
inline int FloorToInt(double value)
{
    const int whole = static_cast<int>(value);
    return whole - (value < whole);
}

// Values of one pane on its pixel rows.
struct ValueMap {
    CRect area;
    double low = 0.0;
    double high = 1.0;
    // Rows per unit of value: a multiplication a value, not a division.
    double rowsPerUnit = 0.0;

    ValueMap() = default;
    ValueMap(const CRect& area, double low, double high)
        : area(area), low(low), high(high), rowsPerUnit((area.Height() - 1) / (high - low))
    {
    }

    static ValueMap Padded(const CRect& area, double low, double high, double padding)
    {
        if (!(high > low)) {
            const double half = std::max(std::abs(high) * 0.01, 1e-6);
            low -= half;
            high += half;
        }
        const double pad = (high - low) * padding;
        return {area, low - pad, high + pad};
    }
    int Y(double value) const
    {
        return area.bottom - 1 - static_cast<int>(RoundHalfAway((value - low) * rowsPerUnit));
    }
    double Value(int y) const { return low + (area.bottom - 1 - y) * (high - low) / std::max(1, area.Height() - 1); }
};

// One pixel column's share of the bars.
struct Column {
    int x = 0;
    std::size_t lastBar = 0;
    double open = 0.0;
    double high = 0.0;
    double low = 0.0;
    double close = 0.0;
    double closeLow = 0.0;
    double closeHigh = 0.0;
    double volume = 0.0;

    // Starts with `bar`, the first in the column.
    Column(int x, std::size_t index, const PriceBar& bar)
        : x(x), lastBar(index), open(bar.open), high(bar.high), low(bar.low), close(bar.close),
          closeLow(bar.close), closeHigh(bar.close), volume(bar.volume)
    {
    }
    void Add(std::size_t index, const PriceBar& bar)
    {
        lastBar = index;
        high = std::max(high, bar.high);
        low = std::min(low, bar.low);
        close = bar.close;
        closeLow = std::min(closeLow, bar.close);
        closeHigh = std::max(closeHigh, bar.close);
        volume = std::max(volume, bar.volume);
    }
};

// Which of the look's colours a price column takes.
enum class ColumnColor : std::uint8_t { Up, Down, Line };

// The row of a line's value in each pixel column, kNoRow where it has none.
inline constexpr int kNoRow = std::numeric_limits<int>::min();

struct LineRows {
    std::vector<int> rows;
    // Values standing in neighbouring columns with no gap (a zoomed-out
    // chart): one run a column from the previous value's row, the same
    // pixels as the polyline; empty otherwise.
    int runsLeft = 0;
    std::vector<Graphics::ColumnRun> runs;
    // The series (its index) of a line drawn after this one on the same
    // rows, -1 when none: drawn plainly both, that one hides this one (an
    // average and the middle of bands over it).
    int hiddenBy = -1;
};

// A round value marked on a value axis: its row and its label.
struct ValueTick {
    int y = 0;
    std::wstring label;
};

struct SeriesRows {
    bool shown = false;   // an own pane beyond those laid out is not
    ValueMap map;
    std::vector<LineRows> lines;
    std::vector<ValueTick> ticks;   // of an own pane
};

struct PlacedLabel {
    int x = 0;
    std::wstring text;
};
