// What a new user sees at start: the ribbon with its enabled states from
// the first paint on, and the provider's status dot with its tooltip.
#include "app/GlobalSettingsV4Plura.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "platform/core/Settings.h"
#include "platform/kit/Control.h"
#include "platform/kit/Controls.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/qt/QtTestInput.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "ribbon/NotifyStatusBarPane.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroStatusBar.h"

#include <gtest/gtest.h>


#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Starts the real program under Qt offscreen and checks what its main window shows. The fixture
// links the simulated provider and the style folder before each test body, so both are in place
// when the body calls run.Start() with m_options. One test records the selected tab's enabled
// states before the event loop runs and compares them once the provider's pane has a place. The
// other writes its settings file before starting the program, because it checks the tab position
// straight after the start.
class StartScreenOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        // This override replaces the base's SetUp, so the base version runs only because it is
        // called here.
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

// Flattens the tab by group, then by control, so two results compare position by position: with
// groups of 2 and 3 controls, entry 2 is the second group's first control. A control added or
// removed in between also makes the results unequal.
std::vector<bool> EnabledStates(const RibbonTab& tab)
{
    std::vector<bool> states;
    for (int g = 0; g < tab.GetGroupCount(); ++g) {
        const Controls& controls = tab.GetGroup(g)->GetControls();
        for (int c = 0; c < controls.GetCount(); ++c)
            states.push_back(controls.GetAt(c)->GetEnabled());
    }
    return states;
}

// Runs Qt's loop until `done` holds; false after 10 s.
template <typename Predicate>
bool PumpUntil(QtUIHost& ui, Predicate done)
{
    const auto giveUp = std::chrono::steady_clock::now() + 10s;
    // The condition is tested before the deadline, so one that holds already returns without
    // pumping, and one met during the last slice still counts.
    while (!done()) {
        if (std::chrono::steady_clock::now() > giveUp)
            return false;
        ui.ProcessEvents(20ms);
    }
    return true;
}

// Finds the first pane of this type by its runtime class; null when the bar has none.
const NotifyStatusBarPane* ProviderPane(const ValmoroStatusBar& bar)
{
    for (int i = 0; i < bar.GetPaneCount(); ++i)
        if (const auto* pane = dynamic_cast<const NotifyStatusBarPane*>(bar.GetPane(i)))
            return pane;
    return nullptr;
}

} // namespace

TEST_F(StartScreenOffscreenTest, TheFirstPaintShowsTheEnabledStatesAndTheProviderPaneHasItsTooltip)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // Declared after `offscreen`, so it is destroyed first, while the host it was given still
    // exists.
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    MainFrame& frame = *run.frame;
    // Before Qt's loop has run once: what the first paint shows.
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "start-first-paint.png"));
    ValmoroRibbonBar* ribbon = frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    ASSERT_TRUE(ribbon && ribbon->GetSelectedTab());
    const std::vector<bool> atFirstPaint = EnabledStates(*ribbon->GetSelectedTab());
    // At least one control must be disabled; otherwise a ribbon with everything enabled would pass
    // the later comparison too.
    EXPECT_NE(std::count(atFirstPaint.begin(), atFirstPaint.end(), false), 0) << "commands without a handler";

    // The simulated provider reports its state within its first second.
    ValmoroStatusBar* bar = frame.GetFrameBars().GetStatusBar();
    ASSERT_TRUE(bar);
    const NotifyStatusBarPane* pane = ProviderPane(*bar);
    ASSERT_TRUE(pane);
    // The tooltip point below is computed from this rectangle, so it must have an area first.
    ASSERT_TRUE(PumpUntil(ui, [&] { return !bar->GetPaneRect(pane).IsRectEmpty(); }));
    EXPECT_EQ(EnabledStates(*ribbon->GetSelectedTab()), atFirstPaint);

    const CRect rect = bar->GetPaneRect(pane);
    const std::wstring tip = QtTestInput::ToolTipAt(
        *bar, CPoint{rect.left + rect.Width() / 2, rect.top + rect.Height() / 2});
    // Searching backwards from position 0 can match only at the start, so this is a prefix test;
    // the text after the colon is left open.
    EXPECT_EQ(tip.rfind(L"Ortelan OnLine – symulacja rynku: ", 0), 0u) << TextHelper::ToUtf8(tip);
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(QtTestInput::SaveToolTipScreenshot(OffscreenUI::OutputFolder() / "start-provider-tooltip.png"));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(frame, "start-after-first-second.png"));
}

// The screen tabs stand where the user put them last ("PulpitTab"), from
// the start on.
TEST_F(StartScreenOffscreenTest, TheScreenTabsStandWhereTheSettingsSay)
{
    Settings globals;
    globals[L"PulpitTab"] = 2;
    const std::wstring path = GeneralSettingsGroupManagerBase::GenerateSettingsFilePath(
        L"Valmoro 4 ORBIS", true, GlobalSettingsV4Plura::kCurrentFileName, GlobalSettingsV4Plura::kFabricFileName);
    ASSERT_TRUE(OFiles::CreateFolders(OPath::GetFolder(path)));
    ASSERT_TRUE(globals.SaveToFile(path, GlobalSettingsV4Plura::kRootName));
    OffscreenUI offscreen;
    OffscreenProgramRun run(offscreen.Host(), m_options);
    ASSERT_TRUE(run.Start());
    EXPECT_EQ(run.frame->GetTabClient().GetPosition(), 2u);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "start-tabs-at-the-bottom.png"));
}
