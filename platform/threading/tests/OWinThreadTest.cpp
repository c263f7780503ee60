/*
 * Checks the message loop of OWinThread: posting, order, pausing, timers, a refused start and a
 * throwing handler. RecordingThread overrides the loop's hooks and stores each handled message
 * with the id of the thread that ran it, so the test thread can wait for a number of messages and
 * then compare them. Creating the thread suspended lets a test queue messages or set timers before
 * the loop begins. Counters are checked after Stop, when the worker has finished with them.
 */
#include "platform/threading/OWinThread.h"

#include "ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace {

struct Handled {
    OWinThread::Message message;
    std::thread::id thread;
};

constexpr unsigned DataQueued = 1025;
constexpr unsigned Throw = 1026;

class RecordingThread : public OWinThread {
public:
    explicit RecordingThread(bool initResult = true) : OWinThread(L"RecordingThread"), m_initResult(initResult) {}
    // The worker calls the overrides below and fills the recorders, so it has to end before this
    // part of the object is destroyed.
    ~RecordingThread() override { Stop(); }

    // The id of a timer that the worker kills when it first expires. Zero kills none, since a
    // timer id is expected never to be 0.
    std::atomic<std::uintptr_t> killOnExpiry{0};
    std::atomic<int> initCount{0};
    std::atomic<int> exitCount{0};
    Recorder<Handled> handled;
    // Lets a test wait for the thread's end, which the plain counter can't do.
    Recorder<int> exits;

protected:
    bool InitInstance() override
    {
        ++initCount;
        return m_initResult;
    }

    int ExitInstance() override
    {
        ++exitCount;
        exits.Add(1);
        return 0;
    }

    bool ProcessMessage(const Message& message) override
    {
        // Thrown before the message is recorded, so a Throw never counts among the handled ones.
        if (message.message == Throw)
            throw std::runtime_error("zły komunikat");
        // The timer is killed from inside its own message, on the worker. The message is still
        // recorded below, which leaves exactly one expiry to count.
        if (message.message == TimerMessage && message.wParam == killOnExpiry.load())
            KillThreadTimer(static_cast<unsigned>(message.wParam));
        handled.Add({message, std::this_thread::get_id()});
        return true;
    }

private:
    const bool m_initResult;
};

std::size_t CountOf(const std::vector<Handled>& items, unsigned message, std::uintptr_t wParam)
{
    std::size_t count = 0;
    // The comparison is a bool and adds 1 for a match, 0 otherwise.
    for (const Handled& item : items)
        count += item.message.message == message && item.message.wParam == wParam;
    return count;
}

} // namespace

TEST(OWinThread, SuspendedThreadRunsNothingUntilResumed)
{
    RecordingThread thread;
    ASSERT_TRUE(thread.CreateInternal(0, OWinThread::CreateSuspended));
    // A suspended thread accepts messages, but Stop discards them and runs neither InitInstance
    // nor ExitInstance. After that, posting is refused.
    ASSERT_TRUE(thread.PostThreadMessage(DataQueued, 1));
    thread.Stop();
    EXPECT_EQ(thread.initCount, 0);
    EXPECT_EQ(thread.exitCount, 0);
    EXPECT_TRUE(thread.handled.Items().empty());
    EXPECT_FALSE(thread.PostThreadMessage(DataQueued, 2));
}

TEST(OWinThread, MessagesPostedBeforeResumeArriveInOrderOnTheWorker)
{
    RecordingThread thread;
    ASSERT_TRUE(thread.CreateInternal(0, OWinThread::CreateSuspended));
    constexpr std::uintptr_t count = 200;
    // Messages 0 to 99 wait in the queue before the loop starts; 100 to 199 are posted while the
    // worker may already be emptying it. Both halves must join without a gap or a swap.
    for (std::uintptr_t i = 0; i < count / 2; ++i)
        ASSERT_TRUE(thread.PostThreadMessage(DataQueued, i, -static_cast<std::intptr_t>(i)));
    thread.ResumeThread();
    for (std::uintptr_t i = count / 2; i < count; ++i)
        ASSERT_TRUE(thread.PostThreadMessage(DataQueued, i, -static_cast<std::intptr_t>(i)));
    ASSERT_TRUE(thread.handled.WaitForCount(count));

    const auto items = thread.handled.Items();
    EXPECT_EQ(thread.initCount, 1);
    for (std::uintptr_t i = 0; i < count; ++i) {
        EXPECT_EQ(items[i].message.wParam, i);
        // The second parameter is the negated index, so message 150 must carry 150 and -150; a
        // mix-up of the two or a lost sign would show.
        EXPECT_EQ(items[i].message.lParam, -static_cast<std::intptr_t>(i));
        EXPECT_NE(items[i].thread, std::this_thread::get_id());
        EXPECT_EQ(items[i].thread, items[0].thread);
    }
    thread.Stop();
    EXPECT_EQ(thread.exitCount, 1);
}

class PausedWinThread : public ::testing::Test {
protected:
    // A running thread that handled message 1 and was paused before 2 and 3
    // were posted.
    void SetUp() override
    {
        ASSERT_TRUE(thread.CreateInternal());
        ASSERT_TRUE(thread.PostThreadMessage(DataQueued, 1));
        // Message 1 has to be done before the pause, or it could be left waiting with the others
        // and upset the counts.
        ASSERT_TRUE(thread.handled.WaitForCount(1));
        thread.PauseThread();
        ASSERT_TRUE(thread.PostThreadMessage(DataQueued, 2));
        ASSERT_TRUE(thread.PostThreadMessage(DataQueued, 3));
    }

    RecordingThread thread;
};

TEST_F(PausedWinThread, StopsWithoutHandlingWhatWaits)
{
    // Stopping a paused thread drops messages 2 and 3 but still runs ExitInstance, and the second
    // Stop must not run it again.
    thread.Stop();
    thread.Stop();
    EXPECT_EQ(thread.handled.Items().size(), 1u);
    EXPECT_EQ(thread.exitCount, 1);
}

TEST_F(PausedWinThread, HandlesWhatWaitedInOrderOnceResumed)
{
    EXPECT_TRUE(thread.IsPaused());
    thread.ResumeThread();
    ASSERT_TRUE(thread.handled.WaitForCount(3));
    const auto items = thread.handled.Items();
    EXPECT_EQ(items[1].message.wParam, 2u);
    EXPECT_EQ(items[2].message.wParam, 3u);
}

// When InitInstance returns false the loop is never entered and no message is handled, yet
// ExitInstance still runs once.
TEST(OWinThread, RefusedInitInstanceEndsTheThread)
{
    RecordingThread thread(false);
    ASSERT_TRUE(thread.CreateInternal());
    // Ends without being stopped.
    ASSERT_TRUE(thread.exits.WaitForCount(1));
    thread.Stop();
    EXPECT_FALSE(thread.PostThreadMessage(DataQueued, 1));
    EXPECT_EQ(thread.initCount, 1);
    EXPECT_EQ(thread.exitCount, 1);
    EXPECT_TRUE(thread.handled.Items().empty());
}

TEST(OWinThread, TimersFireWithTheirOwnIdsUntilKilled)
{
    RecordingThread thread;
    ASSERT_TRUE(thread.CreateInternal(0, OWinThread::CreateSuspended));
    // The timers are set while the thread is suspended, so killOnExpiry is in place before the
    // first of them can be handled.
    const unsigned kept = thread.SetThreadTimer(std::chrono::milliseconds(10));
    const unsigned other = thread.SetThreadTimer(std::chrono::milliseconds(10));
    const unsigned killed = thread.SetThreadTimer(std::chrono::milliseconds(10));
    EXPECT_NE(kept, 0u);
    EXPECT_NE(kept, other);
    EXPECT_NE(other, killed);
    EXPECT_NE(kept, killed);
    thread.killOnExpiry = killed;   // killed on the worker at its first expiry
    thread.ResumeThread();

    // Same period: had the kill failed, the killed timer would fire with the others.
    ASSERT_TRUE(thread.handled.WaitUntil([&](const std::vector<Handled>& items) {
        return CountOf(items, OWinThread::TimerMessage, kept) >= 4 &&
               CountOf(items, OWinThread::TimerMessage, other) >= 4;
    }));
    // False because the worker has already removed this timer.
    EXPECT_FALSE(thread.KillThreadTimer(killed));
    thread.Stop();
    const auto items = thread.handled.Items();
    EXPECT_EQ(CountOf(items, OWinThread::TimerMessage, killed), 1u);
    // The three counts must make up the whole list: 4 + 5 + 1 needs exactly 10 items. A timer
    // message with a foreign id, or any other message, would break the sum.
    EXPECT_EQ(CountOf(items, OWinThread::TimerMessage, kept) + CountOf(items, OWinThread::TimerMessage, other) +
                  CountOf(items, OWinThread::TimerMessage, killed),
              items.size());
    for (const Handled& item : items)
        EXPECT_NE(item.thread, std::this_thread::get_id());
}

class OWinThreadLogTest : public LogFolderTest {};

TEST_F(OWinThreadLogTest, ExceptionInAHandlerIsLoggedAndTheLoopGoesOn)
{
    RecordingThread thread;
    ASSERT_TRUE(thread.CreateInternal());
    ASSERT_TRUE(thread.PostThreadMessage(Throw));
    // Posted behind the throwing message, so it is handled only if the loop outlives the
    // exception. It is then the first item recorded.
    ASSERT_TRUE(thread.PostThreadMessage(DataQueued, 9));
    ASSERT_TRUE(thread.handled.WaitForCount(1));
    EXPECT_EQ(thread.handled.Items()[0].message.wParam, 9u);
    thread.Stop();

    std::ifstream file(OPath::ToFsPath(LogPath()));
    std::stringstream content;
    content << file.rdbuf();
    // The tabs on both sides make this match whole fields: the level, the thread's name as source,
    // and the function.
    EXPECT_NE(content.str().find("\tEXCEPTION\tRecordingThread\tOWinThread::ProcessMessage\t"), std::string::npos);
    EXPECT_NE(content.str().find("zły komunikat"), std::string::npos);
}
