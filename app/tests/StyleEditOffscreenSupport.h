#pragma once
// What the style-edit offscreen tests share: a program folder with the
// simulated provider and the styles, the mode's handler and target, and a
// candle chart of KRW opened through the chart wizard.
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/MainFrame.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/StyleEditModeHandler.h"

#include <memory>

class StyleEditOffscreenFixture : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

inline StyleEditModeHandler& Handler() { return StyleEditModeHandler::Instance(); }

inline std::shared_ptr<StyleEditCmdTarget> Target()
{
    return std::dynamic_pointer_cast<StyleEditCmdTarget>(Handler().GetCommandTarget());
}

inline ChartWnd* OnlyChart()
{
    ChartWnd* found = nullptr;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase* chart) { found = dynamic_cast<ChartWnd*>(chart); });
    return found;
}

inline bool OpenChart(QtUIHost& ui, MainFrame& frame)
{
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinear});
    ScriptTimerWnd script(ui.GetLoop(), {[](Wnd&) {
                                             PostTextToFocus(L"KRW");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd&) { PostKeyToFocus(VK_RETURN); }});
    if (!script.Start(150))
        return false;
    frame.SendMessage(WM_COMMAND, 32990);
    return script.Finished() && OnlyChart();
}
