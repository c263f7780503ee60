/*
 * Checks the conversion between UTC and Warsaw time around both clock changes, then the session
 * schedule expressed in that local time. Utc builds instants without the clock under test, while
 * Local goes through WarsawClock::FromLocal. The schedule tests therefore lean on the conversion,
 * and compare with plain UTC instants at a few points to pin it down.
 */
#include "plugins/simprovider/SessionSchedule.h"
#include "platform/util/WarsawClock.h"

#include <gtest/gtest.h>

using namespace std::chrono;

namespace {

SimTime Utc(year_month_day day, minutes timeOfDay)
{
    return SimTime{sys_days{day} + timeOfDay};
}

SimTime Local(year_month_day day, minutes timeOfDay)
{
    return WarsawClock::FromLocal(local_days{day} + timeOfDay);
}

TEST(WarsawClockTest, SwitchesToSummerTimeOnTheLastSundayOfMarch)
{
    const auto day = 2025y / March / 30d;
    EXPECT_EQ(WarsawClock::SummerTimeStart(2025), Utc(day, hours{1}));
    // One microsecond is the resolution of SimTime, so this is the last instant of winter time;
    // the switch itself already counts as summer.
    EXPECT_EQ(WarsawClock::UtcOffset(Utc(day, hours{1}) - microseconds{1}), hours{1});
    EXPECT_EQ(WarsawClock::UtcOffset(Utc(day, hours{1})), hours{2});
    // 01:59:59 local is followed by 03:00:00 local.
    EXPECT_EQ(WarsawClock::ToLocal(Utc(day, hours{1}) - seconds{1}), local_days{day} + hours{1} + minutes{59} + seconds{59});
    EXPECT_EQ(WarsawClock::ToLocal(Utc(day, hours{1})), local_days{day} + hours{3});
    // A local time in the gap is read with the winter offset.
    EXPECT_EQ(WarsawClock::FromLocal(local_days{day} + hours{2} + minutes{30}), Utc(day, hours{1} + minutes{30}));
}

TEST(WarsawClockTest, SwitchesBackOnTheLastSundayOfOctober)
{
    const auto day = 2025y / October / 26d;
    EXPECT_EQ(WarsawClock::SummerTimeEnd(2025), Utc(day, hours{1}));
    EXPECT_EQ(WarsawClock::UtcOffset(Utc(day, hours{1}) - microseconds{1}), hours{2});
    EXPECT_EQ(WarsawClock::UtcOffset(Utc(day, hours{1})), hours{1});
    // 02:30 local happens twice; the first (summer) instant is taken.
    EXPECT_EQ(WarsawClock::FromLocal(local_days{day} + hours{2} + minutes{30}), Utc(day, minutes{30}));
    // 00:30 and 01:30 UTC both show as 02:30 local, so a round trip through local time can bring
    // back only the first.
    EXPECT_EQ(WarsawClock::ToLocal(Utc(day, minutes{30})), WarsawClock::ToLocal(Utc(day, minutes{90})));
    // Other years: the last Sunday moves.
    EXPECT_EQ(WarsawClock::SummerTimeStart(2024), Utc(2024y / March / 31d, hours{1}));
    // In a month of 31 days the last Sunday falls between the 25th and the 31st; this line takes
    // the earliest case, the one above the latest.
    EXPECT_EQ(WarsawClock::SummerTimeEnd(2026), Utc(2026y / October / 25d, hours{1}));
}

TEST(SessionScheduleTest, PhasesOfATradingDayInWinterAndSummer)
{
    const struct {
        year_month_day day;
        minutes utcNineOClock;
    } days[] = {{2025y / January / 15d, hours{8}}, {2025y / July / 15d, hours{7}}};
    for (const auto& d : days) {
        EXPECT_EQ(Local(d.day, hours{9}), Utc(d.day, d.utcNineOClock));
        // Times are local and hold for both days. 16:49 and 16:50 show that a phase begins exactly
        // on its boundary, and 24:00 is the next midnight, at which the schedule reports a change
        // even though the market stays closed.
        const struct {
            minutes local;
            SessionPhase phase;
            minutes nextChange;
        } cases[] = {
            {hours{3}, SessionPhase::Closed, hours{8} + minutes{30}},
            {hours{8} + minutes{30}, SessionPhase::PreOpen, hours{9}},
            {hours{9}, SessionPhase::Continuous, hours{16} + minutes{50}},
            {hours{16} + minutes{49}, SessionPhase::Continuous, hours{16} + minutes{50}},
            {hours{16} + minutes{50}, SessionPhase::ClosingAuction, hours{17}},
            {hours{17}, SessionPhase::Closed, hours{24}},
        };
        for (const auto& c : cases) {
            const SessionSchedule::State state = SessionSchedule::At(Local(d.day, c.local));
            // The number in a failure message is the local minute of the day: 1010 is 16:50.
            EXPECT_EQ(state.phase, c.phase) << c.local.count();
            EXPECT_EQ(state.nextChange, Local(d.day, c.nextChange)) << c.local.count();
            EXPECT_EQ(state.day, local_days{d.day});
        }
    }
}

TEST(SessionScheduleTest, WeekendsStayClosedUntilMidnight)
{
    // The next change is midnight, not Monday's pre-opening, so whoever follows the schedule goes
    // through the weekend day by day.
    const SessionSchedule::State saturday = SessionSchedule::At(Local(2025y / March / 29d, hours{10}));
    EXPECT_EQ(saturday.phase, SessionPhase::Closed);
    EXPECT_EQ(saturday.nextChange, Local(2025y / March / 30d, hours{0}));
    // The Sunday of the summer-time switch is 23 hours long.
    const SessionSchedule::State sunday = SessionSchedule::At(saturday.nextChange);
    EXPECT_EQ(sunday.phase, SessionPhase::Closed);
    // Sunday begins at 23:00 UTC on Saturday with the winter offset and ends at 22:00 UTC with the
    // summer one.
    EXPECT_EQ(sunday.nextChange - saturday.nextChange, hours{23});
    const SessionSchedule::State monday = SessionSchedule::At(sunday.nextChange);
    EXPECT_EQ(monday.nextChange, Local(2025y / March / 31d, hours{8} + minutes{30}));
    // The same instant in plain UTC: the line above would also pass if the schedule and Local
    // shared a wrong offset.
    EXPECT_EQ(monday.nextChange, Utc(2025y / March / 31d, hours{6} + minutes{30}));
}

}   // namespace
