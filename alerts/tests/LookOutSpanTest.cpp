/*
 * Feeds gaps in microseconds to a fresh span and compares the look-out it settles on. In the table
 * the result is three times the median of the last seven gaps, and the shortest span where gaps
 * are too few, very small or too long to be worth waiting for.
 */
#include "alerts/LookOutSpan.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using std::chrono::microseconds;

struct SpanCase {
    const char* what;
    std::vector<int> gapsUs;
    LookOutSpan::Duration span;
};

class LookOutSpanTest : public testing::TestWithParam<SpanCase> {};

TEST_P(LookOutSpanTest, FollowsTheMedianGap)
{
    LookOutSpan span;
    for (const int gap : GetParam().gapsUs)
        span.Observe(microseconds(gap));
    EXPECT_EQ(span.Get(), GetParam().span) << GetParam().what;
}

// Four of the seven gaps decide the median: 75, 80, 85, 80, 78, 82, 80 sort to a middle of 80,
// giving 240, while three gaps of 10 before four of 1000 give a median of 1000 and so the shortest
// span.
INSTANTIATE_TEST_SUITE_P(
    Gaps, LookOutSpanTest,
    testing::Values(SpanCase{"nothing seen yet", {}, LookOutSpan::kShortest},
                    SpanCase{"fewer gaps than half the window", {80, 80, 80}, LookOutSpan::kShortest},
                    SpanCase{"a steady source", {10, 10, 10, 10, 10, 10, 10}, microseconds(30)},
                    SpanCase{"a source in full flow", {1, 1, 1, 1, 1, 1, 1}, LookOutSpan::kShortest},
                    SpanCase{"bursts 80 us apart", {75, 80, 85, 80, 78, 82, 80}, microseconds(240)},
                    SpanCase{"up to the longest look-out", {100, 100, 100, 100, 100, 100, 100}, LookOutSpan::kLongest},
                    SpanCase{"one long pause changes nothing", {80, 80, 80, 5000, 80, 80, 80}, microseconds(240)},
                    SpanCase{"a slow source only spins", {200, 200, 200, 200, 200, 200, 200}, LookOutSpan::kShortest},
                    SpanCase{"a source that slowed down", {10, 10, 10, 1000, 1000, 1000, 1000}, LookOutSpan::kShortest},
                    SpanCase{"a source that sped up", {1000, 1000, 1000, 20, 20, 20, 20}, microseconds(60)},
                    SpanCase{"only the last seven count", {1000, 1000, 1000, 1000, 10, 10, 10, 10, 10, 10, 10},
                             microseconds(30)}));

} // namespace
