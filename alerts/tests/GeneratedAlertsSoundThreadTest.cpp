/*
 * Drives the sound thread through its two callbacks, one giving the file for a side and one
 * playing it. The playing callback goes to a fake which records paths under a mutex, so the tests
 * learn from another thread what was played. They request a side, wait for the expected number of
 * sounds, then stop the thread before comparing the whole list, so nothing can be added during the
 * comparison.
 */
#include "alerts/GeneratedAlertsSoundThread.h"
#include "platform/core/AlertCommon.h"

#include <gtest/gtest.h>

#include <chrono>
#include <condition_variable>
#include <memory>
#include <mutex>

namespace {

// Records the files the thread plays; a held output blocks inside the
// playing of a sound until released, as a real sound lasts.
class FakeOutput {
public:
    // The path is recorded before the wait, so WaitForPlayed returns while the sound still lasts.
    // Waiting gives the mutex up, which lets Hold, Release and Played run meanwhile.
    void Play(const std::wstring& path) {
        std::unique_lock lock(m_mutex);
        m_played.push_back(path);
        m_changed.notify_all();
        m_changed.wait(lock, [this] { return !m_held; });
    }

    void Hold() {
        std::lock_guard lock(m_mutex);
        m_held = true;
    }
    void Release() {
        std::lock_guard lock(m_mutex);
        m_held = false;
        m_changed.notify_all();
    }
    // False after 20 seconds, so a lost sound fails the test instead of hanging it.
    bool WaitForPlayed(std::size_t count) {
        std::unique_lock lock(m_mutex);
        return m_changed.wait_for(lock, std::chrono::seconds(20), [&] { return m_played.size() >= count; });
    }
    std::vector<std::wstring> Played() {
        std::lock_guard lock(m_mutex);
        return m_played;
    }

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::vector<std::wstring> m_played;
    bool m_held = false;
};

// The thread keeps a reference to the output, so the output has to be declared first and outlive
// it.
std::unique_ptr<GeneratedAlertsSoundThread> MakeThread(FakeOutput& output) {
    return std::make_unique<GeneratedAlertsSoundThread>(
        [](int side) { return side == AlertCommon::edatBuy ? L"/dzwieki/kupno.wav" : L"/dzwieki/sprzedaz.wav"; },
        [&output](const std::wstring& path) { output.Play(path); });
}

}   // namespace

TEST(GeneratedAlertsSoundThreadTest, TheFirstSoundAfterStartIsPlayedWithItsSide) {
    // Many fresh threads, since losing the first sound depended on timing.
    for (int i = 0; i < 100; ++i) {
        FakeOutput output;
        const auto thread = MakeThread(output);
        const int side = i % 2 == 0 ? AlertCommon::edatBuy : AlertCommon::edatSell;
        thread->Play(side);
        ASSERT_TRUE(output.WaitForPlayed(1)) << "round " << i;
        thread->Stop();
        EXPECT_EQ(output.Played(), std::vector<std::wstring>{side == AlertCommon::edatBuy ? L"/dzwieki/kupno.wav"
                                                                                          : L"/dzwieki/sprzedaz.wav"});
    }
}

TEST(GeneratedAlertsSoundThreadTest, ARequestDuringASoundIsPlayedAfterItAndTheLastSideWins) {
    FakeOutput output;
    const auto thread = MakeThread(output);
    // Held before the first request; otherwise the first sound could end early and the second sell
    // request would be played as well, giving three sounds.
    output.Hold();
    thread->Play(AlertCommon::edatSell);
    ASSERT_TRUE(output.WaitForPlayed(1));
    thread->Play(AlertCommon::edatSell);
    thread->Play(AlertCommon::edatBuy);
    output.Release();
    ASSERT_TRUE(output.WaitForPlayed(2));
    thread->Stop();
    EXPECT_EQ(output.Played(), (std::vector<std::wstring>{L"/dzwieki/sprzedaz.wav", L"/dzwieki/kupno.wav"}));
}

TEST(GeneratedAlertsSoundThreadTest, NoSideAndAnUnsetFilePlayNothing) {
    FakeOutput output;
    // Declared before the thread, because its lookup callback uses them by reference until it
    // stops.
    std::mutex mutex;
    std::condition_variable asked;
    std::vector<int> sidesAsked;
    GeneratedAlertsSoundThread thread(
        [&](int side) {
            std::lock_guard lock(mutex);
            sidesAsked.push_back(side);
            asked.notify_all();
            return side == AlertCommon::edatBuy ? L"" : L"/dzwieki/sprzedaz.wav";
        },
        [&output](const std::wstring& path) { output.Play(path); });
    // Must not even reach the file lookup, as the last check shows by the list starting with the
    // buy side.
    thread.Play(AlertCommon::edatNone);
    thread.Play(AlertCommon::edatBuy);
    // The buy side's file is looked up before the next request comes, so its
    // empty name surely reaches the output's guard.
    {
        std::unique_lock lock(mutex);
        ASSERT_TRUE(asked.wait_for(lock, std::chrono::seconds(20), [&] { return !sidesAsked.empty(); }));
    }
    thread.Play(AlertCommon::edatSell);
    ASSERT_TRUE(output.WaitForPlayed(1));
    thread.Stop();
    // Played in order on one thread: an empty name would have come first.
    EXPECT_EQ(output.Played(), std::vector<std::wstring>{L"/dzwieki/sprzedaz.wav"});
    std::lock_guard lock(mutex);
    EXPECT_EQ(sidesAsked, (std::vector<int>{AlertCommon::edatBuy, AlertCommon::edatSell})) << "no file for no side";
}
