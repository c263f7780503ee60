/*
 * Places the tab page below the tab row and paints the area under that row white before the base
 * control draws.
 */
#include "sessionstatistics/SessionStatisticsTabCtrl.h"

#include "platform/ui/Graphics.h"

#include <algorithm>

CRect SessionStatisticsTabCtrl::GetPageRect() const
{
    if (GetCurSel() < 0)
        return {};
    const CRect client = GetClientRect();
    CRect page{client.left + kPageMargin, client.top + kTabHeight + kPageMargin, client.right - kPageMargin,
               client.bottom - kPageMargin};
    // With left at 0, a client 3 pixels wide gives left 2 and right 1; right is raised to 2, so
    // the page is empty, not inverted.
    page.right = std::max(page.left, page.right);
    page.bottom = std::max(page.top, page.bottom);
    return page;
}

void SessionStatisticsTabCtrl::OnPaint(Graphics& dc)
{
    const CRect client = GetClientRect();
    dc.FillSolidRect({client.left, client.top + kTabHeight, client.right, client.bottom}, RGB(255, 255, 255));
    TabCtrl::OnPaint(dc);
}
