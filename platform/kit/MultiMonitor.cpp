/*
 * Answers questions about the monitor under a rectangle through two replaceable functions. Without
 * a screen source the work area is used, and without a work area source a practically endless
 * rectangle.
 */
#include "platform/kit/MultiMonitor.h"

#include <limits>

namespace {

MultiMonitor::WorkAreaSource& Source()
{
    static MultiMonitor::WorkAreaSource source;
    return source;
}

MultiMonitor::ScreenSource& Screens()
{
    static MultiMonitor::ScreenSource source;
    return source;
}

} // namespace

void MultiMonitor::SetWorkAreaSource(WorkAreaSource source) { Source() = std::move(source); }

CRect MultiMonitor::GetWorkArea(const CRect& rect)
{
    if (Source())
        return Source()(rect);
    // Half the int range each way, so that the width, far - (-far), still fits an int.
    constexpr int far = std::numeric_limits<int>::max() / 2;
    return {-far, -far, far, far};
}

void MultiMonitor::SetScreenSource(ScreenSource source) { Screens() = std::move(source); }

CRect MultiMonitor::GetScreenRect(const CRect& rect)
{
    return Screens() ? Screens()(rect) : GetWorkArea(rect);
}
