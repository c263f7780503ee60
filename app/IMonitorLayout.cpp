#include "app/IMonitorLayout.h"

#include <algorithm>

CRect IMonitorLayout::MoveAndClipRect(const CRect& rect, const CRect& workArea)
{
    // Worked out in 64 bits: a rectangle read from a file may span the whole
    // int range, and its width would overflow.
    using Wide = long long;
    const Wide areaWidth = std::max<Wide>(Wide{workArea.right} - workArea.left, 0);
    const Wide areaHeight = std::max<Wide>(Wide{workArea.bottom} - workArea.top, 0);
    const Wide width = std::clamp<Wide>(Wide{rect.right} - rect.left, 0, areaWidth);
    const Wide height = std::clamp<Wide>(Wide{rect.bottom} - rect.top, 0, areaHeight);
    const Wide left = std::clamp<Wide>(rect.left, workArea.left, workArea.left + areaWidth - width);
    const Wide top = std::clamp<Wide>(rect.top, workArea.top, workArea.top + areaHeight - height);
    return {static_cast<int>(left), static_cast<int>(top), static_cast<int>(left + width),
            static_cast<int>(top + height)};
}
