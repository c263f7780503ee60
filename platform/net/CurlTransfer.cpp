/*
 * Gathers the body in memory and lets another thread stop the transfer. Attach registers this
 * object's address with the handle, so the object must stay in place until the transfer ends, and
 * maxBytes must be set before the call.
 */
#include "platform/net/CurlTransfer.h"

namespace {

std::size_t WriteBody(char* data, std::size_t size, std::size_t count, void* user)
{
    auto* transfer = static_cast<CurlTransfer*>(user);
    const std::size_t length = size * count;
    // Exactly maxBytes is still accepted: with a limit of 10 and 8 bytes held, a block of 2 fits
    // and one of 3 is refused. Returning 0 makes libcurl fail with a write error, which tooLarge
    // tells apart from others.
    if (transfer->body.size() + length > transfer->maxBytes) {
        transfer->tooLarge = true;
        return 0;
    }
    transfer->body.append(data, length);
    return length;
}

int Progress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    return static_cast<CurlTransfer*>(user)->stop.stop_requested() ? 1 : 0;
}

} // namespace

void CurlTransfer::Attach(CURL* handle, long connectTimeoutMs, long timeoutMs)
{
    CurlLibrary::EasySetopt(handle, CURLOPT_PROTOCOLS_STR, "https");
    CurlLibrary::EasySetopt(handle, CURLOPT_REDIR_PROTOCOLS_STR, "https");
    CurlLibrary::EasySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    CurlLibrary::EasySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, connectTimeoutMs);
    CurlLibrary::EasySetopt(handle, CURLOPT_TIMEOUT_MS, timeoutMs);
    CurlLibrary::EasySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    CurlLibrary::EasySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    CurlLibrary::EasySetopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    CurlLibrary::EasySetopt(handle, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(maxBytes));
    CurlLibrary::EasySetopt(handle, CURLOPT_WRITEFUNCTION, WriteBody);
    CurlLibrary::EasySetopt(handle, CURLOPT_WRITEDATA, this);
    CurlLibrary::EasySetopt(handle, CURLOPT_XFERINFOFUNCTION, Progress);
    CurlLibrary::EasySetopt(handle, CURLOPT_XFERINFODATA, this);
    // libcurl leaves out the progress callback by default, and stop requests would then go
    // unnoticed.
    CurlLibrary::EasySetopt(handle, CURLOPT_NOPROGRESS, 0L);
}
