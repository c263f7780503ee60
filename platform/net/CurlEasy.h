#pragma once
#include "platform/net/CurlLibrary.h"

#include <string>

// One libcurl easy handle with its error buffer; the first handle opens
// libcurl and runs its global set-up.
class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    // Null when libcurl could not make a handle; InitError() says why.
    CURL* Get() const { return m_handle; }
    const std::wstring& InitError() const { return m_initError; }
    // libcurl's text for `code`, with the details of the error buffer.
    std::wstring ErrorText(CURLcode code) const;
    // Verifies a loopback `host` against the test authority, when one is set.
    void UseTestAuthorityFor(const std::string& host);

    // For tests with local TLS servers (HTTPS, SMTP): certificates of loopback
    // hosts (127.0.0.0/8, ::1, "localhost") are verified against the
    // authorities in `caFile` instead of the system's. Empty turns it off
    // (the default).
    static void TrustTestAuthorityForLoopback(const std::wstring& caFile);

private:
    CURL* m_handle = nullptr;
    std::wstring m_initError;
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};
