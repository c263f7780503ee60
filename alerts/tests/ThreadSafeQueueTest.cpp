/*
 * Checks the queue's order and its behaviour when empty on one thread, then that simultaneous
 * pushes from several threads are all kept.
 */
#include "alerts/thread_safe_queue.h"

#include <gtest/gtest.h>

#include <thread>
#include <vector>

TEST(ThreadSafeQueue, FirstInFirstOut)
{
    thread_safe_queue<int> queue;
    int item = -1;
    EXPECT_FALSE(queue.front(item));
    queue.pop_front();   // nothing to drop
    queue.push_back(1);
    queue.push_back(2);
    ASSERT_TRUE(queue.front(item));
    EXPECT_EQ(item, 1);
    EXPECT_EQ(queue.size(), 2u);   // front copies, it does not take
    queue.pop_front();
    ASSERT_TRUE(queue.front(item));
    EXPECT_EQ(item, 2);
    queue.clear();
    EXPECT_EQ(queue.size(), 0u);
}

TEST(ThreadSafeQueue, ProducersLoseNothing)
{
    thread_safe_queue<int> queue;
    std::vector<std::thread> producers;
    for (int t = 0; t < 4; ++t)
        producers.emplace_back([&queue] {
            for (int i = 0; i < 1000; ++i)
                queue.push_back(i);
        });
    // The size is read after every producer has ended, so 4 threads with 1000 pushes each must
    // give exactly 4000.
    for (auto& p : producers)
        p.join();
    EXPECT_EQ(queue.size(), 4000u);
}
