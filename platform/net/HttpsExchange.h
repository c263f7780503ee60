#pragma once
#include <chrono>
#include <cstddef>
#include <stop_token>
#include <string>

// One synchronous HTTPS request with any verb, a text body and HTTP basic
// authentication, as a REST client needs it (libcurl). What the caller sees
// follows the system's XML HTTP request object: every failure to reach the
// server (name lookup, connection, TLS, time-out) is status 12007 with an
// empty text, and status 1223 reads as 204.
//
// Only https:// addresses are taken; redirects are never followed, so the
// credentials go nowhere but the named host; the server's certificate and
// name are always verified, against the system's authorities or a CA bundle
// the settings name. A stop request aborts the transfer at once.
class HttpsExchange {
public:
    static constexpr long kNoConnection = 12007;

    struct Request {
        std::string verb = "GET";
        std::wstring url;
        std::string body;
        std::string contentType = "text/xml";
        std::wstring user;
        std::wstring password;
    };
    struct Result {
        long status = 0;
        std::string text;
        // The transfer was aborted by the stop request or refused before it
        // started (address not https, no libcurl); status 0 then.
        bool aborted = false;
        bool refused = false;
        // The answer was longer than the body limit; its status is kept, its
        // text dropped.
        bool tooLarge = false;
        // Not reached because the server's certificate (or its name) could
        // not be verified against the trusted authorities; status 12007.
        bool untrustedCertificate = false;
        // The server's Retry-After, when it sent one (seconds, 0 when none).
        std::chrono::seconds retryAfter{0};
        // Why, for the log; never carries the credentials or the query.
        std::wstring error;
    };
    struct Options {
        std::chrono::milliseconds connectTimeout{15000};
        std::chrono::milliseconds timeout{60000};
        std::size_t maxBodyBytes = 16u << 20;
        // A PEM file of authorities to trust instead of the system's; empty
        // for the system's.
        std::wstring caBundle;
    };

    void SetOptions(const Options& options) { m_options = options; }
    const Options& GetOptions() const { return m_options; }

    Result Perform(const Request& request, std::stop_token stop = {}) const;

private:
    Options m_options;
};
