#include "app/PanelWindowPlacement.h"

#include "platform/ui/WndFrame.h"

#include <algorithm>

namespace {

CRect Sized(CPoint topLeft, CSize size)
{
    return {topLeft.x, topLeft.y, topLeft.x + size.cx, topLeft.y + size.cy};
}

// The smallest frame: the least client area sizing leaves, framed.
constexpr CSize kMinFrame{WndFrame::kMinClientWidth + 2 * WndFrame::kBorder,
                          WndFrame::kMinClientHeight + 2 * WndFrame::kBorder + WndFrame::kCaptionHeight};

} // namespace

CRect PanelWindowPlacement::NewWindowRect(const CRect& area, const std::vector<CRect>& taken)
{
    constexpr int kCells = 2;
    const CSize cell{area.Width() / kCells, area.Height() / kCells};
    // Corners to try: the view's, and beside and below every frame shown,
    // top rows first; each place takes a cell, less where the view ends.
    std::vector<int> lefts{area.left};
    std::vector<int> tops{area.top};
    for (const CRect& frame : taken) {
        lefts.push_back(frame.right);
        tops.push_back(frame.bottom);
    }
    std::sort(lefts.begin(), lefts.end());
    std::sort(tops.begin(), tops.end());
    for (const int top : tops) {
        for (const int left : lefts) {
            const CRect frame{left, top, std::min(left + cell.cx, area.right), std::min(top + cell.cy, area.bottom)};
            if (left < area.left || top < area.top || frame.Width() < kMinFrame.cx || frame.Height() < kMinFrame.cy)
                continue;
            const bool free = std::none_of(taken.begin(), taken.end(),
                                           [&frame](const CRect& other) { return frame.Meets(other); });
            if (free)
                return KeptInView(WndFrame::ClientFromFrame(frame), area);
        }
    }
    // No room beside the others: cascade, each step a caption lower and
    // further right, starting over where the frame would leave the view.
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
    const int width = std::clamp(wanted.Width(), std::min(kMinFrame.cx, area.Width()), std::max(area.Width(), 1));
    const int height = std::clamp(wanted.Height(), std::min(kMinFrame.cy, area.Height()), std::max(area.Height(), 1));
    const int left = std::clamp(wanted.left, area.left, std::max(area.left, area.right - width));
    const int top = std::clamp(wanted.top, area.top, std::max(area.top, area.bottom - height));
    return WndFrame::ClientFromFrame(Sized({left, top}, {width, height}));
}
