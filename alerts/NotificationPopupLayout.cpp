/*
 * Works out popup positions by integer arithmetic and keeps no state. The rectangle from
 * TaskBarRect goes into Anchor, and the anchor into the other methods. These read the stacking
 * direction from the anchor's y alone, so callers must pass it unchanged, with the same work area.
 */
#include "alerts/NotificationPopupLayout.h"

#include <algorithm>

std::optional<CRect> NotificationPopupLayout::TaskBarRect(const CRect& screen, const CRect& work)
{
    // The edges are tried in the order bottom, top, left, right; when several differ, the first
    // one wins.
    if (work.bottom < screen.bottom)
        return CRect{screen.left, work.bottom, screen.right, screen.bottom};
    if (work.top > screen.top)
        return CRect{screen.left, screen.top, screen.right, work.top};
    if (work.left > screen.left)
        return CRect{screen.left, screen.top, work.left, screen.bottom};
    if (work.right < screen.right)
        return CRect{work.right, screen.top, screen.right, screen.bottom};
    return std::nullopt;
}

CPoint NotificationPopupLayout::Anchor(const std::optional<CRect>& taskBar, const CRect& work)
{
    CPoint anchor{work.right, work.bottom};
    if (taskBar) {
        const int midX = (work.left + work.right) / 2;
        const int midY = (work.top + work.bottom) / 2;
        // A bar on the right matches none of the three tests and keeps the bottom right corner.
        if (midY < taskBar->top)
            anchor = {work.right, work.bottom};
        else if (midX > taskBar->right)
            anchor = {work.left + kWidth, work.bottom};
        else if (midY > taskBar->bottom)
            anchor = {work.right, work.top + kHeight};
    }
    // With the task bar on the left the columns would stand beyond the
    // work area's left edge: they move right until the buy column fits.
    anchor.x = std::max(anchor.x, work.left + kWidth + kBuyShift);
    // With a left bar 60 wide, x rises from 191 to 358, and the buy column's left edge lands
    // exactly on 60.
    return anchor;
}

bool NotificationPopupLayout::StacksDown(CPoint anchor, const CRect& work)
{
    // The second test settles a work area exactly one popup high, where both anchors coincide: it
    // stacks upwards.
    return anchor.y == work.top + kHeight && anchor.y != work.bottom;
}

int NotificationPopupLayout::SlotsPerColumn(CPoint anchor, const CRect& work)
{
    // Where the first popup comes to rest, and the room beyond it.
    const int restingTop = anchor.y - kStepPixels * kSlideSteps;
    const int room = StacksDown(anchor, work) ? work.bottom - kHeight - restingTop : restingTop - work.top;
    // With a work area from 0 to 1040 and the bar below, the first popup rests at 1040 - 190 =
    // 850; 850 / 196 gives 4 more, so 5 slots. The result is at least 1, even without room.
    return std::max(0, room) / (kHeight + kStackGap) + 1;
}

CPoint NotificationPopupLayout::Place(CPoint anchor, const CRect& work, int side, int slot, int stepsDone)
{
    // In that same area, slot 1 after ten steps has its top at 1040 - 196 - 190 = 654.
    const int stack = slot * (kHeight + kStackGap) * (StacksDown(anchor, work) ? 1 : -1);
    const int left = anchor.x - kWidth - (side == 1 ? kBuyShift : kSellShift);
    return {left, anchor.y + stack - kStepPixels * stepsDone};
}
