#pragma once
#include "platform/net/CurlEasy.h"

#include <cstddef>
#include <stop_token>
#include <string>

// The body a transfer collects, bounded, and the stop request that aborts it
// from another thread at the next progress call.
struct CurlTransfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::stop_token stop;

    // Sets the write and progress callbacks of `handle` to this transfer, and
    // the options every HTTPS transfer of the program shares: https only,
    // peer and host verified, TLS 1.2 or later, no signals, the timeouts and
    // the body limit.
    void Attach(CURL* handle, long connectTimeoutMs, long timeoutMs);
};
