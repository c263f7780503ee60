/*
 * Checks an address with libcurl's own URL parser, so the check and the later transfer read it
 * alike. Parse rejects step by step and fills the result after the scheme and credentials have
 * passed.
 */
#include "platform/net/HttpsUrl.h"

#include "platform/util/TextHelper.h"

#include "platform/net/CurlLibrary.h"

#include <memory>

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { CurlLibrary::UrlCleanup(url); }
    void operator()(char* part) const { CurlLibrary::Free(part); }
};

// A part that is absent and one that cannot be read both come back empty. The returned string is
// copied from the part before owned frees it.
std::string UrlPart(CURLU* url, CURLUPart which)
{
    char* part = nullptr;
    if (CurlLibrary::UrlGet(url, which, &part, 0) != CURLUE_OK || part == nullptr)
        return {};
    std::unique_ptr<char, UrlDeleter> owned(part);
    return part;
}

} // namespace

bool HttpsUrl::Parse(const std::string& text, HttpsUrl& parsed, std::wstring& error)
{
    if (text.empty()) {
        error = L"No address";
        return false;
    }
    // Loading here reports a missing library by its own reason instead of as an invalid address.
    if (!CurlLibrary::Load(error))
        return false;
    std::unique_ptr<CURLU, UrlDeleter> url(CurlLibrary::Url());
    // With no flags, text without a scheme is refused rather than guessed.
    if (!url || CurlLibrary::UrlSet(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
        error = L"Invalid address";
        return false;
    }
    if (UrlPart(url.get(), CURLUPART_SCHEME) != "https") {
        error = L"Only https:// addresses are allowed";
        return false;
    }
    if (!UrlPart(url.get(), CURLUPART_USER).empty() || !UrlPart(url.get(), CURLUPART_PASSWORD).empty()) {
        error = L"Addresses with a user name or password are not allowed";
        return false;
    }
    parsed.host = UrlPart(url.get(), CURLUPART_HOST);
    if (parsed.host.empty()) {
        error = L"Address without a host";
        return false;
    }
    std::string shown = "https://" + parsed.host;
    // Empty unless the address names a port: with port 8443, path /a and a query, the shown text
    // ends in :8443/a.
    const std::string port = UrlPart(url.get(), CURLUPART_PORT);
    if (!port.empty())
        shown += ":" + port;
    shown += UrlPart(url.get(), CURLUPART_PATH);
    parsed.shown = TextHelper::FromUtf8(shown);
    return true;
}
