/*
 * Checks the life of an OThread from Run through ResumeThread and PauseThread to Stop, and the two
 * reset modes of OEvent. Run leaves the thread paused, so a test decides with ResumeThread when
 * the body may begin. The two helper threads block in different ways, one on its own event and one
 * in WaitForStop, and report through recorders and atomics that the test thread reads.
 */
#include "platform/threading/OEvent.h"
#include "platform/threading/OThread.h"

#include "ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>

namespace {

// Works like the program's notification threads: waits on its own event
// until asked to stop.
class WakeableThread : public OThread {
public:
    WakeableThread() : OThread(L"WakeableThread") {}
    // Stops here and not in the base class, because Execute still uses this class's event and
    // recorder, which are gone once this destructor ends.
    ~WakeableThread() override { StopAndWait(); }

    void Wake() { m_wake.Set(); }
    void StopAndWait()
    {
        // The flag goes up before the event is set. The other way round, the thread could wake,
        // miss the request, count a wake and go back to waiting with the event already used up.
        m_stopRequested = true;
        m_wake.Set();
        Stop();
    }

    std::atomic<bool> executed{false};
    Recorder<int> wakes;

protected:
    void Execute() override
    {
        executed = true;
        for (;;) {
            m_wake.Wait();
            if (m_stopRequested)
                return;
            wakes.Add(1);
        }
    }

private:
    OEvent m_wake{false};
    std::atomic<bool> m_stopRequested{false};
};

// Works like a thread that sleeps between polls and must end at once when
// stopped.
class PollingThread : public OThread {
public:
    PollingThread() : OThread(L"PollingThread") {}
    ~PollingThread() override { Stop(); }

    Recorder<int> started;
    std::atomic<bool> stopSeen{false};

protected:
    void Execute() override
    {
        started.Add(1);
        // An hour is far beyond any test run, so coming back at all means that Stop cut the wait
        // short.
        stopSeen = WaitForStop(std::chrono::hours(1));
    }
};

} // namespace

TEST(OThread, StoppedBeforeResumeNeverRunsItsBody)
{
    WakeableThread thread;
    ASSERT_TRUE(thread.Run());
    EXPECT_TRUE(thread.IsStarted());
    EXPECT_TRUE(thread.IsPaused());
    // The event is set and the stop requested while the thread is still paused; it has to end
    // without entering Execute.
    thread.StopAndWait();
    EXPECT_FALSE(thread.executed);
    EXPECT_FALSE(thread.IsStarted());
}

TEST(OThread, RunsAfterResumeAndStopsTwiceWithoutHarm)
{
    WakeableThread thread;
    ASSERT_TRUE(thread.Run());
    EXPECT_FALSE(thread.Run());
    thread.ResumeThread();
    thread.Wake();
    ASSERT_TRUE(thread.wakes.WaitForCount(1));
    EXPECT_TRUE(thread.executed);
    thread.StopAndWait();
    thread.StopAndWait();
    EXPECT_FALSE(thread.IsStarted());
}

TEST(OThread, PausedThreadStopsCleanly)
{
    WakeableThread thread;
    ASSERT_TRUE(thread.Run());
    thread.ResumeThread();
    thread.Wake();
    ASSERT_TRUE(thread.wakes.WaitForCount(1));
    // The stop below must get through to a thread that nobody resumes.
    thread.PauseThread();
    EXPECT_TRUE(thread.IsPaused());
    thread.StopAndWait();
    EXPECT_TRUE(thread.IsStopping());
}

TEST(OThread, StopOfANeverStartedThreadReturns)
{
    WakeableThread thread;
    thread.StopAndWait();
    EXPECT_FALSE(thread.IsStarted());
}

TEST(OThread, StopEndsAWaitForStop)
{
    PollingThread thread;
    ASSERT_TRUE(thread.Run());
    thread.ResumeThread();
    // Makes sure the body has begun; a stop before that could end the thread with stopSeen still
    // false.
    ASSERT_TRUE(thread.started.WaitForCount(1));
    thread.Stop();
    EXPECT_TRUE(thread.stopSeen);
}

TEST(OEvent, ManualAndAutomaticReset)
{
    OEvent manual(true, false);
    // A zero timeout asks for the state without blocking.
    EXPECT_FALSE(manual.Wait(std::chrono::milliseconds(0)));
    manual.Set();
    EXPECT_TRUE(manual.Wait(std::chrono::milliseconds(0)));
    EXPECT_TRUE(manual.IsSet());
    manual.Reset();
    EXPECT_FALSE(manual.IsSet());

    OEvent automatic(false, true);
    EXPECT_TRUE(automatic.Wait(std::chrono::milliseconds(0)));
    // The successful wait has cleared the event by itself, while the manual one stayed set until
    // Reset.
    EXPECT_FALSE(automatic.IsSet());
}
