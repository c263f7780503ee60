// Every text and picture the program's windows and ribbon tabs ask for is
// among its resources: the real program, started in the extended mode (which
// adds the style buttons), opens a window of every kind, shows every ribbon
// tab that comes with it and paints it, and its log has no "Brak zasobu" line.
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonSweepSupport.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/RibbonTab.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>

using namespace std::chrono_literals;

namespace {

class ResourceSweepOffscreenTest : public SimulatedProgramFixture {};

// Shows every visible tab of the ribbon in turn and paints the frame with
// it, so each tab builds its groups and loads its icons; the screenshots are
// named after `prefix` and the tab's place.
void ShowEveryTab(QtUIHost& ui, MainFrame& frame, const std::string& prefix)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* tab = ribbon.GetTab(i);
        if (!tab->IsVisible())
            continue;
        ribbon.SetCurrentTab(tab);
        ui.GetLoop().RunIdle();
        ui.ProcessEvents(50ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "sweep-" + prefix + "-" + std::to_string(i) + ".png"));
    }
}

} // namespace

TEST_F(ResourceSweepOffscreenTest, EveryWindowKindAndRibbonTabFindsItsTextsAndPictures)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinear});
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    ShowEveryTab(ui, *run.frame, "main");

    // A chart through "Wykres" and its wizard, run by keys.
    ScriptTimerWnd wizard(ui.GetLoop(), {[](Wnd&) {
                                             PostTextToFocus(L"KRW");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd&) { PostKeyToFocus(VK_RETURN); }});
    ASSERT_TRUE(wizard.Start(150));
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kNewChart);
    ASSERT_TRUE(wizard.Finished());
    ShowEveryTab(ui, *run.frame, "chart");

    // The windows of the function keys: table, orders sheet, details,
    // offers, transactions, monitor, statistics.
    const unsigned keys[] = {VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F1 + 8};
    for (const unsigned key : keys) {
        const ModuleWndBase* before = run.frame->GetActiveModuleWnd();
        run.frame->GetActivePanelView()->SetFocus();
        PostKeyToFocus(key);
        OffscreenUI::DrainPosted(ui);
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return run.frame->GetActiveModuleWnd() != before; }, 10s)) << key;
        ui.ProcessEvents(300ms);
        ShowEveryTab(ui, *run.frame, "F" + std::to_string(key - VK_F1 + 1));
    }

    // The alerts manager and the formula editor.
    for (const unsigned command : {CmdTargetGeneral::kAlertsManager, CmdTargetGeneral::kFormulaEditor}) {
        run.frame->SendMessage(WM_COMMAND, command);
        OffscreenUI::DrainPosted(ui);
        ui.ProcessEvents(300ms);
        ShowEveryTab(ui, *run.frame, std::to_string(command));
    }

    const std::vector<std::string> missing = MissingResourceLines();
    std::string all;
    for (const std::string& line : missing)
        all += line + "\n";
    EXPECT_TRUE(missing.empty()) << all;
}
