/*
 * Checks how operation counts become progress calls on the frame, how messages are posted to its
 * window, and how queued user messages cross threads. ProgressTracker works out a percentage and
 * passes it through a MainFrameLink: on the thread whose id it was given the frame is called
 * directly, from another thread a message is posted. The fake frame records the two paths
 * separately, and taking a record empties it, so a later check sees only newer entries.
 */
#include "app/MainFrameLink.h"
#include "app/ProgressTracker.h"
#include "app/UserMessageQueue.h"
#include "app/tests/AppMediatorTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

// The link is attached once the folders and the log exist and detached before the log closes,
// because a post that cannot be delivered is written to that log.
class AppMediatorProgress : public MediatorTestFolders {
protected:
    void SetUp() override
    {
        MediatorTestFolders::SetUp();
        link.Set(&frame);
    }
    void TearDown() override
    {
        link.Set(nullptr);
        MediatorTestFolders::TearDown();
    }
    template <typename Work>
    static void OnWorker(Work work)
    {
        std::thread worker(work);
        // Joining here lets the test read what the worker caused without a race.
        worker.join();
    }

    FakePulpitFrame frame;
    MainFrameLink link;
    // The id is that of the thread building the fixture, which also runs the test body, so direct
    // calls from a test count as UI calls. link has to be declared above, since this initializer
    // uses it.
    ProgressTracker progress{link, std::this_thread::get_id()};
};

using Calls = std::vector<std::wstring>;

}  // namespace

TEST_F(AppMediatorProgress, OnTheUIThreadTheFrameShowsThePercentAndTheEnd)
{
    progress.AddOperationsToDo(4);
    EXPECT_EQ(frame.TakeCalls(), (Calls{L"ShowProgress 1", L"SetProgressPosition 0"}));
    progress.AddOperationsDone(1);
    EXPECT_EQ(frame.TakeCalls(), (Calls{L"ShowProgress 1", L"SetProgressPosition 25"}));
    // Done is clamped to to-do: the progress ends and both counters restart.
    progress.AddOperationsDone(5);
    EXPECT_EQ(frame.TakeCalls(), (Calls{L"SetProgressPosition 0", L"ShowProgress 0"}));
    progress.AddOperationsToDo(3);
    progress.AddOperationsDone(2);
    // 2 of 3 is cut down to 66. Had the finished 4 of 4 been kept, 6 of 7 would give 85.
    EXPECT_EQ(frame.TakeCalls().back(), L"SetProgressPosition 66");
    EXPECT_TRUE(frame.TakePosted().empty());
}

TEST_F(AppMediatorProgress, DoneWithNothingToDoHidesTheProgress)
{
    progress.AddOperationsDone(3);
    EXPECT_EQ(frame.TakeCalls(), (Calls{L"SetProgressPosition 0", L"ShowProgress 0"}));
    progress.AddOperationsToDo(2);
    progress.AddOperationsDone(1);
    // 1 of 2 gives 50 only because the 3 done without any work were forgotten.
    EXPECT_EQ(frame.TakeCalls().back(), L"SetProgressPosition 50");
}

TEST_F(AppMediatorProgress, OtherThreadsPostTheProgressMessage)
{
    OnWorker([this] {
        progress.AddOperationsToDo(4);
        progress.AddOperationsDone(3);
        progress.AddOperationsDone(1);
    });
    const auto posted = frame.TakePosted();
    ASSERT_EQ(posted.size(), 3u);
    for (const auto& message : posted)
        EXPECT_EQ(message.message, MainFrameLink::ProgressMessage);
    // wParam carries the percentage and lParam whether progress is shown: 0 of 4, then 3 of 4 as
    // 75, then the end as 0 and 0.
    EXPECT_EQ(posted[0].wParam, 0u);
    EXPECT_EQ(posted[0].lParam, 1);
    EXPECT_EQ(posted[1].wParam, 75u);
    EXPECT_EQ(posted[1].lParam, 1);
    EXPECT_EQ(posted[2].wParam, 0u);
    EXPECT_EQ(posted[2].lParam, 0);
    EXPECT_TRUE(frame.TakeCalls().empty());
}

TEST_F(AppMediatorProgress, LargeCountsDoNotWrapThePercent)
{
    progress.AddOperationsToDo(100'000'000);
    // 50,000,000 times 100 is 5,000,000,000, more than a 32-bit integer holds, so the percentage
    // needs wider arithmetic.
    progress.AddOperationsDone(50'000'000);
    EXPECT_EQ(frame.TakeCalls().back(), L"SetProgressPosition 50");
}

TEST_F(AppMediatorProgress, WithoutFrameOrWindowTheCountersStayIdle)
{
    link.Set(nullptr);
    progress.AddOperationsToDo(4);
    progress.Manage();
    link.Set(&frame);
    EXPECT_TRUE(frame.TakeCalls().empty());

    // Without a window only the done count is refused.
    frame.hasWindow = false;
    progress.AddOperationsToDo(4);
    progress.AddOperationsDone(2);
    frame.hasWindow = true;
    frame.TakeCalls();
    progress.AddOperationsDone(1);
    // 1 of 4 is 25. Counting the refused 2 would give 75, and counting the 4 added without a frame
    // would give 1 of 8, shown as 12.
    EXPECT_EQ(frame.TakeCalls().back(), L"SetProgressPosition 25");
}

TEST_F(AppMediatorProgress, APostWithoutWindowIsLoggedAndDropped)
{
    frame.hasWindow = false;
    link.Post(MainFrameLink::ProgressMessage, 40, 1);
    // The link finds out that there is no window before it tries, so the frame's PostMessage is
    // not called.
    EXPECT_EQ(frame.postAttempts, 0);
    EXPECT_NE(ReadLog().find("Nie można wysłać komunikatu (33672, 40, 1) do okna pulpitu - brak okna."),
              std::string::npos)
        << ReadLog();

    link.Set(nullptr);
    link.Post(MainFrameLink::ShowQueuedMessagesMessage, 0, 0);
    EXPECT_NE(ReadLog().find("(33065, 0, 0) do okna pulpitu - brak okna."), std::string::npos);
}

TEST_F(AppMediatorProgress, AFailedPostIsRepeatedOnceThenLogged)
{
    frame.failingPosts = 1;
    link.Post(MainFrameLink::ShowQueuedMessagesMessage, 0, 0);
    EXPECT_EQ(frame.postAttempts, 2);
    EXPECT_EQ(frame.TakePosted().size(), 1u);
    EXPECT_EQ(ReadLog().find("Nie można wysłać"), std::string::npos);

    frame.failingPosts = 2;
    link.Post(MainFrameLink::ProviderAssetsChangedMessage, 0, 0);
    // Attempts add up over both halves: 2 for the first post and 2 for this one, which gives up
    // after one repeat and logs the frame's error text.
    EXPECT_EQ(frame.postAttempts, 4);
    EXPECT_TRUE(frame.TakePosted().empty());
    EXPECT_NE(ReadLog().find("Nie można wysłać komunikatu (33697, 0, 0) do okna pulpitu. kolejka pełna"),
              std::string::npos)
        << ReadLog();
}

TEST(AppMediatorMessageQueue, MessagesFromWorkersArriveInOrder)
{
    UserMessageQueue queue;
    EXPECT_EQ(queue.TakeFirst(), nullptr);
    std::thread worker([&queue] {
        for (int i = 0; i < 100; ++i)
            queue.Add(L"Źródło", L"Wiadomość " + std::to_wstring(i), 1 + i % 3);
    });
    int next = 0;
    while (next < 100) {
        // Null means that nothing has arrived yet, not that the worker is finished, so the loop
        // polls until 100 messages have been seen.
        if (auto message = queue.TakeFirst()) {
            EXPECT_EQ(message->text, L"Wiadomość " + std::to_wstring(next));
            EXPECT_EQ(message->caption, L"Źródło");
            EXPECT_EQ(message->type, 1 + next % 3);
            ++next;
        }
    }
    worker.join();
    EXPECT_EQ(queue.TakeFirst(), nullptr);
}
