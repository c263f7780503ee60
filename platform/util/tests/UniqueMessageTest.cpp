/*
 * Checks that UniqueMessage gives one name one id within its range, also when several threads
 * register the same names at once.
 */
#include "platform/util/UniqueMessage.h"

#include <gtest/gtest.h>

#include <set>
#include <thread>
#include <vector>

TEST(UniqueMessage, SameNameSameIdInRange)
{
    const UniqueMessage first(L"PulpitFrame_UpdateRibbon_message");
    const unsigned again = UniqueMessage::Register(L"PulpitFrame_UpdateRibbon_message");
    const unsigned other = UniqueMessage::Register(L"PulpitFrame_RefreshNotifyButtons_message");
    EXPECT_EQ(first.GetId(), again);
    EXPECT_NE(first.GetId(), other);
    EXPECT_GE(first.GetId(), UniqueMessage::kFirstId);
    EXPECT_LE(other, UniqueMessage::kLastId);
    EXPECT_EQ(UniqueMessage::Register(L""), 0u);
}

TEST(UniqueMessage, ConcurrentRegistrationsAgree)
{
    // Sized before the threads start, so each thread writes its own element without a lock and the
    // vector never moves.
    std::vector<unsigned> ids(8);
    std::vector<std::thread> threads;
    for (std::size_t t = 0; t < ids.size(); ++t)
        threads.emplace_back([&ids, t] {
            // All threads register the same hundred names, so they compete for the first
            // registration of a name.
            for (int n = 0; n < 100; ++n)
                UniqueMessage::Register(L"Provider" + std::to_wstring(n));
            ids[t] = UniqueMessage::Register(L"Provider50");
        });
    for (auto& thread : threads)
        thread.join();
    // A set of size one means that all eight threads got the same id.
    EXPECT_EQ(std::set<unsigned>(ids.begin(), ids.end()).size(), 1u);
}
