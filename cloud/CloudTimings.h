#pragma once
#include <algorithm>
#include <chrono>
#include <cstddef>

// The periods and bounds of the cloud worker; tests shorten them.
struct CloudTimings {
    using ms = std::chrono::milliseconds;
    // The user poll: address set before the start, and set later.
    ms pollAddressSet{1000};
    ms pollAddressNotSet{5000};
    // How long the modification notice may take after a change of a definition.
    ms notice{6000};
    // How long the worker waits for the main thread's acknowledgement.
    ms acknowledge{6000};
    // A read that found no connection is repeated after this, doubled each
    // time, at most `maxRetries` times.
    ms retryBase{2000};
    int maxRetries = 3;
    // Once the repeats are used up the worker stops asking for this long,
    // doubled after each pause up to `longestPause`, unless the user acts or
    // the address changes first: a brief outage heals by itself within
    // about a minute, a long one costs a request every few minutes.
    ms pauseAfterOutage{15 * 1000};
    ms longestPause{5 * 60 * 1000};
    // Refused logins in a row before the worker stops asking.
    int maxUnauthorized = 3;
    // The exchange's own limits.
    ms connectTimeout{15000};
    ms transferTimeout{60000};
    // The longest answer read; a longer one is told and not fetched again.
    std::size_t maxAnswerBytes = 16u << 20;

    // The pause after `pausesBefore` pauses of the same outage.
    ms PauseAfterOutage(int pausesBefore) const
    {
        ms pause = pauseAfterOutage;
        for (int n = 0; n < pausesBefore && pause < longestPause; ++n)
            pause *= 2;
        return std::min(pause, longestPause);
    }
};
