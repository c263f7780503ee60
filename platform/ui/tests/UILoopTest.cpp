/*
 * Checks the UI loop's queue, timers, quitting and idle pass by recording what reaches the
 * windows. A posted message waits for a pump, is offered to PreTranslateMessage from its window
 * outwards through the parents, and then goes to WindowProc; a sent one runs at once. With the
 * manual time source RunFor moves the clock itself, so timer counts are exact and need no real
 * waiting. Tests make the loop before the windows, so that the windows are destroyed first.
 */
#include "platform/ui/UILoop.h"
#include "platform/util/UniqueMessage.h"

#include "CommandButton.h"
#include "RecordingWnd.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

namespace {

using namespace std::chrono_literals;
using Log = std::vector<std::string>;

// Not below WM_USER, so CollectingWnd records it instead of handing it to Wnd.
constexpr unsigned Numbered = WM_USER + 10;

class CollectingWnd : public Wnd {
public:
    // Message and wParam in order of arrival. A message kept back by PreTranslateMessage is
    // entered with 0 for its wParam.
    std::vector<std::pair<unsigned, WParam>> received;
    // The thread each recorded WindowProc call ran on, to show that posts are handled on the
    // loop's thread and not the sender's.
    std::vector<std::thread::id> threads;
    // The one message that PreTranslateMessage keeps from its target; the default 0 matches none
    // of those posted here.
    unsigned swallowed = 0;

    bool PreTranslateMessage(Msg& message) override
    {
        if (message.message != swallowed)
            return false;
        received.emplace_back(message.message, 0);
        return true;
    }

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message >= WM_USER) {
            received.emplace_back(message, wParam);
            threads.push_back(std::this_thread::get_id());
            // An answer that depends on the input shows that SendMessage returns this window's own
            // result: 2 gives 3.
            return static_cast<LResult>(wParam) + 1;
        }
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

TEST(UILoopTest, MessagesPostedFromOtherThreadsArriveInTheirOrderOnTheUIThread)
{
    UILoop loop;
    CollectingWnd window;
    ASSERT_TRUE(window.Create(L"", 0, {}));

    constexpr int PerThread = 2000;
    auto post = [&](unsigned message) {
        for (int i = 0; i < PerThread; ++i)
            ASSERT_TRUE(window.PostMessage(message, static_cast<WParam>(i)));
    };
    std::thread first(post, Numbered);
    std::thread second(post, Numbered + 1);
    // The rounds are capped so that a lost message ends in a failed check instead of a hang. The
    // list needs no lock, as it is filled on this same thread.
    for (int rounds = 0; window.received.size() < 2 * PerThread && rounds < 100000; ++rounds)
        loop.RunFor(1ms);
    first.join();
    second.join();

    ASSERT_EQ(window.received.size(), 2u * PerThread);
    // One counter for each sender. Order is promised within a thread only, so the two sequences
    // may mix freely but each has to run 0, 1, 2 without a gap.
    WParam next[2] = {0, 0};
    for (const auto& [message, wParam] : window.received)
        EXPECT_EQ(wParam, next[message - Numbered]++);
    for (std::thread::id thread : window.threads)
        EXPECT_EQ(thread, std::this_thread::get_id());
}

// A worker keeps posting to the main window while loops come and go, as a
// plug-in's thread does while the program ends: no post reaches a loop that
// has ended, and each loop with a main window receives them.
TEST(UILoopTest, PostsToTheMainWindowFromAnotherThreadOutliveTheLoops)
{
    // Atomic, like the counter below, because the worker and the test thread both use it.
    std::atomic<bool> stop{false};
    std::atomic<int> posted{0};
    std::thread worker([&] {
        // Paced, so that a pump of the loop comes to an end.
        while (!stop.load())
            if (UILoop::PostToMainWindow(Numbered, 0, 0)) {
                ++posted;
                std::this_thread::sleep_for(100us);
            }
    });
    for (int round = 0; round < 50; ++round) {
        auto loop = std::make_unique<UILoop>();
        CollectingWnd window;
        ASSERT_TRUE(window.Create(L"", 0, {}));
        loop->SetMainWindow(window.GetSafeHwnd());
        // Taken after the main window is set; waiting for the count to move on gives the pump
        // something to deliver. The wait is capped, so a worker that never gets through fails the
        // check below.
        const int before = posted.load();
        for (int rounds = 0; posted.load() == before && rounds < 10000; ++rounds)
            std::this_thread::sleep_for(10us);
        loop->PumpUntilIdle();
        EXPECT_FALSE(window.received.empty());
        // Withdraws the main window while window and loop are still alive, so the worker's posts
        // are turned away before either is destroyed.
        loop->SetMainWindow(WndHandle{});
    }
    stop = true;
    worker.join();
    // No loop is left, so the post is refused rather than queued.
    EXPECT_FALSE(UILoop::PostToMainWindow(Numbered, 0, 0));
}

TEST(UILoopTest, SendMessageRunsAtOnceAndPostMessageWaitsForThePump)
{
    UILoop loop(UILoop::TimeSource::Manual);
    CollectingWnd window;
    ASSERT_TRUE(window.Create(L"", 0, {}));
    EXPECT_TRUE(window.PostMessage(Numbered, 1));
    // Overtakes the message posted before it, which stays in the queue until the pump.
    EXPECT_EQ(window.SendMessage(Numbered, 2), 3);
    ASSERT_EQ(window.received.size(), 1u);
    EXPECT_EQ(window.received[0].second, 2u);
    // The pump returns how many messages it took: only the posted one, as the sent one never
    // entered the queue.
    EXPECT_EQ(loop.PumpUntilIdle(), 1);
    ASSERT_EQ(window.received.size(), 2u);
    EXPECT_EQ(window.received[1].second, 1u);
}

// A backlog never keeps a close request, or the window system's input,
// waiting: an urgent post goes first, and a wake's pass dispatches only
// what waited when it began.
class RepostingWnd : public CollectingWnd {
protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        // Only values below 100 are posted again. The copies, 101 to 103, post nothing further, so
        // the queue runs dry.
        if (message == Numbered && wParam < 100)
            PostMessage(Numbered, wParam + 100);
        return CollectingWnd::WindowProc(message, wParam, lParam);
    }
};

TEST(UILoopTest, UrgentPostsGoFirstAndAWakesPassTakesOnlyWhatWaited)
{
    UILoop loop(UILoop::TimeSource::Manual);
    RepostingWnd window;
    ASSERT_TRUE(window.Create(L"", 0, {}));
    for (WParam i = 1; i <= 3; ++i)
        ASSERT_TRUE(window.PostMessage(Numbered, i));
    ASSERT_TRUE(loop.PostUrgentMessage(window.GetSafeHwnd(), Numbered + 1, 0, 0));
    // An empty handle is refused at once and adds nothing to the 4 counted next: the urgent
    // message and the three numbered ones.
    EXPECT_FALSE(loop.PostUrgentMessage(WndHandle{}, Numbered + 1, 0, 0));
    EXPECT_EQ(loop.ProcessWaitingPosts(), 4);
    using Received = std::vector<std::pair<unsigned, WParam>>;
    EXPECT_EQ(window.received, (Received{{Numbered + 1, 0}, {Numbered, 1}, {Numbered, 2}, {Numbered, 3}}));
    // These are the copies posted during the first pass. Had that pass gone on until the queue was
    // empty, it would have returned 7.
    EXPECT_EQ(loop.ProcessWaitingPosts(), 3) << "posted meanwhile: the next pass";
    EXPECT_EQ(loop.ProcessWaitingPosts(), 0);
}

TEST(UILoopTest, RegisteredMessagesTravelLikeAnyOther)
{
    UILoop loop(UILoop::TimeSource::Manual);
    CollectingWnd window;
    ASSERT_TRUE(window.Create(L"", 0, {}));
    const UniqueMessage updateRibbon(L"PulpitFrame_UpdateRibbon_message");
    ASSERT_NE(updateRibbon.GetId(), 0u);
    // The thread is joined before the pump, so the message is certain to be in the queue by then.
    std::thread([&] { window.PostMessage(updateRibbon, 9); }).join();
    loop.PumpUntilIdle();
    EXPECT_EQ(window.received, (std::vector<std::pair<unsigned, WParam>>{{updateRibbon.GetId(), 9}}));
}

TEST(UILoopTest, MessagesForADestroyedWindowAreDropped)
{
    UILoop loop(UILoop::TimeSource::Manual);
    auto window = std::make_unique<CollectingWnd>();
    ASSERT_TRUE(window->Create(L"", 0, {}));
    // Kept as a value, so that it can still be tried once its window is gone.
    const WndHandle handle = window->GetSafeHwnd();
    EXPECT_TRUE(window->PostMessage(Numbered));
    window.reset();
    EXPECT_FALSE(loop.PostMessage(handle, Numbered, 0, 0));
    EXPECT_FALSE(loop.PostMessage(WndHandle{}, Numbered, 0, 0));
    // Counts the message posted while the window lived; the two posts after its end were refused
    // and never queued.
    EXPECT_EQ(loop.PumpUntilIdle(), 1) << "taken off the queue, given to nobody";
}

TEST(UILoopTest, PreTranslationRunsFromTheWindowOutwardsAndCanSwallow)
{
    UILoop loop(UILoop::TimeSource::Manual);
    CollectingWnd frame, view;
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    ASSERT_TRUE(view.Create(L"", WS_CHILD, {}, &frame));
    // The frame swallows a message meant for its child: the view lets it pass first, then the
    // frame keeps it, and the view's WindowProc never sees it.
    frame.swallowed = Numbered;
    view.PostMessage(Numbered, 5);
    view.PostMessage(Numbered + 1, 6);
    loop.PumpUntilIdle();
    // The 0 in place of the posted 5 shows that the entry came from PreTranslateMessage, not
    // WindowProc.
    EXPECT_EQ(frame.received, (std::vector<std::pair<unsigned, WParam>>{{Numbered, 0}}));
    EXPECT_EQ(view.received, (std::vector<std::pair<unsigned, WParam>>{{Numbered + 1, 6}}));
}

class OneShotTimerWnd : public RecordingWnd {
public:
    using RecordingWnd::RecordingWnd;

protected:
    void OnTimer(unsigned id) override
    {
        // Removes the timer while it is being fired. The call is still recorded afterwards, so it
        // shows up exactly once.
        if (id == 4)
            KillTimer(4);
        RecordingWnd::OnTimer(id);
    }
};

TEST(UILoopTest, TimersFireWithTheirIdsOnTheClock)
{
    UILoop loop(UILoop::TimeSource::Manual);
    OneShotTimerWnd frame("frame", nullptr);
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    EXPECT_EQ(frame.SetTimer(1, 1500), 1u);
    EXPECT_EQ(frame.SetTimer(2, 5000), 2u);
    EXPECT_EQ(frame.SetTimer(4, 60000), 4u);
    // The id doubles as the success value, so 0 cannot be a timer's id and is refused.
    EXPECT_EQ(frame.SetTimer(0, 100), 0u);

    // Timer 1 is due at 1500, 3000 and 4500; timer 2 waits for the last millisecond to reach 5000.
    loop.RunFor(4999ms);
    EXPECT_EQ(frame.timers, (std::vector<unsigned>{1, 1, 1}));
    loop.RunFor(1ms);
    EXPECT_EQ(frame.timers.back(), 2u);

    frame.timers.clear();
    // Takes the clock from 5000 to 120000. Timer 1 is due 80 times by then, less the 3 already
    // seen, and timer 2 24 times, less 1. Timer 4 would be due at 60000 and 120000 but kills
    // itself at the first.
    loop.RunFor(115000ms);
    EXPECT_EQ(std::count(frame.timers.begin(), frame.timers.end(), 1u), 77);
    EXPECT_EQ(std::count(frame.timers.begin(), frame.timers.end(), 2u), 23);
    EXPECT_EQ(std::count(frame.timers.begin(), frame.timers.end(), 4u), 1) << "killed by its handler";
}

TEST(UILoopTest, KilledTimersAndTimersOfDestroyedWindowsStop)
{
    UILoop loop(UILoop::TimeSource::Manual);
    RecordingWnd frame("frame", nullptr);
    RecordingWnd other("other", nullptr);
    ASSERT_TRUE(frame.Create(L"", 0, {}));
    ASSERT_TRUE(other.Create(L"", 0, {}));
    frame.SetTimer(1, 100);
    other.SetTimer(1, 100);
    // The same window and id name the same timer, so its period starts over with 1000. The other
    // window's timer 1 is a separate one.
    frame.SetTimer(1, 1000);
    EXPECT_TRUE(other.KillTimer(1));
    EXPECT_FALSE(other.KillTimer(1));
    loop.RunFor(999ms);
    EXPECT_TRUE(frame.timers.empty()) << "the second SetTimer replaced the first";
    loop.RunFor(1ms);
    EXPECT_EQ(frame.timers.size(), 1u);

    const WndHandle handle = frame.GetSafeHwnd();
    frame.DestroyWindow();
    // The other timer was killed above, so this one was the last; destroying its window removed
    // it.
    EXPECT_FALSE(loop.NextTimerDue().has_value());
    // The handle no longer names a window, so no timer can be tied to it.
    EXPECT_FALSE(loop.SetTimer(handle, 1, 100ms));
    EXPECT_TRUE(other.timers.empty());
}

TEST(UILoopTest, QuitEndsRunFor)
{
    UILoop loop(UILoop::TimeSource::Manual);
    struct QuittingWnd : Wnd {
        void OnTimer(unsigned) override { UILoop::Current()->PostQuitMessage(3); }
    } window;
    ASSERT_TRUE(window.Create(L"", 0, {}));
    window.SetTimer(1, 50);
    const auto start = loop.Now();
    loop.RunFor(10000ms);
    EXPECT_TRUE(loop.IsQuitRequested());
    EXPECT_EQ(loop.GetExitCode(), 3);
    // The clock stands at the moment the timer fired; the rest of the 10000 is not run through
    // after the quit.
    EXPECT_EQ(loop.Now() - start, std::chrono::milliseconds(50));
}

constexpr unsigned IdSave = 57603;
constexpr unsigned IdPrint = 57607;

class FrameWnd : public Wnd {
public:
    bool canSave = false;
    CmdTarget* updatedFor = nullptr;

private:
    // Sets state and text together, so one idle pass brings both to the button.
    void OnUpdateSave(CmdUI* ui)
    {
        ui->Enable(canSave);
        ui->SetText(canSave ? L"Zapisz" : L"Zapisano");
    }
    DECLARE_MESSAGE_MAP()
};

// IdPrint has no row of any kind, so its button falls under the rule that an unhandled command is
// disabled.
BEGIN_MESSAGE_MAP(FrameWnd, Wnd)
    E::UpdateCommandUI<&ThisClass::OnUpdateSave>(IdSave),
END_MESSAGE_MAP()

TEST(UILoopTest, TheIdlePassUpdatesVisibleControlsThroughTheirFrame)
{
    UILoop loop(UILoop::TimeSource::Manual);
    FrameWnd frame, hiddenFrame;
    // Stands between buttons and frame and handles nothing itself, so the update has to find its
    // way up to the frame.
    Wnd bar;
    CommandButton save, print, hidden, inHiddenFrame;
    ASSERT_TRUE(frame.Create(L"", WS_VISIBLE, {}));
    ASSERT_TRUE(bar.Create(L"", WS_CHILD | WS_VISIBLE, {}, &frame));
    ASSERT_TRUE(save.Create(L"", WS_CHILD | WS_VISIBLE, {}, &bar, IdSave));
    ASSERT_TRUE(print.Create(L"", WS_CHILD | WS_VISIBLE, {}, &bar, IdPrint));
    // Lacks WS_VISIBLE itself, whereas inHiddenFrame has it but sits in a frame that is not shown;
    // the idle pass skips both.
    ASSERT_TRUE(hidden.Create(L"", WS_CHILD, {}, &bar, IdSave));
    ASSERT_TRUE(hiddenFrame.Create(L"", 0, {}));
    ASSERT_TRUE(inHiddenFrame.Create(L"", WS_CHILD | WS_VISIBLE, {}, &hiddenFrame, IdSave));

    loop.PumpUntilIdle();
    EXPECT_EQ(save.updates, 1);
    EXPECT_FALSE(save.IsWindowEnabled());
    EXPECT_EQ(save.GetWindowText(), L"Zapisano");
    EXPECT_FALSE(print.IsWindowEnabled()) << "nobody handles the command";
    EXPECT_EQ(hidden.updates, 0);
    EXPECT_EQ(inHiddenFrame.updates, 0);

    frame.canSave = true;
    // Nothing was posted, so the idle pass is called directly to pick up the changed flag.
    loop.RunIdle();
    EXPECT_TRUE(save.IsWindowEnabled());
    EXPECT_EQ(save.GetWindowText(), L"Zapisz");
}

} // namespace
