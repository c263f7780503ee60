#include "platform/net/HttpsClient.h"

#include "platform/net/CurlEasy.h"
#include "platform/net/NetHost.h"
#include "platform/util/TextHelper.h"

#include <memory>

namespace {

struct UrlDeleter {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
    void operator()(char* part) const { curl_free(part); }
};

// The checked parts of an address.
struct ParsedUrl {
    std::string host;
    // Scheme, host, port and path: what error texts show, without the query,
    // which may carry a token.
    std::wstring shown;
};

std::string UrlPart(CURLU* url, CURLUPart which)
{
    char* part = nullptr;
    if (curl_url_get(url, which, &part, 0) != CURLUE_OK || part == nullptr)
        return {};
    std::unique_ptr<char, UrlDeleter> owned(part);
    return part;
}

// False with the reason in `error` for anything but a plain https:// address.
bool ParseHttpsUrl(const std::string& text, ParsedUrl& parsed, std::wstring& error)
{
    if (text.empty()) {
        error = L"No address";
        return false;
    }
    std::unique_ptr<CURLU, UrlDeleter> url(curl_url());
    if (!url || curl_url_set(url.get(), CURLUPART_URL, text.c_str(), 0) != CURLUE_OK) {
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
    const std::string port = UrlPart(url.get(), CURLUPART_PORT);
    if (!port.empty())
        shown += ":" + port;
    shown += UrlPart(url.get(), CURLUPART_PATH);
    parsed.shown = TextHelper::FromUtf8(shown);
    return true;
}

struct Transfer {
    std::string body;
    std::size_t maxBytes = 0;
    bool tooLarge = false;
    std::stop_token stop;
};

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<Transfer*>(user);
    const std::size_t length = size * count;
    if (transfer->body.size() + length > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, length);
    return length;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<Transfer*>(user)->stop.stop_requested() ? 1 : 0;
}

std::wstring FailureText(CURLcode code, const Transfer& transfer, const CurlEasy& curl, std::size_t maxBytes)
{
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED)
        return L"The answer is larger than " + std::to_wstring(maxBytes) + L" bytes";
    if (code == CURLE_ABORTED_BY_CALLBACK)
        return L"Cancelled";
    return curl.ErrorText(code);
}

} // namespace

HttpsResponse HttpsClient::Get(const std::wstring& urlText, std::stop_token stop) const
{
    HttpsResponse response;
    const std::string url = TextHelper::ToUtf8(urlText);
    ParsedUrl parsed;
    if (!ParseHttpsUrl(url, parsed, response.error))
        return response;
    const std::wstring prefix = L"GET " + parsed.shown + L": ";

    CurlEasy curl;
    CURL* handle = curl.Get();
    if (!handle) {
        response.error = prefix + L"libcurl could not be initialised";
        return response;
    }
    Transfer transfer;
    transfer.maxBytes = m_limits.maxBodyBytes;
    transfer.stop = std::move(stop);

    curl_easy_setopt(handle, CURLOPT_URL, url.c_str());
    curl_easy_setopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    curl_easy_setopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    curl_easy_setopt(handle, CURLOPT_MAXREDIRS, m_limits.maxRedirects);
    curl_easy_setopt(handle, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(m_limits.connectTimeout.count()));
    curl_easy_setopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(m_limits.timeout.count()));
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    curl_easy_setopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl_easy_setopt(handle, CURLOPT_ACCEPT_ENCODING, "");
    curl_easy_setopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(m_limits.maxBodyBytes));
    curl_easy_setopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    curl_easy_setopt(handle, CURLOPT_WRITEDATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    curl_easy_setopt(handle, CURLOPT_XFERINFODATA, &transfer);
    curl_easy_setopt(handle, CURLOPT_NOPROGRESS, 0L);

    curl.UseTestAuthorityFor(parsed.host);

    const std::string proxyHost = TextHelper::ToUtf8(m_proxy.host);
    const std::string proxyUser = TextHelper::ToUtf8(m_proxy.user);
    const std::string proxyPassword = TextHelper::ToUtf8(m_proxy.password);
    if (!proxyHost.empty()) {
        if (!NetHost::IsValidHost(proxyHost) || m_proxy.port <= 0 || m_proxy.port > 65535) {
            response.error = prefix + L"Invalid proxy server \"" + m_proxy.host + L"\"";
            return response;
        }
        curl_easy_setopt(handle, CURLOPT_PROXY, proxyHost.c_str());
        curl_easy_setopt(handle, CURLOPT_PROXYPORT, static_cast<long>(m_proxy.port));
        curl_easy_setopt(handle, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        if (!proxyUser.empty()) {
            curl_easy_setopt(handle, CURLOPT_PROXYUSERNAME, proxyUser.c_str());
            curl_easy_setopt(handle, CURLOPT_PROXYPASSWORD, proxyPassword.c_str());
        }
    } else {
        // No proxy from the environment either: the settings decide.
        curl_easy_setopt(handle, CURLOPT_PROXY, "");
    }

    const CURLcode code = curl_easy_perform(handle);
    curl_easy_getinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = prefix + FailureText(code, transfer, curl, m_limits.maxBodyBytes);
        return response;
    }
    const char* contentType = nullptr;
    if (curl_easy_getinfo(handle, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        response.contentType = contentType;
    if (response.status < 200 || response.status >= 300) {
        response.error = prefix + L"HTTP " + std::to_wstring(response.status);
        return response;
    }
    response.body = std::move(transfer.body);
    return response;
}
