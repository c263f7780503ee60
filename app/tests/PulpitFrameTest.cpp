#include "FrameTestSupport.h"

#include "app/IMonitorLayout.h"
#include "platform/core/Settings.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/TaskbarProgress.h"
#include "platform/ui/VirtualKeys.h"
#include "styles/StyleEditModeHandler.h"

#include <limits>

namespace {

namespace fs = std::filesystem;

// Writes down every call the frame makes of its bars.
class RecordingBars : public IFrameBars {
public:
    std::vector<std::string> calls;
    // The step with this name answers false. Only the command bars, the status bar, the ribbon
    // tabs and the provider pane hand that answer on to the frame; the void steps drop it.
    std::string failAt;

    // Logs before it answers, so a step that fails is in the list as well; the creation test
    // relies on that to find "tabs" last.
    bool Step(const std::string& name)
    {
        calls.push_back(name);
        return name != failAt;
    }
    bool CreateCommandBars(Wnd&) override { return Step("commandbars"); }
    bool CreateStatusBar(Wnd&) override { return Step("statusbar"); }
    void InstallRibbonTheme() override { Step("theme"); }
    bool CreateRibbonTabs() override { return Step("tabs"); }
    void RestoreSystemMenu() override { Step("menu"); }
    void SelectTheme(const std::wstring&) override { Step("skin"); }
    void CreateStatusPanes() override { Step("panes"); }
    void ShowProgressPane(bool show) override { Step(show ? "progress shown" : "progress hidden"); }
    void SetProgress(int percent) override { Step("progress " + std::to_string(percent)); }
    void SetStatusText(const std::wstring&) override { Step("status text"); }
    bool ShowProviderPane(ProviderBase*, bool show) override { return Step(show ? "pane shown" : "pane hidden"); }
    void RepaintStatusBar() override { Step("repaint"); }
    void UpdateContextTabs(const UpdateRibbonContext&) override { Step("context"); }
    void SetModuleContextCaption(IGenericModule*, const std::wstring&) override { Step("caption"); }
    void ReselectSelectedTab() override { Step("reselect"); }
    // This and the next two calls log nothing, so they never appear in the exact lists the tests
    // compare. The layout returns the client area unchanged, as if the bars took no room.
    bool IsRibbonMinimized() const override { return false; }
    void SetRibbonMinimized(bool) override {}
    CRect RecalcLayout(const CRect& client) override { return client; }
};

// A command target that takes one id and writes down who was asked.
class NamedTarget : public CmdTarget {
public:
    NamedTarget(std::string name, unsigned takes, std::vector<std::string>* asked) : m_name(std::move(name)), m_takes(takes), m_asked(asked) {}
    bool OnCmdMsg(unsigned id, int, void*, CmdHandlerInfo*) override
    {
        // Written down before the id is checked, so the list shows the targets that declined too,
        // and with them the order of asking.
        m_asked->push_back(m_name);
        return id == m_takes;
    }

private:
    std::string m_name;
    unsigned m_takes;
    // Borrowed: the list must outlive every command that can still reach this target.
    std::vector<std::string>* m_asked;
};

// Ends style-edit mode from its command, as Save and Discard do, then
// looks at itself.
class LeavingTarget : public CmdTarget, public std::enable_shared_from_this<LeavingTarget> {
public:
    static constexpr unsigned kId = 5;
    explicit LeavingTarget(std::vector<std::string>* asked) : m_asked(asked) {}
    bool OnCmdMsg(unsigned id, int code, void*, CmdHandlerInfo*) override
    {
        if (id != kId || code != CN_COMMAND)
            return false;
        // A weak pointer does not keep the target alive, so after the mode ends it tells whether
        // someone else, such as the routing call, still owns it. It works only on a target made by
        // a shared pointer.
        const std::weak_ptr<LeavingTarget> self = weak_from_this();
        StyleEditModeHandler::Instance().LeaveEditStyleMode();
        m_asked->push_back(self.expired() ? "left, gone" : "left, still alive");
        return true;
    }

private:
    std::vector<std::string>* m_asked;
};

class PulpitFrameTest : public FrameTest {
protected:
    void SetUp() override
    {
        // Set before the base set-up makes the frame, so the creation steps are already in the
        // list when a test begins.
        bars = &recording;
        FrameTest::SetUp();
    }
    void TearDown() override
    {
        // The handler is one instance for the whole process. A test that stops on a failed ASSERT
        // inside the mode would otherwise hand the mode on to the next test.
        StyleEditModeHandler::Instance().LeaveEditStyleMode();
        FrameTest::TearDown();
    }
    RecordingBars recording;
};

TEST_F(PulpitFrameTest, CreationRunsItsStepsInOrderAndFailsWithTheRibbon)
{
    EXPECT_EQ(recording.calls,
              (std::vector<std::string>{"commandbars", "statusbar", "theme", "tabs", "menu", "skin", "panes"}));
    EXPECT_EQ(frame->GetTabClient().GetFlags(), TabClientWnd::kFlagsAtCreation);
    EXPECT_TRUE(frame->GetTabClient().HasNewWindowTab());
    EXPECT_EQ(frame->GetCmdTargets().size(), 6u);

    recording.calls.clear();
    // Creation must stop at the failing step: "tabs" stays the last entry, so the menu, skin and
    // panes steps are not run, and no window is left.
    recording.failAt = "tabs";
    auto failing = MakeFrame(false);
    EXPECT_FALSE(failing->HasWindow());
    EXPECT_EQ(recording.calls.back(), "tabs");
}

TEST_F(PulpitFrameTest, CommandsRouteThroughStyleEditOrModuleWindowThenFrameTargets)
{
    std::vector<std::string> asked;
    frame.reset();
    bars = nullptr;
    auto routed = std::make_unique<TestFrame>();
    routed->targets = {std::make_shared<NamedTarget>("general", 1, &asked), std::make_shared<NamedTarget>("alerts", 2, &asked)};
    ASSERT_TRUE(routed->LoadFrame());
    frame = std::move(routed);
    frame->SendMessage(WM_ACTIVATEAPP, 1);
    PanelView* view = frame->OpenNewPanel();
    frame->LoadDesktopFile(L"/brak.v4s");
    NamedTarget windowTarget("window", 3, &asked);
    ChartLikeWnd* chart = AddChart(&frame->module, view, L"W");
    chart->cmdTarget = &windowTarget;
    frame->SetActiveModuleWnd(true, chart, false);
    ASSERT_EQ(frame->GetActiveModuleWnd(), chart);

    // Id 2 is declined by the window (takes 3) and by "general" (takes 1) and taken by "alerts",
    // so the list holds the full order of asking.
    EXPECT_TRUE(frame->OnCmdMsg(2, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(asked, (std::vector<std::string>{"window", "general", "alerts"}));

    // A module window that goes while active is no longer the active one.
    ChartLikeWnd* gone = AddChart(&frame->module, view, L"X");
    frame->SetActiveModuleWnd(true, gone, false);
    // Takes the window out of its owning list while the frame still has it as the active one. The
    // frame must then answer null, not a pointer to a window that is gone.
    std::erase_if(ChartWindows(), [gone](const auto& window) { return window.get() == gone; });
    EXPECT_EQ(frame->GetActiveModuleWnd(), nullptr);
    frame->SetActiveModuleWnd(true, chart, false);

    // A style-edit target is asked first; the module window's never.
    StyleEditModeHandler::Instance().EnterEditStyleMode(std::make_shared<NamedTarget>("style", 4, &asked), L"Styl", {});
    ASSERT_TRUE(StyleEditModeHandler::Instance().IsInEditMode());
    asked.clear();
    // Id 3 is the one the active window's target would take. The false result and a list without
    // "window" show that the window is passed over during style edit, not merely asked later.
    EXPECT_TRUE(frame->OnCmdMsg(3, CN_COMMAND, nullptr, nullptr) == false);
    EXPECT_EQ(asked, (std::vector<std::string>{"style", "general", "alerts"}));
    StyleEditModeHandler::Instance().LeaveEditStyleMode();

    // A target that ends the mode from its own command stays alive until
    // the command is done.
    StyleEditModeHandler::Instance().EnterEditStyleMode(std::make_shared<LeavingTarget>(&asked), L"Styl", {});
    asked.clear();
    // The test keeps no reference of its own to the target, so the routing has to hold one for the
    // length of the call. The single entry also shows that a taken command goes no further to
    // "general" or "alerts".
    EXPECT_TRUE(frame->OnCmdMsg(LeavingTarget::kId, CN_COMMAND, nullptr, nullptr));
    EXPECT_EQ(asked, (std::vector<std::string>{"left, still alive"}));
    EXPECT_FALSE(StyleEditModeHandler::Instance().IsInEditMode());

    // Provider commands are enabled; closing leaves only the frame's own map.
    frame->GetProviderCommands()[40000] = [] {};
    CmdUI update(40000);
    EXPECT_TRUE(frame->OnCmdMsg(40000, CN_UPDATE_COMMAND_UI, &update, nullptr));
    EXPECT_EQ(update.GetEnabled(), std::optional<bool>(true));
    frame->CleanResources(false);
    asked.clear();
    // Id 1 was "general"'s own, so the false result comes from targets no longer being asked, not
    // from an unknown id.
    EXPECT_FALSE(frame->OnCmdMsg(1, CN_COMMAND, nullptr, nullptr));
    EXPECT_TRUE(asked.empty());
}

TEST_F(PulpitFrameTest, PrivateMessagesDriveProgressAndProviderPanes)
{
    recording.calls.clear();
    int provider = 0; // only passed through to the bars
    frame->Wnd::PostMessage(PulpitFrame::kMsgProgress, 40, 1);
    loop.PumpUntilIdle();
    EXPECT_EQ(frame->GetTaskbarState(), PulpitFrame::TaskbarState::Normal);
    EXPECT_EQ(frame->GetTaskbarValue(), 40);
    // With a second parameter of 0 the percent is ignored: 70 never reaches the bars, which get
    // "progress 0" and then "progress hidden". The provider message with a null pointer adds no
    // entry, so "pane shown" comes once.
    frame->Wnd::PostMessage(PulpitFrame::kMsgProgress, 70, 0);
    frame->Wnd::PostMessage(PulpitFrame::kMsgProviderStatus, reinterpret_cast<WParam>(&provider), 1);
    frame->Wnd::PostMessage(PulpitFrame::kMsgProviderStatus, 0, 1);
    loop.PumpUntilIdle();
    EXPECT_EQ(frame->GetTaskbarState(), PulpitFrame::TaskbarState::None);
    EXPECT_EQ(frame->GetTaskbarValue(), 0);
    EXPECT_EQ(recording.calls, (std::vector<std::string>{"progress shown", "progress 40", "progress 0",
                                                         "progress hidden", "pane shown"}));

    // After the clean-up nothing.
    frame->CleanResources(false);
    // Cleared after the clean-up, so that calls made by the clean-up itself do not count against
    // the message that follows.
    recording.calls.clear();
    frame->Wnd::PostMessage(PulpitFrame::kMsgProgress, 40, 1);
    loop.PumpUntilIdle();
    EXPECT_TRUE(recording.calls.empty());
}

TEST_F(PulpitFrameTest, TimersRepaintTheStatusBarAndStopAtClose)
{
    recording.calls.clear();
    loop.RunFor(std::chrono::milliseconds(10000));
    // Exactly two repaints in ten seconds fit a period of more than 3.3 and at most 5 seconds;
    // changing the timer beyond that breaks this count.
    EXPECT_EQ(std::count(recording.calls.begin(), recording.calls.end(), "repaint"), 2);
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(frame->HasWindow());
    EXPECT_TRUE(frame->IsResourcesCleaned());
    recording.calls.clear();
    // As long as the run above that gave two repaints, so an empty list means the timer has
    // stopped and is not just waiting.
    loop.RunFor(std::chrono::milliseconds(10000));
    EXPECT_TRUE(recording.calls.empty());
}

TEST_F(PulpitFrameTest, EndSessionSavesOnceAndCloseDoesNotCleanAgain)
{
    frame->OpenNewPanel();
    frame->SendMessage(WM_ENDSESSION, 1);
    EXPECT_TRUE(fs::exists(UserFolder() / "LastSession.v4s"));
    EXPECT_TRUE(fs::exists(UserFolder() / "MainWndPosition.state"));
    // Removed so that a second save at close would show by bringing the file back.
    fs::remove(UserFolder() / "LastSession.v4s");
    frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(fs::exists(UserFolder() / "LastSession.v4s"));
}

// Gives the same work area whatever rectangle is asked about, so the expected numbers do not
// depend on the machine's real screens.
class OneMonitor : public IMonitorLayout {
public:
    CRect NearestWorkArea(const CRect&) const override { return {0, 0, 1920, 1040}; }
};

TEST_F(PulpitFrameTest, SavedPositionOffTheMonitorsIsMovedOntoTheNearestOne)
{
    struct Case {
        CRect saved;
        CRect expected;
    };
    // The first is wholly off to the right: its width of 800 is kept and its right edge put at
    // 1920, so left becomes 1120. The second is off and also larger than the work area, so it
    // becomes the whole area. The last sticks out on the right but still shows 120 columns, and is
    // left alone.
    for (const Case& c : {Case{{3000, 100, 3800, 700}, {1120, 100, 1920, 700}},
                          Case{{-5000, -200, -1000, 3000}, {0, 0, 1920, 1040}},
                          Case{{100, 100, 900, 700}, {100, 100, 900, 700}},
                          Case{{1800, 50, 2600, 600}, {1800, 50, 2600, 600}}}) {
        Settings position;
        position[L"Rect"] = c.saved;
        position[L"Maximized"] = false;
        ASSERT_TRUE(position.SaveToFile(OPath::FromFsPath(UserFolder() / "MainWndPosition.state"), L"MainWnd"));
        // Declared before the frame, which is given its address, so that it is destroyed after the
        // frame.
        OneMonitor monitors;
        TestFrame restored;
        // Must come before LoadFrame, which reads the saved position and fits it to the monitor.
        restored.SetMonitorLayout(&monitors);
        ASSERT_TRUE(restored.LoadFrame());
        EXPECT_EQ(restored.GetNormalRect(), c.expected);
        EXPECT_FALSE(restored.IsMaximizedSaved());
    }
    TestFrame fresh;
    // Without a saved file the frame starts maximised and has no normal rectangle.
    fs::remove(UserFolder() / "MainWndPosition.state");
    ASSERT_TRUE(fresh.LoadFrame());
    EXPECT_TRUE(fresh.IsMaximizedSaved());
    EXPECT_EQ(fresh.GetNormalRect(), CRect{});
}

// Every command the frame routes, in order.
class CommandLog : public CmdTarget {
public:
    bool OnCmdMsg(unsigned id, int code, void*, CmdHandlerInfo*) override
    {
        if (code == CN_COMMAND)
            ids.push_back(id);
        // Takes every command, so targets after it would not be asked, and declines other codes
        // such as the update queries.
        return code == CN_COMMAND;
    }
    std::vector<unsigned> ids;
};

TEST_F(PulpitFrameTest, FrameKeysRunTheirCommands)
{
    // A command of 0 means the key is no shortcut. Modifiers must match exactly: Ctrl+S and
    // Ctrl+Shift+S are different commands, and Ctrl+Alt+S is none. Alt+2 and Alt+9 lie seven
    // digits and seven ids apart (33057 + 7 = 33064), while Alt+1 has an id outside that run.
    const struct {
        unsigned key;
        bool control, shift, alt;
        unsigned command;
    } keys[] = {{VK_F1, false, false, false, 33577}, {VK_F1 + 9, false, false, false, 72},
                {'S', true, false, false, 32886},    {'S', true, true, false, 32913},
                {'1', false, false, true, 33671},    {'S', false, false, false, 0},
                {'1', false, false, false, 0},       {VK_F1, true, false, false, 0},
                {'S', true, false, true, 0},         {'2', false, false, true, 33057},
                {'9', false, false, true, 33064},    {'0', false, false, true, 0},
                {'2', true, false, true, 0}};
    for (const auto& key : keys)
        EXPECT_EQ(PulpitFrame::ShortcutCommand(key.key, key.control, key.shift, key.alt), key.command) << key.key;

    // Through the frame: F1 and F10 go to the targets as commands.
    auto log = std::make_shared<CommandLog>();
    auto routed = std::make_unique<TestFrame>();
    routed->targets = {log};
    ASSERT_TRUE(routed->LoadFrame());
    frame = std::move(routed);
    for (unsigned key : {VK_F1, VK_F1 + 9}) {
        Msg down{frame->GetSafeHwnd(), WM_KEYDOWN, key, 0};
        EXPECT_TRUE(frame->PreTranslateMessage(down));
    }
    Msg letter{frame->GetSafeHwnd(), WM_KEYDOWN, 'S', 0};
    EXPECT_FALSE(frame->PreTranslateMessage(letter)) << "a plain letter is typed, not a command";
    // The log is read only after the pump, so a command may be posted instead of run at once. The
    // letter was sent before it too, so a command wrongly made from it would show in the list.
    loop.PumpUntilIdle();
    EXPECT_EQ(log->ids, (std::vector<unsigned>{33577, 72}));
}

TEST_F(PulpitFrameTest, ProgressReachesTheDesktopsLauncherEntry)
{
    std::vector<std::pair<bool, double>> shown;
    TaskbarProgress::SetPresenter([&](bool visible, double fraction) { shown.emplace_back(visible, fraction); });
    frame->ShowProgress(true);
    frame->SetProgressPosition(40);
    frame->SetProgressPosition(150);
    frame->ShowProgress(false);
    // The presenter is shared by the process and refers to the local list, so it has to be taken
    // away before the test returns.
    TaskbarProgress::SetPresenter({});
    frame->ShowProgress(true);   // no presenter: nothing, and no fault
    // 40 percent arrives as 0.4 and 150 is capped at 1.0. Hiding repeats the last fraction, and
    // the call without a presenter adds no fifth entry.
    EXPECT_EQ(shown, (std::vector<std::pair<bool, double>>{{true, 0.0}, {true, 0.4}, {true, 1.0}, {false, 1.0}}));
}

TEST_F(PulpitFrameTest, BrokenOrHugeSavedPositionComesUpOnTheMonitorAndReplacesTheFile)
{
    // The span from the least to the greatest int does not fit in an int, so widths and heights of
    // such rectangles have to be worked out in a wider type.
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    struct Case {
        CRect saved;
        CRect expected;
        bool maximized;
    };
    // Empty and inverted rectangles open maximised over the default place;
    // larger than the work area is cut to it, however far the edges lie. No
    // rectangle at all is what a frame without a normal place saves: kept.
    for (const Case& c : {Case{{0, 0, 0, 0}, {0, 0, 0, 0}, false},
                          Case{{300, 300, 100, 100}, {0, 0, 1280, 800}, true},
                          Case{{500, 500, 500, 900}, {0, 0, 1280, 800}, true},
                          Case{{kMax, kMax, kMin, kMin}, {0, 0, 1280, 800}, true},
                          Case{{kMin, kMin, kMax, kMax}, {0, 0, 1920, 1040}, false},
                          Case{{0, 0, 100000000, 100000000}, {0, 0, 1920, 1040}, false},
                          Case{{200, 100, 900, 100000000}, {200, 0, 900, 1040}, false}}) {
        const fs::path file = UserFolder() / "MainWndPosition.state";
        Settings position;
        position[L"Rect"] = c.saved;
        position[L"Maximized"] = false;
        ASSERT_TRUE(position.SaveToFile(OPath::FromFsPath(file), L"MainWnd"));
        OneMonitor monitors;
        TestFrame restored;
        restored.SetMonitorLayout(&monitors);
        ASSERT_TRUE(restored.LoadFrame());
        // Each axis is fitted by itself. In the last case the width of 700 fits, so 200 to 900
        // stays, while the height is too large, so the top moves from 100 to 0 and the bottom to
        // 1040.
        EXPECT_EQ(restored.GetNormalRect(), c.expected) << c.saved.left << "," << c.saved.right;
        EXPECT_EQ(restored.IsMaximizedSaved(), c.maximized);
        Settings replaced;
        // Read while the restored frame is still open, so the corrected values must have been
        // written during loading and not at close.
        ASSERT_TRUE(replaced.LoadFromFile(OPath::FromFsPath(file), L"MainWnd"));
        EXPECT_EQ(static_cast<CRect>(replaced[L"Rect"]), c.expected);
        EXPECT_EQ(static_cast<bool>(replaced[L"Maximized"]), c.maximized);
    }
    fs::remove(UserFolder() / "MainWndPosition.state");
}

TEST(MonitorLayoutTest, MoveAndClipRectKeepsToTheWorkAreaWithoutOverflow)
{
    constexpr int kMin = std::numeric_limits<int>::min();
    constexpr int kMax = std::numeric_limits<int>::max();
    // A monitor to the left of the origin: its left edge is negative and its right edge is 0, so
    // code that takes 0 as the least coordinate fails here.
    const CRect work{-1920, 0, 0, 1080};
    EXPECT_EQ(IMonitorLayout::MoveAndClipRect({kMin, kMin, kMax, kMax}, work), work);
    // The size is kept and only the place changes: a width of 10 ends at the right edge 0 and so
    // starts at -10. In the next check a width of 100 starts at -1920 and ends at -1820.
    EXPECT_EQ(IMonitorLayout::MoveAndClipRect({kMax - 10, 5, kMax, 25}, work), (CRect{-10, 5, 0, 25}));
    EXPECT_EQ(IMonitorLayout::MoveAndClipRect({kMin, kMin, kMin + 100, kMin + 50}, work), (CRect{-1920, 0, -1820, 50}));
    // An inverted rectangle stays empty, in the work area.
    const CRect inverted = IMonitorLayout::MoveAndClipRect({kMax, kMax, kMin, kMin}, work);
    EXPECT_TRUE(inverted.IsRectEmpty());
    // Stepped back by one because PtInRect leaves out the right and bottom edges: an empty
    // rectangle at the corner (0, 1080) is tested by the point (-1, 1079), which is inside.
    EXPECT_TRUE(work.PtInRect({inverted.left - 1, inverted.top - 1}));
}

} // namespace
