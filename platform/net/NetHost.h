#pragma once
#include <string>

// Checks on host names and address literals before they go into a URL.
class NetHost {
public:
    // A name or an address literal, and nothing that could change the URL.
    static bool IsValidHost(const std::string& host);
    static bool IsIpv6Literal(const std::string& host);
    // "localhost", 127.0.0.0/8 or ::1.
    static bool IsLoopback(const std::string& host);
};
