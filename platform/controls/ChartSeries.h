#pragma once
#include "platform/ui/Color.h"

#include <string>
#include <vector>

// One point of a chart series: its argument (the category it stands in),
// its value and the tooltip shown over it.
struct ChartPoint {
    std::wstring argument;
    double value = 0.0;
    std::wstring tooltip;
};

// A series of a ChartCtrl: range bars from 0 to each value, or a line
// through the values. Points stand in the categories in their order.
struct ChartSeries {
    enum class Kind { RangeBar, Line };

    Kind kind = Kind::RangeBar;
    COLORREF color = RGB(0, 0, 0);
    // Of a category's width.
    double barWidth = 0.7;
    // Bars of several series side by side in a category, else over each other.
    bool sideBySide = false;
    bool markersVisible = true;
    std::vector<ChartPoint> points;
};
