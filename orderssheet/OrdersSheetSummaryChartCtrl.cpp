/*
 * Sets up a chart control for values from -1 to 1 and renews its tooltip after data changes.
 * RefreshToolTipSoon starts a timer, and its handler imitates a mouse move at the cursor's
 * position.
 */
#include "orderssheet/OrdersSheetSummaryChartCtrl.h"

#include "orderssheet/OSSummaryStyle.h"
#include "platform/ui/InputState.h"
#include "platform/ui/WindowMessages.h"

void OrdersSheetSummaryChartCtrl::ApplyColors()
{
    constexpr COLORREF kDarkViolet = RGB(148, 0, 211);
    SetColors({SummaryStyleColor(m_settings, OSSummaryColor::ChartBkg, RGB(255, 255, 255)),
               SummaryStyleColor(m_settings, OSSummaryColor::WindowFrame, kDarkViolet),
               SummaryStyleColor(m_settings, OSSummaryColor::ChartGrid, kDarkViolet)});
}

void OrdersSheetSummaryChartCtrl::ApplyLayout()
{
    ApplyColors();
    SetAxesVisible(false);
    SetValueRange(-1.0, 1.0);
}

int OrdersSheetSummaryChartCtrl::OnCreate()
{
    // A failed base creation is passed on before tooltips are enabled on a missing window.
    if (ChartCtrl::OnCreate() == -1)
        return -1;
    EnableToolTips(true);
    return 0;
}

void OrdersSheetSummaryChartCtrl::OnTimer(unsigned id)
{
    if (id != kToolTipTimer) {
        ChartCtrl::OnTimer(id);
        return;
    }
    // Window timers repeat until killed, so this makes the refresh happen once per request.
    KillTimer(kToolTipTimer);
    CPoint cursor = InputState::GetCursorPos();
    ScreenToClient(cursor);
    // Only a mouse resting on the chart has a tooltip of it to follow.
    if (GetClientRect().PtInRect(cursor))
        SendMessage(WM_MOUSEMOVE, 0, MakeLParam(cursor.x, cursor.y));
}
