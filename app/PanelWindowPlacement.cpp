#include "app/PanelWindowPlacement.h"

#include "platform/ui/WndFrame.h"

#include <algorithm>

namespace {

bool Intersect(const CRect& a, const CRect& b)
{
    return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}

CRect Sized(CPoint topLeft, CSize size)
{
    return {topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
}

} // namespace

CRect PanelWindowPlacement::NewWindowRect(const CRect& area, const std::vector<CRect>& taken)
{
    constexpr int kCells = 2;
    const CSize cell{area.Width() / kCells, area.Height() / kCells};
    for (int row = 0; row < kCells; ++row) {
        for (int column = 0; column < kCells; ++column) {
            const CRect frame = Sized({area.left + column * cell.cx, area.top + row * cell.cy}, cell);
            const bool free = std::none_of(taken.begin(), taken.end(),
                                           [&frame](const CRect& other) { return Intersect(frame, other); });
            if (free)
                return KeptInView(WndFrame::ClientFromFrame(frame), area);
        }
    }
    // Every cell is covered: cascade, each step a caption lower and further
    // right, starting over where the frame would leave the view.
    constexpr int kStep = WndFrame::kCaptionHeight + WndFrame::kBorder;
    const int steps = std::max(1, std::min((area.Width() - cell.cx) / kStep, (area.Height() - cell.cy) / kStep) + 1);
    for (int step = 0; step < steps; ++step) {
        const CPoint corner{area.left + step * kStep, area.top + step * kStep};
        const bool used = std::any_of(taken.begin(), taken.end(), [&corner](const CRect& other) {
            return other.left == corner.x && other.top == corner.y;
        });
        if (!used)
            return KeptInView(WndFrame::ClientFromFrame(Sized(corner, cell)), area);
    }
    return KeptInView(WndFrame::ClientFromFrame(Sized({area.left, area.top}, cell)), area);
}

CRect PanelWindowPlacement::KeptInView(const CRect& saved, const CRect& area)
{
    const CRect wanted = WndFrame::FrameFromClient(saved);
    const int minWidth = WndFrame::kMinClientWidth + 2 * WndFrame::kBorder;
    const int minHeight = WndFrame::kMinClientHeight + 2 * WndFrame::kBorder + WndFrame::kCaptionHeight;
    const int width = std::clamp(wanted.Width(), std::min(minWidth, area.Width()), std::max(area.Width(), 1));
    const int height = std::clamp(wanted.Height(), std::min(minHeight, area.Height()), std::max(area.Height(), 1));
    const int left = std::clamp(wanted.left, area.left, std::max(area.left, area.right - width));
    const int top = std::clamp(wanted.top, area.top, std::max(area.top, area.bottom - height));
    return WndFrame::ClientFromFrame(Sized({left, top}, {width, height}));
}
