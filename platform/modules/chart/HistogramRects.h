#pragma once
#include "platform/util/Geometry.h"

#include <span>
#include <vector>

// One-pixel columns standing on a common bottom row, as few wide
// rectangles covering the same pixels once each. Qt fills a rectangle row
// by row, so a narrow column costs a call per row while a wide rectangle
// costs the same per row: the chart's volume draws this way.
struct HistogramColumn {
    int x = 0;
    int top = 0;   // the column covers rows top .. bottom - 1
};

// `columns` left to right; missing x values are gaps.
std::vector<CRect> HistogramRects(std::span<const HistogramColumn> columns, int bottom);
