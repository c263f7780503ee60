#pragma once
#include <array>
#include <chrono>
#include <cstddef>

// How long the alerts' worker, having drained its queue, watches for the
// next event before it goes to sleep. A woken thread takes tens of
// microseconds to run, so a source that sends again within the look-out
// should find the worker awake; but a look-out that the next event seldom
// falls into only burns processor time. The span follows the recent gaps
// between arrivals: three times their median, up to the longest look-out,
// while most gaps fit in that; else a short spin for a producer in full
// flow. The median lets one long pause of the source pass without
// changing the span.
class LookOutSpan {
public:
    using Duration = std::chrono::nanoseconds;
    static constexpr Duration kShortest = std::chrono::microseconds(5);
    static constexpr Duration kLongest = std::chrono::microseconds(250);

    // The time from the start of a look-out until an event arrived, whether
    // the worker was still looking out or had gone to sleep.
    void Observe(Duration gap);
    Duration Get() const { return m_span; }

private:
    static constexpr std::size_t kGaps = 7;

    std::array<Duration, kGaps> m_gaps{};
    std::size_t m_next = 0;
    Duration m_span = kShortest;
};
