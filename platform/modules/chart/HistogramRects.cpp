#include "platform/modules/chart/HistogramRects.h"

#include <algorithm>
#include <limits>

std::vector<CRect> HistogramRects(std::span<const HistogramColumn> columns, int bottom)
{
    // Open bands, each taller than the one below it: a band runs from its
    // top down to the next band's top (or the bottom), from its left edge on.
    struct Band {
        int top;
        int left;
    };
    std::vector<Band> open;
    std::vector<CRect> rects;
    // Ends at `x` what rises above `top`; answers where a band at `top` starts.
    const auto closeAbove = [&](int x, int top) {
        int left = x;
        while (!open.empty() && open.back().top < top) {
            const Band closed = open.back();
            open.pop_back();
            const int below = open.empty() ? bottom : open.back().top;
            rects.push_back({closed.left, closed.top, x, std::min(below, top)});
            left = closed.left;
        }
        return left;
    };
    int next = std::numeric_limits<int>::min();
    for (const HistogramColumn& column : columns) {
        if (column.x != next)
            closeAbove(next, bottom);
        const int top = std::min(column.top, bottom);
        const int left = closeAbove(column.x, top);
        if (top < bottom && (open.empty() || open.back().top > top))
            open.push_back({top, left});
        next = column.x + 1;
    }
    closeAbove(next, bottom);
    return rects;
}
