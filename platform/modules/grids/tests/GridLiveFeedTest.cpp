/*
 * Checks the buffer between a live feed and a window. States and trades go in one by one through
 * OnCurrentState and OnTrade, and Take hands them over as one batch and leaves the feed empty.
 * States merge per instrument, while trades stay separate up to the number given to SetTradesKept.
 */
#include "platform/modules/grids/GridLiveFeed.h"

#include <gtest/gtest.h>

namespace {

CurrentState Changes(std::initializer_list<std::pair<int, double>> values)
{
    CurrentState state;
    for (const auto& [series, value] : values)
        state.Set(DSProp(series, L""), ValueCS(value));
    return state;
}

// A window that falls behind takes the latest state of each instrument,
// not every change on the way.
TEST(GridLiveFeedTest, ChangesOfAnInstrumentMergeIntoItsLatestState)
{
    const Asset a(nullptr, L"AAA", L"");
    const Asset b(nullptr, L"BBB", L"");
    GridLiveFeed feed;
    // b changes first in each round, so the batch order can't be mistaken for an order by name.
    for (int i = 1; i <= 1000; ++i) {
        feed.OnCurrentState(b, Changes({{1, i}}));
        feed.OnCurrentState(a, Changes({{2, i}}));
    }
    // Series 3 joins the series 1 already waiting for b: merging adds to the earlier state and
    // doesn't replace it.
    feed.OnCurrentState(b, Changes({{3, 7}}));
    GridLiveFeed::Batch batch = feed.Take();
    ASSERT_EQ(batch.states.size(), 2u);
    EXPECT_EQ(batch.states[0].asset, b) << "in the order the instruments first changed";
    EXPECT_EQ(batch.states[0].changes.Find(1)->GetNumber(), 1000);
    EXPECT_EQ(batch.states[0].changes.Find(3)->GetNumber(), 7);
    EXPECT_EQ(batch.states[1].changes.Find(2)->GetNumber(), 1000);
    EXPECT_EQ(batch.states[1].changes.Find(1), nullptr);

    feed.OnCurrentState(a, Changes({{2, 5}}));
    batch = feed.Take();
    ASSERT_EQ(batch.states.size(), 1u) << "a new batch starts afresh";
    EXPECT_TRUE(feed.Take().IsEmpty());
}

TEST(GridLiveFeedTest, NoMoreTradesWaitThanTheWindowKeeps)
{
    const Asset a(nullptr, L"AAA", L"");
    struct Case {
        std::size_t kept;
        std::size_t waiting;
        std::int64_t oldest;
    };
    // Of 500 trades with 100 kept, numbers 401 to 500 remain. With none kept the oldest number
    // isn't looked at.
    for (const Case c : {Case{GridLiveFeed::kEveryTrade, 500, 1}, Case{100, 100, 401}, Case{0, 0, 0}}) {
        GridLiveFeed feed;
        feed.SetTradesKept(c.kept);
        for (std::int64_t number = 1; number <= 500; ++number)
            feed.OnTrade(a, {NDateTime(), 10.0, 1.0, number});
        const GridLiveFeed::Batch batch = feed.Take();
        // ASSERT leaves the test on a wrong count, before front() and back() could be called on an
        // empty list.
        ASSERT_EQ(batch.trades.size(), c.waiting) << c.kept;
        if (c.waiting > 0) {
            EXPECT_EQ(batch.trades.front().trade.number, c.oldest) << "the newest are kept, oldest first";
            EXPECT_EQ(batch.trades.back().trade.number, 500);
        }
    }
}

} // namespace
