// The session statistics' commands on the real module: the rows of its tab
// and the general target's rows that open and style its window.
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetGeneralProcessorV4Orbis.h"
#include "commands/CmdTargetSessionStatistics.h"
#include "commands/tests/FakeGeneralCommandHost.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/SessionStatisticsWindow.h"
#include "sessionstatistics/StyleSessionStatistics.h"

#include <gtest/gtest.h>

namespace {

using S = CmdTargetSessionStatistics;
using G = CmdTargetGeneral;

// Connects the tab's target and the general target to one real module, so that a command sent to
// either can be checked through the module's flags, fonts and window. Each test gets a fresh
// fixture, so panes hidden in one test are shown again in the next.
class SessionStatisticsCommandsTest : public ::testing::Test {
protected:
    // The module has already received the view's address from its member initialiser, but the
    // window itself is created only here, before a test can ask for the panel. Its real size lets
    // a test compare window heights.
    SessionStatisticsCommandsTest()
    {
        view.Create(L"widok", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 800, 600});
        host.view = &view;
        host.statistics = &module;
    }

    // The callback captures the pointer, not the window, so the view must outlive the module that
    // keeps these services.
    static SessionStatisticsModule::Services InView(Wnd* view)
    {
        SessionStatisticsModule::Services services;
        services.activePanelView = [view] { return view; };
        return services;
    }

    struct State {
        std::optional<bool> enabled;
        std::optional<int> check;
    };
    // Runs one update pass and returns what the target set. An empty value means the target left
    // that state alone, which differs from a check of 0.
    static State Update(CmdTarget& target, unsigned id)
    {
        CmdUI ui(id);
        ui.DoUpdate(target, true);
        return {ui.GetEnabled(), ui.GetCheck()};
    }
    static bool Run(CmdTarget& target, unsigned id) { return target.OnCmdMsg(id, CN_COMMAND, nullptr, nullptr); }

    // A font height can be negative, as in the -30 used below. The absolute value makes one step
    // larger read as +1 whatever the sign.
    int ListFontHeight(int list) { return std::abs(std::get<Font>(*module.Style()->GetRelatedStyle(list)->GetGdiObject(0)).height); }
    int OverallFontHeight()
    {
        return std::abs(std::get<Font>(*module.Style()->GetGdiObject(StyleSessionStatistics::OverallFont)).height);
    }

    // Declared in order of need: the view before the module that points to it, and the log before
    // the host and dialogs that write to it. They are destroyed in reverse.
    UILoop loop;
    Wnd view;
    SessionStatisticsModule module{InView(&view)};
    CallLog log;
    FakeGeneralCommandHost host{log};
    FakeDialogs dialogs{log};
    S tab{[this] { return &module; }};
    G general{std::make_shared<CmdTargetGeneralProcessorV4Orbis>(), host, dialogs};
};

TEST_F(SessionStatisticsCommandsTest, TheTabsRowsTogglePanesAndStepEveryFont)
{
    // An empty check marks a plain command row; only the two pane rows are expected to carry a
    // check, and both start at 1.
    struct Row {
        unsigned id;
        std::optional<int> check;
    };
    // Every row is enabled; the pane rows carry the module's flags.
    for (const Row& row : {Row{S::kTopPane, 1}, Row{S::kBottomPane, 1}, Row{S::kFontLarger, {}},
                           Row{S::kFontSmaller, {}}, Row{S::kFontRestore, {}}, Row{S::kMoreOptions, {}},
                           Row{S::kRestore, {}}, Row{S::kStyle, {}}}) {
        const State state = Update(tab, row.id);
        EXPECT_EQ(state.enabled, std::optional<bool>(true)) << row.id;
        EXPECT_EQ(state.check, row.check) << row.id;
    }
    EXPECT_TRUE(Run(tab, S::kTopPane));
    EXPECT_FALSE(module.IsTopPaneVisible());
    EXPECT_EQ(Update(tab, S::kTopPane).check, std::optional<int>(0));
    EXPECT_TRUE(Run(tab, S::kBottomPane));
    EXPECT_EQ(Update(tab, S::kBottomPane).check, std::optional<int>(0));

    // One press: the four lists' fonts and the overall pane's.
    std::vector<int> lists;
    // Heights are taken before the first step, so the later checks are relative to the style's own
    // fonts and hold for whatever sizes it defines.
    for (int list = 0; list < 4; ++list)
        lists.push_back(ListFontHeight(list));
    const int overall = OverallFontHeight();
    EXPECT_TRUE(Run(tab, S::kFontLarger));
    for (int list = 0; list < 4; ++list)
        EXPECT_EQ(ListFontHeight(list), lists[static_cast<std::size_t>(list)] + 1) << list;
    EXPECT_EQ(OverallFontHeight(), overall + 1);
    EXPECT_TRUE(Run(tab, S::kFontSmaller));
    // From a starting height h, the one step up gave h + 1, and these two steps down end at h - 1,
    // below the start.
    EXPECT_TRUE(Run(tab, S::kFontSmaller));
    EXPECT_EQ(ListFontHeight(2), lists[2] - 1);
    // "Przywróć czcionkę" brings back the style's fonts, each list its own.
    module.Style()->GetRelatedStyle(1)->SetGdiObject(StyleTextField::FontParam, Font{L"Arial", -30});
    // By now list 1 has a forced height of 30 and the other lists stand at h - 1. Undoing a single
    // step could not bring them all back, so this shows that each font is reset to its own
    // starting height.
    EXPECT_TRUE(Run(tab, S::kFontRestore));
    for (int list = 0; list < 4; ++list)
        EXPECT_EQ(ListFontHeight(list), lists[static_cast<std::size_t>(list)]) << list;
    EXPECT_EQ(OverallFontHeight(), overall);
}

TEST_F(SessionStatisticsCommandsTest, F9OpensTheWindowInTheActivePanelAndTheStyleRowFollowsIt)
{
    EXPECT_EQ(Update(general, G::kStatisticsStyle).enabled, std::optional<bool>(false)) << "no window";
    EXPECT_TRUE(Run(general, G::kSessionStatistics));
    // Kept so that the second F9 can be shown to leave this same window object in place.
    SessionStatisticsWindow* window = module.GetStatisticsWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->GetParent(), &view);
    EXPECT_TRUE(module.IsWindowVisible());
    EXPECT_EQ(Update(general, G::kSessionStatistics).check, std::optional<int>(1));
    EXPECT_EQ(Update(general, G::kStatisticsStyle).enabled, std::optional<bool>(true));
    EXPECT_EQ(Update(general, G::kStatisticsPanes).enabled, std::optional<bool>(true));
    for (const unsigned id : {G::kStatisticsMoreOptions, G::kStatisticsRestore, G::kStatisticsRestoreAll})
        EXPECT_EQ(Update(general, id).enabled, std::optional<bool>(true)) << id;

    // The tab's pane rows act on the shown window.
    const int full = window->GetWindowRect().Height();
    // The bottom pane is shown in a fresh module, so this command hides it and the window must
    // become lower.
    Run(tab, S::kBottomPane);
    EXPECT_LT(window->GetWindowRect().Height(), full);

    // F9 again hides the same window; the worker pauses with it.
    EXPECT_TRUE(Run(general, G::kSessionStatistics));
    EXPECT_EQ(module.GetStatisticsWindow(), window);
    EXPECT_FALSE(module.IsWindowVisible());
    EXPECT_EQ(Update(general, G::kSessionStatistics).check, std::optional<int>(0));
    // The window object still exists here, so the style row depends on the window being visible,
    // not on its having been created.
    EXPECT_EQ(Update(general, G::kStatisticsStyle).enabled, std::optional<bool>(false));
}

} // namespace
