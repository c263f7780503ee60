/*
 * Decides whether a text may serve as a host in a URL or as a mail domain, purely by its form and
 * without any name lookup. Names go through one label-by-label check, while inet_pton judges
 * address literals.
 */
#include "platform/net/NetHost.h"

#include <arpa/inet.h>

#include <algorithm>

namespace {

constexpr std::size_t kMaxName = 253;
constexpr std::size_t kMaxLabel = 63;

bool IsLabelCharacter(char c, bool anyUtf8Letter)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' ||
           (anyUtf8Letter && static_cast<unsigned char>(c) >= 0x80);
}

} // namespace

bool NetHost::IsValidHost(const std::string& host)
{
    return IsIpv6Literal(host) || IsValidName(host, false);
}

bool NetHost::IsValidMailDomain(const std::string& domain)
{
    return IsValidName(domain, true);
}

bool NetHost::IsValidName(const std::string& host, bool anyUtf8Letter)
{
    // One final dot names the root ("example.pl.").
    const std::string name = !host.empty() && host.back() == '.' ? host.substr(0, host.size() - 1) : host;
    if (name.empty() || name.size() > kMaxName)
        return false;
    std::size_t start = 0;
    while (true) {
        // Without a further dot the label runs to the end of the name. "example.pl" gives the
        // labels at 0 to 7 and 8 to 10, then returns true; "a..b" fails on the empty label between
        // its dots.
        const std::size_t end = std::min(name.find('.', start), name.size());
        const std::string label = name.substr(start, end - start);
        if (label.empty() || label.size() > kMaxLabel || label.front() == '-' || label.back() == '-')
            return false;
        for (char c : label) {
            if (!IsLabelCharacter(c, anyUtf8Letter))
                return false;
        }
        if (end == name.size())
            return true;
        start = end + 1;
    }
}

bool NetHost::IsIpv6Literal(const std::string& host)
{
    in6_addr address{};
    return inet_pton(AF_INET6, host.c_str(), &address) == 1;
}

bool NetHost::IsLoopback(const std::string& host)
{
    if (host == "localhost")
        return true;
    in_addr v4{};
    if (inet_pton(AF_INET, host.c_str(), &v4) == 1)
        return (ntohl(v4.s_addr) >> 24) == 127;
    in6_addr v6{};
    return inet_pton(AF_INET6, host.c_str(), &v6) == 1 && IN6_IS_ADDR_LOOPBACK(&v6);
}
