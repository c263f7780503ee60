/*
 * Checks that SafeCriticalSection shuts other threads out, lets its holder in again, and reports a
 * long wait in the log. The locks are taken through SafeAutoLock, directly or by its macro. The
 * flags and counters that threads share with a test are plain variables, guarded by the lock under
 * test and read after join.
 */
#include "platform/threading/SafeAutoLock.h"
#include "platform/util/OFiles.h"

#include "ThreadTestSupport.h"

#include <gtest/gtest.h>

#include <thread>

TEST(SafeCriticalSection, HolderTakesItAgainAndOthersWait)
{
    SafeCriticalSection section(L"Test::Counter");
    EXPECT_EQ(section.GetName(), L"Test::Counter");
    long counter = 0;
    // Each pass takes the lock twice on one thread, which would block for good if the lock were
    // not reentrant. The counter isn't atomic, so 2 x 20000 passes give 40000 only if no increment
    // is lost.
    const auto work = [&] {
        for (int i = 0; i < 20000; ++i) {
            SAFE_AUTO_LOCK(section, L"Test::Outer");
            SAFE_AUTO_LOCK(section, L"Test::Inner");
            ++counter;
        }
    };
    std::thread a(work), b(work);
    a.join();
    b.join();
    EXPECT_EQ(counter, 40000);
}

TEST(SafeAutoLock, UnlockReleasesBeforeTheScopeEnds)
{
    SafeCriticalSection section(L"Test::Early");
    SafeAutoLock lock(section, L"SafeCriticalSectionTest", L"Test::Early", 1);
    lock.Unlock();
    // A second Unlock, and later the destructor, must not release again. The lock object is still
    // in scope when the other thread starts, so join returns only if the first call freed the
    // section.
    lock.Unlock();
    bool taken = false;
    std::thread other([&] {
        SafeAutoLock inner(section, L"SafeCriticalSectionTest", L"Test::Other", 2);
        taken = true;
    });
    other.join();
    EXPECT_TRUE(taken);
}

class SafeCriticalSectionLogTest : public LogFolderTest {
protected:
    void TearDown() override
    {
        // The threshold is static and would otherwise stay at 1 ms for later tests.
        SafeCriticalSection::SetWaitReportThreshold(std::chrono::seconds(10));
        LogFolderTest::TearDown();
    }

    bool LogContains(const std::string& text) const
    {
        std::string content;
        // An unreadable file counts as "not there yet", which suits polling.
        return OFiles::ReadFile(LogPath(), content) && content.find(text) != std::string::npos;
    }
};

TEST_F(SafeCriticalSectionLogTest, LongWaitIsReportedWithBothPlacesAndThenTakesTheLock)
{
    SafeCriticalSection::SetWaitReportThreshold(std::chrono::milliseconds(1));
    SafeCriticalSection section(L"AlertsListManager::AlertsList");
    SafeAutoLock holder(section, L"AlertsListManager", L"AlertsListManager::InsertAlert", 42);

    bool taken = false;
    std::thread waiter([&] {
        SafeAutoLock lock(section, L"AlertModule", L"AlertModule::ApplyArgValue", 7);
        taken = true;
    });
    // The waiter can only have written its report while the holder keeps
    // the lock; poll the log for it with a long deadline.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    bool reported = false;
    while (!(reported = LogContains("held at AlertsListManager AlertsListManager::InsertAlert:42")) &&
           std::chrono::steady_clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    // Has to come before join, since the waiter can't finish while the lock is held. The checks
    // come after join because leaving the test with a running std::thread would end the process.
    holder.Unlock();
    waiter.join();

    EXPECT_TRUE(reported);
    EXPECT_TRUE(taken);
    EXPECT_TRUE(LogContains("\tWARNING\tSafeCriticalSection\tSafeCriticalSection::Lock\t"));
    EXPECT_TRUE(LogContains("Lock \"AlertsListManager::AlertsList\" waited for more than 1 ms at "
                            "AlertModule AlertModule::ApplyArgValue:7"));
}
