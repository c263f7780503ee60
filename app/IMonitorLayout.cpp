#include "app/IMonitorLayout.h"

#include <algorithm>

CRect IMonitorLayout::MoveAndClipRect(const CRect& rect, const CRect& workArea)
{
    const int width = std::min(rect.Width(), workArea.Width());
    const int height = std::min(rect.Height(), workArea.Height());
    const int left = std::clamp(rect.left, workArea.left, workArea.right - width);
    const int top = std::clamp(rect.top, workArea.top, workArea.bottom - height);
    return {left, top, left + width, top + height};
}
