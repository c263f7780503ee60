/*
 * Checks where module windows are placed in a panel's view: free cells for new windows, a cascade
 * when none is free, and saved places brought back into view. The placement functions take the
 * view's area and return client rectangles, which the tests turn into frames, since it is the
 * frames that must tile the area.
 */
#include "app/PanelWindowPlacement.h"

#include "platform/ui/WndFrame.h"

#include <gtest/gtest.h>

namespace {

CRect FrameOf(const CRect& client)
{
    return WndFrame::FrameFromClient(client);
}

TEST(PanelWindowPlacementTest, NewWindowsFillTheFreeQuartersOfThePanelInReadingOrder)
{
    const CRect area{0, 0, 800, 600};
    std::vector<CRect> taken;
    const CRect expected[] = {{0, 0, 400, 300}, {400, 0, 800, 300}, {0, 300, 400, 600}, {400, 300, 800, 600}};
    // Each placed frame is added to the taken ones, so every call sees the windows before it.
    for (const CRect& frame : expected) {
        const CRect placed = FrameOf(PanelWindowPlacement::NewWindowRect(area, taken));
        EXPECT_EQ(placed, frame);
        taken.push_back(placed);
    }
    // Every quarter taken: a cascade step from the corner no frame starts at.
    const CRect fifth = FrameOf(PanelWindowPlacement::NewWindowRect(area, taken));
    const int step = WndFrame::kCaptionHeight + WndFrame::kBorder;
    EXPECT_EQ(fifth, (CRect{step, step, step + 400, step + 300}));
}

TEST(PanelWindowPlacementTest, AWindowOfItsOwnSizeLeavesTheRoomBesideOrBelowIt)
{
    const CRect area{0, 0, 636, 630};
    const std::vector<CRect> wide{{0, 0, 560, 316}};
    // A cell is half the view, 318 by 315. To the right only 636 - 560 = 76 is left; below, 316 +
    // 315 = 631 is cut to 630.
    EXPECT_EQ(FrameOf(PanelWindowPlacement::NewWindowRect(area, wide)), (CRect{0, 316, 318, 630}))
        << "too little room to its right, a cell below it, cut at the view's edge";
    const std::vector<CRect> narrow{{0, 0, 200, 630}};
    EXPECT_EQ(FrameOf(PanelWindowPlacement::NewWindowRect(area, narrow)), (CRect{200, 0, 518, 315}));
}

TEST(PanelWindowPlacementTest, SavedPlacesArePulledIntoTheViewAndNoLargerThanIt)
{
    const CRect area{0, 0, 800, 600};
    // Frames keep their size where it fits: 400 by 300 at (700, 500) slides to (400, 300). Larger
    // ones shrink to the view, and a 10 by 10 frame grows to the smallest client size plus borders
    // and caption.
    const struct {
        CRect savedFrame;
        CRect keptFrame;
    } cases[] = {
        {{100, 100, 500, 400}, {100, 100, 500, 400}},
        {{700, 500, 1100, 800}, {400, 300, 800, 600}},
        {{-300, -50, 100, 250}, {0, 0, 400, 300}},
        {{-10, -10, 5000, 4000}, {0, 0, 800, 600}},
        {{10, 10, 20, 20}, {10, 10, 10 + WndFrame::kMinClientWidth + 2 * WndFrame::kBorder,
                            10 + WndFrame::kMinClientHeight + 2 * WndFrame::kBorder + WndFrame::kCaptionHeight}},
    };
    for (const auto& [saved, kept] : cases)
        EXPECT_EQ(FrameOf(PanelWindowPlacement::KeptInView(WndFrame::ClientFromFrame(saved), area)), kept)
            << saved.left << "," << saved.top;
}

} // namespace
