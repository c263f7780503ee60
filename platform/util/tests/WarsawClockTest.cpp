// Warsaw time now, whatever the computer's zone: the system clock plus the
// offset of the moment.
#include "platform/util/WarsawClock.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono;

TEST(WarsawClockTest, NowIsTheSystemClockInWarsaw)
{
    const auto utc = floor<WarsawClock::Duration>(system_clock::now());
    const auto warsaw = WarsawClock::Now();
    const auto offset = warsaw.time_since_epoch() - utc.time_since_epoch();
    EXPECT_NEAR(duration_cast<duration<double>>(offset - WarsawClock::UtcOffset(utc)).count(), 0.0, 5.0);
    EXPECT_NEAR(static_cast<double>(WarsawClock::NowMilliseconds() -
                                    duration_cast<milliseconds>(warsaw.time_since_epoch()).count()),
                0.0, 5000.0);
}
