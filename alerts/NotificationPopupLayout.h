#pragma once
#include "platform/util/Geometry.h"

#include <optional>

// Where alert popups stand and how they slide: the anchor beside the task
// bar, the ten slide steps, the columns of buy and sell popups, and the
// stacking of a side's popups away from the task bar.
class NotificationPopupLayout {
public:
    static constexpr int kWidth = 131;
    static constexpr int kHeight = 192;
    static constexpr int kSlideSteps = 10;
    static constexpr int kSlideDurationMs = 260;
    static constexpr int kStepMs = kSlideDurationMs / kSlideSteps;
    static constexpr int kStepPixels = kHeight / kSlideSteps;
    // Sell popups stand this far in from the anchor, buy popups one popup
    // width plus 36 further.
    static constexpr int kSellShift = 20;
    static constexpr int kBuyShift = kWidth + 36;
    static constexpr int kStackGap = 4;

    // The task bar: what the screen has beyond the work area; nothing when
    // the work area is the whole screen.
    static std::optional<CRect> TaskBarRect(const CRect& screen, const CRect& workArea);
    // The right edge and top of a popup before it slides up: just below the
    // work area's bottom, or one popup height below its top with the task
    // bar above. Both columns stay inside the work area.
    static CPoint Anchor(const std::optional<CRect>& taskBar, const CRect& workArea);
    // Whether popups stack downwards (the task bar is above).
    static bool StacksDown(CPoint anchor, const CRect& workArea);
    // How many popups of one side fit between the anchor and the far edge.
    static int SlotsPerColumn(CPoint anchor, const CRect& workArea);
    // The window's top-left corner for its side (1 buy, 0 sell), its place in
    // the side's stack and the slide steps done (0 to 10).
    static CPoint Place(CPoint anchor, const CRect& workArea, int side, int slot, int stepsDone);
};
