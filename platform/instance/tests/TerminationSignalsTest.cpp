#include "platform/instance/TerminationSignals.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/Wnd.h"

#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <thread>

using namespace std::chrono_literals;

namespace {

class ClosingWnd : public Wnd {
public:
    ~ClosingWnd() override { DestroyWindow(); }
    int closes = 0;
    int before = 0; // other messages handled before the first close

protected:
    void OnClose() override { ++closes; }
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override
    {
        if (message == WM_USER && closes == 0)
            ++before;
        return Wnd::WindowProc(message, wParam, lParam);
    }
};

void PumpUntil(UILoop& loop, const auto& condition)
{
    while (!condition())
        loop.RunFor(10ms);
}

} // namespace

// The signal arrives before the main window exists: it is remembered and
// closes the window once there is one, through the UI loop.
TEST(TerminationSignalsTest, SignalBeforeTheWindowClosesItOnceSet)
{
    UILoop loop;
    TerminationSignals signals(loop);
    ASSERT_TRUE(signals.IsInstalled());
    ASSERT_EQ(raise(SIGTERM), 0);
    PumpUntil(loop, [&] { return signals.IsRequested(); });

    ClosingWnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4 ORBIS", WS_VISIBLE, CRect{0, 0, 100, 100}));
    signals.SetCloseTarget(frame.GetSafeHwnd());
    PumpUntil(loop, [&] { return frame.closes > 0; });
    EXPECT_EQ(frame.closes, 1);
}

TEST(TerminationSignalsTest, EachSignalPostsWmCloseToTheTarget)
{
    UILoop loop;
    ClosingWnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4 ORBIS", WS_VISIBLE, CRect{0, 0, 100, 100}));
    {
        TerminationSignals signals(loop);
        signals.SetCloseTarget(frame.GetSafeHwnd());
        EXPECT_EQ(frame.closes, 0);
        for (int signal : {SIGINT, SIGTERM}) {
            const int before = frame.closes;
            ASSERT_EQ(raise(signal), 0);
            PumpUntil(loop, [&] { return frame.closes > before; });
        }
    }
    // Removed again: the earlier disposition is back.
    struct sigaction current {};
    sigaction(SIGTERM, nullptr, &current);
    EXPECT_EQ(current.sa_handler, SIG_DFL);
}

// A backlog of posted messages (market data behind a busy UI thread) does
// not hold the close up: it is served first.
TEST(TerminationSignalsTest, TheCloseGoesAheadOfMessagesWaiting)
{
    UILoop loop;
    ClosingWnd frame;
    ASSERT_TRUE(frame.Create(L"Valmoro 4 ORBIS", WS_VISIBLE, CRect{0, 0, 100, 100}));
    TerminationSignals signals(loop);
    signals.SetCloseTarget(frame.GetSafeHwnd());
    for (int i = 0; i < 1000; ++i)
        ASSERT_TRUE(frame.PostMessage(WM_USER));
    ASSERT_EQ(raise(SIGTERM), 0);
    while (!signals.IsRequested())
        std::this_thread::sleep_for(1ms);
    // The watcher posts right after it marks the request.
    std::this_thread::sleep_for(100ms);
    loop.PumpUntilIdle();
    EXPECT_EQ(frame.closes, 1);
    EXPECT_EQ(frame.before, 0);
}

// A UI thread that never gets to the posted close (painting for minutes)
// does not keep the process alive past the grace: the signal ends it.
TEST(TerminationSignalsDeathTest, WindowThatDoesNotCloseInTimeEndsTheProcess)
{
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            UILoop loop;
            ClosingWnd frame;
            frame.Create(L"Valmoro 4 ORBIS", WS_VISIBLE, CRect{0, 0, 100, 100});
            TerminationSignals signals(loop, 200ms);
            signals.SetCloseTarget(frame.GetSafeHwnd());
            raise(SIGTERM);
            // The loop is never run, as while a long paint holds it.
            std::this_thread::sleep_for(20s);
            std::exit(0);
        },
        testing::KilledBySignal(SIGTERM), "nie zamknęło się");
}
