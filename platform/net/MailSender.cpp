/*
 * Sends one mail at a time through a libcurl easy handle. SendEmail copies the server data and
 * limits under m_mutex, then lets Send check the input, choose the encryption, build the message
 * and run the transfer without that lock. During the transfer libcurl calls back for the message
 * bytes and for progress, which is where a stop request or the deadline ends it. The outcome goes
 * through SetLastError, so GetLastError describes the latest send that finished and is empty after
 * a success.
 */
#include "platform/net/MailSender.h"

#include "platform/net/CurlEasy.h"
#include "platform/net/MailMessage.h"
#include "platform/net/NetHost.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <atomic>
#include <cstring>
#include <memory>

namespace {

// Shared by all senders in the process, and atomic because Send reads it without holding a lock.
std::atomic<bool> g_allowPlainLoopbackLogin{false};

// What a failed send means, in the user's words; libcurl's text follows it.
const wchar_t* FailureText(CURLcode code, long response)
{
    switch (code) {
    case CURLE_COULDNT_RESOLVE_HOST:
        return L"nie znaleziono serwera o tej nazwie";
    case CURLE_COULDNT_CONNECT:
        return L"serwer nie przyjmuje połączeń";
    case CURLE_OPERATION_TIMEDOUT:
        return L"serwer nie odpowiedział na czas";
    case CURLE_ABORTED_BY_CALLBACK:
        return MailSender::kAbandonedText;
    case CURLE_LOGIN_DENIED:
        return L"serwer odrzucił użytkownika lub hasło";
    case CURLE_PEER_FAILED_VERIFICATION:
        return L"certyfikat serwera nie jest zaufany";
    case CURLE_USE_SSL_FAILED:
        return L"serwer nie oferuje połączenia szyfrowanego (STARTTLS)";
    case CURLE_SSL_CONNECT_ERROR:
        return L"nie udało się nawiązać połączenia szyfrowanego";
    case CURLE_SEND_ERROR:
    case CURLE_RECV_ERROR:
    case CURLE_GOT_NOTHING:
        return L"połączenie z serwerem zostało przerwane";
    default:
        // SMTP replies from 500 up are permanent refusals, so 550 gives the text about a rejected
        // message, while 451, or 0 when no reply came, gives the general one.
        return response >= 500 ? L"serwer odrzucił wiadomość" : L"błąd wysyłania";
    }
}

// The message and how much of it libcurl has already taken. libcurl holds only a pointer to it, so
// it must outlive the transfer.
struct Upload {
    std::string data;
    std::size_t offset = 0;
};

std::size_t ReadUpload(char* buffer, std::size_t size, std::size_t count, void* user) {
    auto* upload = static_cast<Upload*>(user);
    // The offset never passes the size, so the subtraction cannot wrap. A 20-byte message read
    // through a 16-byte buffer goes out as 16, then 4, then 0 bytes, and the 0 tells libcurl that
    // the upload is complete.
    const std::size_t length = std::min(size * count, upload->data.size() - upload->offset);
    std::memcpy(buffer, upload->data.data() + upload->offset, length);
    upload->offset += length;
    return length;
}

// Ends a transfer when the stop is asked for or the send's own deadline has
// passed: libcurl's time-outs leave out the wait for the answer to QUIT.
struct Progress {
    std::stop_token stop;
    std::chrono::steady_clock::time_point deadline;
    // Tells a passed deadline from a requested stop, since libcurl reports both as
    // CURLE_ABORTED_BY_CALLBACK.
    bool overdue = false;
};

int OnProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t)
{
    auto* progress = static_cast<Progress*>(user);
    // Tested before the clock, so a stop that comes together with the deadline is still reported
    // as a stop. A non-zero result makes libcurl abort the transfer.
    if (progress->stop.stop_requested())
        return 1;
    progress->overdue = std::chrono::steady_clock::now() >= progress->deadline;
    return progress->overdue ? 1 : 0;
}

struct SlistDeleter {
    void operator()(curl_slist* list) const { CurlLibrary::SlistFreeAll(list); }
};

}   // namespace

MailSender::MailSender() = default;

MailSender::~MailSender() = default;

bool MailSender::IsValidAddress(const std::wstring& address)
{
    const std::size_t at = address.find(L'@');
    // Refuses an empty local part ("@example.pl"), a missing '@' and a second one ("a@b@c"). An
    // empty domain is left to the domain check at the end.
    if (at == 0 || at == std::wstring::npos || address.find(L'@', at + 1) != std::wstring::npos)
        return false;
    for (wchar_t c : address) {
        // The first comparison also catches a NUL character, which wcschr would otherwise match
        // with the terminator of its list. Quoted local parts and domains in square brackets are
        // refused by the list.
        if (c <= L' ' || c == 0x7F || std::wcschr(L"<>,;\"\\()[]", c) != nullptr)
            return false;
    }
    // The domain is checked as UTF-8, so its length limits count bytes: a Polish letter such as
    // "ł" takes two.
    return NetHost::IsValidMailDomain(TextHelper::ToUtf8(address.substr(at + 1)));
}

bool MailSender::IsValidPort(int port)
{
    return port >= 0 && port <= 65535;
}

void MailSender::AllowPlainLoopbackLogin(bool allow) {
    g_allowPlainLoopbackLogin = allow;
}

void MailSender::SetupSender(const std::wstring& host, const std::wstring& user, const std::wstring& password,
                             int port, bool ssl, bool starttls) {
    std::lock_guard lock(m_mutex);
    m_server = Server{host, user, password, port, ssl, starttls};
}

bool MailSender::SendEmail(const std::wstring& recipient, const std::wstring& subject, const std::wstring& body,
                           std::stop_token stop) {
    // Held for the whole transfer, whereas m_mutex is held just for the copy below, so SetupSender
    // and GetLastError need not wait for a slow server. Where both are held, m_sendMutex is taken
    // first.
    std::lock_guard sendLock(m_sendMutex);
    Server server;
    Limits limits;
    {
        std::lock_guard lock(m_mutex);
        server = m_server;
        limits = m_limits;
    }
    std::wstring error;
    const bool sent = Send(server, limits, recipient, subject, body, std::move(stop), error);
    // Must run without m_mutex, which SetLastError locks itself. The password comes from the copy
    // used for this send, as SetupSender may have stored another one meanwhile.
    SetLastError(sent ? std::wstring() : error, server.password);
    return sent;
}

void MailSender::SetLimits(const Limits& limits) {
    std::lock_guard lock(m_mutex);
    m_limits = limits;
}

std::wstring MailSender::GetLastError() const {
    std::lock_guard lock(m_mutex);
    return m_lastError;
}

void MailSender::SetLastError(const std::wstring& error, const std::wstring& password) {
    std::wstring text = error;
    // No path puts the password into a text, but a server may echo anything.
    if (!password.empty()) {
        // The search goes on after the three asterisks just written. Starting again at the same
        // place would never end for a password such as "*", which the replacement itself contains.
        for (std::size_t at = text.find(password); at != std::wstring::npos; at = text.find(password, at + 3))
            text.replace(at, password.size(), L"***");
    }
    std::lock_guard lock(m_mutex);
    m_lastError = text;
}

bool MailSender::Send(const Server& server, const Limits& limits, const std::wstring& recipientText,
                      const std::wstring& subject, const std::wstring& body, std::stop_token stop,
                      std::wstring& error) const {
    // Line breaks are removed before the checks, so the values checked are the very ones that go
    // into the URL, the envelope and the headers.
    const std::string host = TextHelper::ToUtf8(MailMessage::StripLineBreaks(server.host));
    const std::wstring recipient = MailMessage::StripLineBreaks(recipientText);
    const std::wstring user = MailMessage::StripLineBreaks(server.user);
    if (!NetHost::IsValidHost(host)) {
        error = L"Niepoprawna nazwa serwera SMTP „" + TextHelper::FromUtf8(host) + L"”";
        return false;
    }
    if (!IsValidPort(server.port)) {
        error = L"Niepoprawny port serwera SMTP " + std::to_wstring(server.port);
        return false;
    }
    if (!IsValidAddress(recipient)) {
        error = L"Niepoprawny adres odbiorcy „" + recipient + L"”";
        return false;
    }
    const std::wstring from = IsValidAddress(user) ? user : recipient;

    std::string url = server.ssl ? "smtps://" : "smtp://";
    url += NetHost::IsIpv6Literal(host) ? "[" + host + "]" : host;
    if (server.port != 0)
        url += ":" + std::to_string(server.port);

    const bool login = !user.empty();
    curl_usessl useSsl = login ? CURLUSESSL_ALL : CURLUSESSL_TRY;
    // ssl or starttls demands TLS even where a plain login is allowed. That exception needs a
    // login, the test switch and a loopback host together, so "jan" at "mail.example.pl" with
    // neither flag set keeps CURLUSESSL_ALL.
    if (server.ssl || server.starttls)
        useSsl = CURLUSESSL_ALL;
    else if (login && g_allowPlainLoopbackLogin && NetHost::IsLoopback(host))
        useSsl = CURLUSESSL_NONE;

    Upload upload;
    upload.data = MailMessage::Build({from, recipient, subject, body, std::chrono::system_clock::now()});

    CurlEasy curl;
    if (!curl.Get()) {
        error = curl.InitError();
        return false;
    }
    // libcurl copies string options but keeps only the pointer to this list, so the list has to
    // live until EasyPerform returns.
    std::unique_ptr<curl_slist, SlistDeleter> recipients(
        CurlLibrary::SlistAppend(nullptr, ("<" + TextHelper::ToUtf8(recipient) + ">").c_str()));
    const std::string mailFrom = "<" + TextHelper::ToUtf8(from) + ">";
    const std::string userUtf8 = TextHelper::ToUtf8(user);
    const std::string passwordUtf8 = TextHelper::ToUtf8(server.password);

    CURL* handle = curl.Get();
    CurlLibrary::EasySetopt(handle, CURLOPT_URL, url.c_str());
    CurlLibrary::EasySetopt(handle, CURLOPT_PROTOCOLS_STR, "smtp,smtps");
    // Keeps libcurl from using signals for its time-outs, since they would act on the whole
    // process when a send runs on a worker thread.
    CurlLibrary::EasySetopt(handle, CURLOPT_NOSIGNAL, 1L);
    CurlLibrary::EasySetopt(handle, CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(limits.connectTimeout.count()));
    CurlLibrary::EasySetopt(handle, CURLOPT_TIMEOUT_MS, static_cast<long>(limits.timeout.count()));
    // Each answer of the server within the same time (libcurl's own default
    // is 120 s whatever the limits say).
    const auto responseSeconds = std::chrono::ceil<std::chrono::seconds>(limits.timeout).count();
    // The option takes whole seconds, so 1500 ms is rounded up to 2, and a limit of zero or less
    // becomes 1.
    CurlLibrary::EasySetopt(handle, CURLOPT_SERVER_RESPONSE_TIMEOUT, static_cast<long>(std::max<long long>(responseSeconds, 1)));
    Progress progress{std::move(stop), std::chrono::steady_clock::now() + limits.timeout};
    CurlLibrary::EasySetopt(handle, CURLOPT_XFERINFOFUNCTION, OnProgress);
    CurlLibrary::EasySetopt(handle, CURLOPT_XFERINFODATA, &progress);
    // libcurl calls OnProgress only with this switched off; without it neither the stop nor the
    // deadline would be noticed.
    CurlLibrary::EasySetopt(handle, CURLOPT_NOPROGRESS, 0L);
    // Closed at the end of the transfer, while the progress calls above still
    // bound the wait for the answer to QUIT; a connection left for reuse
    // would be closed by the handle's clean-up, which waits unbounded.
    CurlLibrary::EasySetopt(handle, CURLOPT_FORBID_REUSE, 1L);
    CurlLibrary::EasySetopt(handle, CURLOPT_USE_SSL, static_cast<long>(useSsl));
    CurlLibrary::EasySetopt(handle, CURLOPT_SSL_VERIFYPEER, 1L);
    CurlLibrary::EasySetopt(handle, CURLOPT_SSL_VERIFYHOST, 2L);
    // This is the lowest version accepted, not the only one, so TLS 1.3 can still be negotiated.
    CurlLibrary::EasySetopt(handle, CURLOPT_SSLVERSION, static_cast<long>(CURL_SSLVERSION_TLSv1_2));
    curl.UseTestAuthorityFor(host);
    if (login) {
        CurlLibrary::EasySetopt(handle, CURLOPT_USERNAME, userUtf8.c_str());
        CurlLibrary::EasySetopt(handle, CURLOPT_PASSWORD, passwordUtf8.c_str());
    }
    CurlLibrary::EasySetopt(handle, CURLOPT_MAIL_FROM, mailFrom.c_str());
    CurlLibrary::EasySetopt(handle, CURLOPT_MAIL_RCPT, recipients.get());
    // Makes libcurl send a mail from the read callback; with recipients but no upload it would ask
    // the server to verify the address instead.
    CurlLibrary::EasySetopt(handle, CURLOPT_UPLOAD, 1L);
    CurlLibrary::EasySetopt(handle, CURLOPT_READFUNCTION, ReadUpload);
    CurlLibrary::EasySetopt(handle, CURLOPT_READDATA, &upload);

    CURLcode code = CurlLibrary::EasyPerform(handle);
    if (code == CURLE_OK)
        return true;
    // Gives the send's own deadline the same wording as libcurl's time-out. A stop leaves overdue
    // false and keeps its code, which FailureText turns into kAbandonedText.
    if (code == CURLE_ABORTED_BY_CALLBACK && progress.overdue)
        code = CURLE_OPERATION_TIMEDOUT;
    long response = 0;
    CurlLibrary::EasyGetinfo(handle, CURLINFO_RESPONSE_CODE, &response);
    error = L"Nie wysłano poczty przez " + TextHelper::FromUtf8(url) + L": " + FailureText(code, response) + L" (" +
            curl.ErrorText(code);
    // Stays 0 when the server never replied, and the code is then left out. A refused login may
    // end in "..., kod SMTP 535)".
    if (response != 0)
        error += L", kod SMTP " + std::to_wstring(response);
    error += L")";
    return false;
}
