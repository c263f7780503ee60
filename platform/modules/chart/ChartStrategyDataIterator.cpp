/*
 * Hands out one chart's bars and window name per call, moving through the handles once; a handle
 * that fits no chart with bars is skipped.
 */
#include "platform/modules/chart/ChartStrategyDataIterator.h"

#include "platform/modules/chart/ChartWnd.h"

bool ChartStrategyDataIterator::Next(std::vector<PriceBar>& bars, std::wstring& caption)
{
    while (m_next < m_charts.size()) {
        const auto* chart = dynamic_cast<const ChartWnd*>(Wnd::FromHandle(m_charts[m_next++]));
        if (chart && !chart->GetModel().Bars().empty()) {
            bars = chart->GetModel().Bars();
            caption = chart->GetWindowName();
            return true;
        }
    }
    return false;
}
