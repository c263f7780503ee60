#pragma once
// What the style-edit offscreen tests share: a program folder with the
// simulated provider and the styles, the mode's handler and target, and a
// candle chart of KRW opened through the chart wizard.
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/ChartClickSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/kit/CommandBar.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlNotify.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "styles/StyleEditCmdHelper.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/StyleEditModeHandler.h"

#include <memory>

using StyleEditOffscreenFixture = SimulatedProgramFixture;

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

// The ribbon gallery of the command, or the list its combo drops down.
inline ControlGallery* RibbonListOf(MainFrame& frame, unsigned id)
{
    if (ControlGallery* gallery = frame.GetFrameBars().GetRibbonsFactory()->FindGallery(id))
        return gallery;
    const auto combos = StyleEditCmdHelper::FindCommandCombos(id);
    return combos.empty() ? nullptr : StyleEditCmdHelper::ListOf(*combos.front());
}

// What the list sends the frame with the item at `index` highlighted.
inline void SendListNotice(MainFrame& frame, ControlGallery& list, unsigned id, int code, int index)
{
    list.SetSelectedItem(index);
    ControlNotifyHeader header;
    header.idFrom = id;
    header.code = code;
    header.control = &list;
    frame.SendMessage(WM_NOTIFY, id, reinterpret_cast<LParam>(&header));
}
