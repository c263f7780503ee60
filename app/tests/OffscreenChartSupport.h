#pragma once
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/MainFrame.h"
#include "app/tests/OffscreenTestSupport.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/DialogTestSupport.h"

#include <string>

// A chart of `ticker` opened through "Wykres" with the wizard run by keys:
// the instrument typed, then the parameters it offers taken as they are,
// `type` (candles unless told) of `interval` over the last sessions on a
// `scale` time axis. Null when none opens.
inline ChartWnd* OpenChartThroughWykres(QtUIHost& ui, MainFrame& frame, const std::wstring& ticker,
                                        EInterval interval = EInterval(5), ETimeAxisType scale = etatLinear,
                                        EChartType type = ectCandle)
{
    BLChooseAssetChartParams::SetLastChosenState({interval, 1, ChooseChartParamsRules::IdRadioSessions, type, scale});
    ScriptTimerWnd script(ui.GetLoop(), {[ticker](Wnd&) {
                                             PostTextToFocus(ticker);
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd&) { PostKeyToFocus(VK_RETURN); }});
    if (!script.Start(150))
        return nullptr;
    frame.SendMessage(WM_COMMAND, 32990);
    if (!script.Finished())
        return nullptr;
    ChartWnd* chart = nullptr;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase* window) { chart = dynamic_cast<ChartWnd*>(window); });
    return chart;
}
