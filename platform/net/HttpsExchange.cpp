/*
 * Sends one request with a chosen verb and sorts the outcome into the fields of Result. A bad
 * address or a missing handle is refused before anything is sent. After the transfer, the order of
 * checks matters: too large, then cancelled, then other failures as kNoConnection, and last a real
 * answer. An HTTP status such as 500 counts as an answer here, with its text kept and no error
 * set.
 */
#include "platform/net/HttpsExchange.h"

#include "platform/net/CurlEasy.h"
#include "platform/net/CurlTransfer.h"
#include "platform/net/HttpsUrl.h"
#include "platform/util/TextHelper.h"

#include <memory>

namespace {

struct HeaderListFree {
    void operator()(curl_slist* list) const { CurlLibrary::SlistFreeAll(list); }
};

// The statuses a server sends that the system's request object reports
// differently.
long ReportedStatus(long status)
{
    return status == 1223 ? 204 : status;
}

} // namespace

HttpsExchange::Result HttpsExchange::Perform(const Request& request, std::stop_token stop) const
{
    Result result;
    const std::string url = TextHelper::ToUtf8(request.url);
    HttpsUrl parsed;
    if (!HttpsUrl::Parse(url, parsed, result.error)) {
        result.refused = true;
        return result;
    }
    const std::wstring prefix = TextHelper::FromUtf8(request.verb) + L" " + parsed.shown + L": ";
    CurlEasy curl;
    CURL* handle = curl.Get();
    if (!handle) {
        result.refused = true;
        result.error = prefix + curl.InitError();
        return result;
    }
    CurlTransfer transfer;
    transfer.maxBytes = m_options.maxBodyBytes;
    transfer.stop = std::move(stop);
    transfer.Attach(handle, static_cast<long>(m_options.connectTimeout.count()),
                    static_cast<long>(m_options.timeout.count()));
    CurlLibrary::EasySetopt(handle, CURLOPT_URL, url.c_str());
    CurlLibrary::EasySetopt(handle, CURLOPT_FOLLOWLOCATION, 0L);
    CurlLibrary::EasySetopt(handle, CURLOPT_PROXY, "");
    // This replaces the verb text alone; the option set below decides whether a body goes out.
    // With PUT, the POST fields supply the body and this line the name. For GET, request.body is
    // not sent.
    CurlLibrary::EasySetopt(handle, CURLOPT_CUSTOMREQUEST, request.verb.c_str());
    if (request.verb == "GET") {
        CurlLibrary::EasySetopt(handle, CURLOPT_HTTPGET, 1L);
    } else {
        // libcurl does not copy the body, so the request must stay unchanged until EasyPerform
        // returns. The explicit size lets the body contain zero bytes.
        CurlLibrary::EasySetopt(handle, CURLOPT_POSTFIELDS, request.body.c_str());
        CurlLibrary::EasySetopt(handle, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
    }
    const std::string contentType = "Content-Type: " + request.contentType;
    std::unique_ptr<curl_slist, HeaderListFree> headers(CurlLibrary::SlistAppend(nullptr, contentType.c_str()));
    // No "Expect: 100-continue" wait before a body.
    headers.reset(CurlLibrary::SlistAppend(headers.release(), "Expect:"));
    // The list is not copied either, so headers has to outlive the transfer.
    CurlLibrary::EasySetopt(handle, CURLOPT_HTTPHEADER, headers.get());

    const std::string user = TextHelper::ToUtf8(request.user);
    const std::string password = TextHelper::ToUtf8(request.password);
    if (!user.empty() || !password.empty()) {
        CurlLibrary::EasySetopt(handle, CURLOPT_HTTPAUTH, static_cast<long>(CURLAUTH_BASIC));
        CurlLibrary::EasySetopt(handle, CURLOPT_USERNAME, user.c_str());
        CurlLibrary::EasySetopt(handle, CURLOPT_PASSWORD, password.c_str());
    }
    const std::string caBundle = TextHelper::ToUtf8(m_options.caBundle);
    // A configured bundle takes precedence; the test authority would otherwise overwrite the same
    // option.
    if (!caBundle.empty())
        CurlLibrary::EasySetopt(handle, CURLOPT_CAINFO, caBundle.c_str());
    else
        curl.UseTestAuthorityFor(parsed.host);

    const CURLcode code = CurlLibrary::EasyPerform(handle);
    long status = 0;
    CurlLibrary::EasyGetinfo(handle, CURLINFO_RESPONSE_CODE, &status);
    // Comes before the general failure check, where the write error from an oversized body would
    // be reported as no connection.
    if (transfer.tooLarge || code == CURLE_FILESIZE_EXCEEDED) {
        // The server answered, at more length than any answer may have.
        result.status = ReportedStatus(status);
        result.tooLarge = true;
        result.error = prefix + L"answer larger than " + std::to_wstring(m_options.maxBodyBytes) + L" bytes";
        return result;
    }
    if (code == CURLE_ABORTED_BY_CALLBACK) {
        // The status stays 0, even if the server had already begun to answer.
        result.aborted = true;
        result.error = prefix + L"Cancelled";
        return result;
    }
    if (code != CURLE_OK) {
        // Whatever kept the answer from arriving: no connection.
        result.status = kNoConnection;
        result.untrustedCertificate = code == CURLE_PEER_FAILED_VERIFICATION;
        result.error = prefix + curl.ErrorText(code);
        return result;
    }
    result.status = ReportedStatus(status);
    result.text = std::move(transfer.body);
    // libcurl writes a curl_off_t for this item, so a narrower variable would be overrun.
    curl_off_t retryAfter = 0;
    if (CurlLibrary::EasyGetinfo(handle, CURLINFO_RETRY_AFTER, &retryAfter) == CURLE_OK && retryAfter > 0)
        result.retryAfter = std::chrono::seconds(retryAfter);
    return result;
}
