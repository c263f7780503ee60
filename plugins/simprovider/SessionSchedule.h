#pragma once
#include "plugins/simprovider/SimTime.h"

#include <chrono>

enum class SessionPhase {
    Closed,           // no session (night, weekend)
    PreOpen,          // orders collected for the opening auction
    Continuous,       // continuous trading
    ClosingAuction,   // orders collected for the closing auction
};

// The phases of a Warsaw trading day in local time: pre-open from 08:30, the
// opening auction at 09:00, continuous trading to 16:50, the closing auction
// to 17:00, closed afterwards and on Saturdays and Sundays. Public holidays
// are not modelled: they trade like any weekday.
class SessionSchedule {
public:
    struct State {
        SessionPhase phase = SessionPhase::Closed;
        std::chrono::local_days day;   // the Warsaw date
        SimTime nextChange;            // when the phase or the date changes next
    };

    static State At(SimTime utc);
};
