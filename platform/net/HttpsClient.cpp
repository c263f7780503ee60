/*
 * Runs one GET from address check to finished response. The address is parsed first, then a fresh
 * handle gets the shared transfer options, redirects, test authority and proxy, and only then does
 * the transfer run. Failures return early with an error text, and the body is handed over on
 * success alone. Get reads the limits and proxy without a lock, so set them before threads share
 * the client.
 */
#include "platform/net/HttpsClient.h"

#include "platform/net/CurlEasy.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/HttpsUrl.h"
#include "platform/net/NetHost.h"
#include "platform/util/TextHelper.h"

namespace {

std::wstring FailureText(CURLcode code, const CurlTransfer& transfer, const CurlEasy& curl, std::size_t maxBytes)
{
    // Checked first because a refusal by the write callback arrives as a general write error. The
    // limit is printed in bytes, so the default reads 16777216.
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
    HttpsUrl parsed;
    if (!HttpsUrl::Parse(url, parsed, response.error))
        return response;
    // Built from the shown form of the address, so the query stays out of error texts.
    const std::wstring prefix = L"GET " + parsed.shown + L": ";

    CurlEasy curl;
    CURL* handle = curl.Get();
    if (!handle) {
        response.error = prefix + curl.InitError();
        return response;
    }
    CurlTransfer transfer;
    transfer.maxBytes = m_limits.maxBodyBytes;
    transfer.stop = std::move(stop);
    transfer.Attach(handle, static_cast<long>(m_limits.connectTimeout.count()),
                    static_cast<long>(m_limits.timeout.count()));
    CurlLibrary::EasySetopt(handle, CURLOPT_URL, url.c_str());
    CurlLibrary::EasySetopt(handle, CURLOPT_FOLLOWLOCATION, 1L);
    CurlLibrary::EasySetopt(handle, CURLOPT_MAXREDIRS, m_limits.maxRedirects);
    CurlLibrary::EasySetopt(handle, CURLOPT_ACCEPT_ENCODING, "");

    curl.UseTestAuthorityFor(parsed.host);

    const std::string proxyHost = TextHelper::ToUtf8(m_proxy.host);
    const std::string proxyUser = TextHelper::ToUtf8(m_proxy.user);
    const std::string proxyPassword = TextHelper::ToUtf8(m_proxy.password);
    if (!proxyHost.empty()) {
        // Checked before any proxy option is set: a bad host, or a port outside 1 to 65535, ends
        // the request instead of falling back to a direct connection.
        if (!NetHost::IsValidHost(proxyHost) || m_proxy.port <= 0 || m_proxy.port > 65535) {
            response.error = prefix + L"Invalid proxy server \"" + m_proxy.host + L"\"";
            return response;
        }
        CurlLibrary::EasySetopt(handle, CURLOPT_PROXY, proxyHost.c_str());
        CurlLibrary::EasySetopt(handle, CURLOPT_PROXYPORT, static_cast<long>(m_proxy.port));
        CurlLibrary::EasySetopt(handle, CURLOPT_PROXYTYPE, static_cast<long>(CURLPROXY_HTTP));
        // A password without a user name is ignored.
        if (!proxyUser.empty()) {
            CurlLibrary::EasySetopt(handle, CURLOPT_PROXYUSERNAME, proxyUser.c_str());
            CurlLibrary::EasySetopt(handle, CURLOPT_PROXYPASSWORD, proxyPassword.c_str());
        }
    } else {
        // No proxy from the environment either: the settings decide.
        CurlLibrary::EasySetopt(handle, CURLOPT_PROXY, "");
    }

    const CURLcode code = CurlLibrary::EasyPerform(handle);
    // Read before the result is checked, so a failed transfer still reports a status that had
    // arrived; it is 0 when none had.
    CurlLibrary::EasyGetinfo(handle, CURLINFO_RESPONSE_CODE, &response.status);
    if (code != CURLE_OK) {
        response.error = prefix + FailureText(code, transfer, curl, m_limits.maxBodyBytes);
        return response;
    }
    const char* contentType = nullptr;
    // The text belongs to the handle, so it is copied into the response before the handle is
    // freed.
    if (CurlLibrary::EasyGetinfo(handle, CURLINFO_CONTENT_TYPE, &contentType) == CURLE_OK && contentType)
        response.contentType = contentType;
    // 204 passes, while 304 or 404 fails with its status and content type kept and its body
    // dropped.
    if (response.status < 200 || response.status >= 300) {
        response.error = prefix + L"HTTP " + std::to_wstring(response.status);
        return response;
    }
    response.body = std::move(transfer.body);
    return response;
}
