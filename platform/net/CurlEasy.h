#pragma once
#include <curl/curl.h>

#include <string>

// One libcurl easy handle with its error buffer; libcurl's global set-up runs
// once per process before the first handle.
class CurlEasy {
public:
    CurlEasy();
    ~CurlEasy();
    CurlEasy(const CurlEasy&) = delete;
    CurlEasy& operator=(const CurlEasy&) = delete;

    // Null when libcurl could not make a handle.
    CURL* Get() const { return m_handle; }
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
    char m_errorBuffer[CURL_ERROR_SIZE] = {};
};
