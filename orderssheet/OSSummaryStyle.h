#pragma once
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/core/StyleBase.h"

// The sheet style's colours of the summary panes and the summary chart.
struct OSSummaryColor {
    static constexpr int ChartBuyRealVal = 8;
    static constexpr int ChartSellRealVal = 9;
    static constexpr int ChartBuyTotalVal = 10;
    static constexpr int ChartSellTotalVal = 11;
    static constexpr int PanelBkg = 12;
    static constexpr int WindowBkg = 13;
    static constexpr int WindowFrame = 14;
    static constexpr int WindowText = 15;
    static constexpr int WindowSellVal = 16;
    static constexpr int WindowBuyVal = 17;
    static constexpr int ChartBkg = 18;
    static constexpr int ChartGrid = 19;
};

// A colour of the sheet style that the summary panes and the summary chart
// paint with, or `fallback` while the sheet has no settings or no style.
inline COLORREF SummaryStyleColor(const OrdersSheetSettings* settings, int parameter, COLORREF fallback)
{
    const auto style = settings ? settings->GetStyleOrDefault() : nullptr;
    return style ? static_cast<COLORREF>(style->GetValue(parameter)) : fallback;
}
