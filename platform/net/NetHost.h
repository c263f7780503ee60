#pragma once
#include <string>

// Checks on host names and address literals before they go into a URL.
class NetHost {
public:
    // A host name (dot-separated labels of letters, digits and hyphens, none
    // empty or longer than 63, none starting or ending with a hyphen, 253
    // characters at most, one final dot allowed) or an address literal, and
    // nothing that could change the URL.
    static bool IsValidHost(const std::string& host);
    // The domain of an e-mail address: a host name whose labels may also
    // hold letters beyond ASCII (UTF-8), as users type them.
    static bool IsValidMailDomain(const std::string& domain);
    static bool IsIpv6Literal(const std::string& host);
    // "localhost", 127.0.0.0/8 or ::1.
    static bool IsLoopback(const std::string& host);

private:
    static bool IsValidName(const std::string& host, bool anyUtf8Letter);
};
