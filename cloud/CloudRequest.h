#pragma once
#include "cloud/CloudRequestKind.h"

#include <string>

// One queued request of the cloud worker.
struct CloudRequest {
    std::wstring url;
    std::wstring body;
    int kind = eRequestNotSet;
    // How often a failed read was already repeated.
    int attempts = 0;
    // How often the service refused it with a token it had just granted.
    int refusals = 0;
};
