/*
 * Finds the trading phase and the time of its next change for a moment in UTC. The moment is
 * converted to Warsaw time, looked up in a table of phase starts, and the next change is converted
 * back to UTC.
 */
#include "plugins/simprovider/SessionSchedule.h"

#include "platform/util/WarsawClock.h"

#include <array>

using namespace std::chrono;

namespace {

struct PhaseStart {
    minutes timeOfDay;
    SessionPhase phase;
};

// The rows must stay in ascending order, because the search stops at the first start still ahead.
constexpr std::array<PhaseStart, 5> kTradingDay{{
    {hours{0}, SessionPhase::Closed},
    {hours{8} + minutes{30}, SessionPhase::PreOpen},
    {hours{9}, SessionPhase::Continuous},
    {hours{16} + minutes{50}, SessionPhase::ClosingAuction},
    {hours{17}, SessionPhase::Closed},
}};

bool IsTradingDay(local_days day)
{
    const weekday wd{day};
    return wd != Saturday && wd != Sunday;
}

}   // namespace

SessionSchedule::State SessionSchedule::At(SimTime utc)
{
    const WarsawClock::LocalTime local = WarsawClock::ToLocal(utc);
    State state;
    state.day = floor<days>(local);
    const auto timeOfDay = local - state.day;
    // Midnight is the next change when no later phase start is found: on weekends and after 17:00.
    WarsawClock::LocalTime next = state.day + days{1};
    if (IsTradingDay(state.day)) {
        // At 16:55 the closing auction is the last start passed, and 17:00 ends the search as the
        // next change.
        for (const PhaseStart& start : kTradingDay) {
            if (timeOfDay >= start.timeOfDay) {
                state.phase = start.phase;
            } else {
                next = state.day + start.timeOfDay;
                break;
            }
        }
    }
    state.nextChange = WarsawClock::FromLocal(next);
    return state;
}
