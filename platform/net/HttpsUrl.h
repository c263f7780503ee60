#pragma once
#include <string>

// A plain https:// address, checked before any transfer: no other scheme, no
// user name or password inside it, a host.
struct HttpsUrl {
    std::string host;
    // Scheme, host, port and path: what error texts show, without the query,
    // which may carry a token.
    std::wstring shown;

    // False with the reason in `error` for anything but a plain https:// address.
    static bool Parse(const std::string& text, HttpsUrl& parsed, std::wstring& error);
};
