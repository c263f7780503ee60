#pragma once
#include "platform/net/HttpsResponse.h"

#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

// Fetches documents over HTTPS (libcurl). Only https:// addresses are taken,
// redirects are followed only to https:// addresses and only a few times, the
// server's certificate and name are always verified against the system's
// authorities (tests: CurlEasy::TrustTestAuthorityForLoopback), and the body
// is refused once it grows past a limit. An address with a user name or
// password is refused, so no error text or log line ever carries
// credentials. Each Get is independent: a client may be used from several
// threads at once.
class HttpsClient {
public:
    struct Limits {
        std::chrono::milliseconds connectTimeout{15000};
        // The whole transfer, redirects included.
        std::chrono::milliseconds timeout{60000};
        std::size_t maxBodyBytes = 16u << 20;
        long maxRedirects = 5;
    };
    // An HTTP proxy; an empty host means a direct connection.
    struct Proxy {
        std::wstring host;
        int port = 0;
        std::wstring user;
        std::wstring password;
    };

    void SetLimits(const Limits& limits) { m_limits = limits; }
    const Limits& GetLimits() const { return m_limits; }
    void SetProxy(const Proxy& proxy) { m_proxy = proxy; }

    // GET `url`. A final status outside 200-299 is a failure too. A stop request
    // ends the transfer early as a failure.
    HttpsResponse Get(const std::wstring& url, std::stop_token stop = {}) const;

private:
    Limits m_limits;
    Proxy m_proxy;
};
