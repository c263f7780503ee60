/*
 * Sets the span from the median of a ring of the last seven gaps, which starts out as zeros.
 */
#include "alerts/LookOutSpan.h"

#include <algorithm>

void LookOutSpan::Observe(Duration gap)
{
    m_gaps[m_next] = gap;
    m_next = (m_next + 1) % kGaps;
    std::array<Duration, kGaps> sorted = m_gaps;
    std::nth_element(sorted.begin(), sorted.begin() + kGaps / 2, sorted.end());
    const Duration median = sorted[kGaps / 2];
    // A median of 100 µs gives 250 (300 clamped); one of 130 µs gives 5, since 260 exceeds 250.
    m_span = 2 * median > kLongest ? kShortest : std::clamp(3 * median, kShortest, kLongest);
}
