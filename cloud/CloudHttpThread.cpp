/*
 * Runs the requests to the cloud service one at a time on a worker thread. Other threads put
 * requests in m_queue and wake the worker by a message; ContinueQueue takes them off,
 * ExecuteRequest sends each one, and ServeAnswer decides whether the answer goes to the main
 * window, is tried again later or calls for a new token. After posting an answer the worker waits
 * for Acknowledge, or a time limit, before the next request. m_lock guards the queue, token, user
 * data and answer; m_readyMutex guards the handshake.
 */
#include "cloud/CloudHttpThread.h"

#include "cloud/CloudHttpControlResults.h"
#include "cloud/CloudHttpStatus.h"
#include "cloud/CloudLog.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudMessages.h"
#include "cloud/CloudSettings.h"
#include "cloud/CloudTexts.h"
#include "platform/core/AlertReceiver.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/util/TextHelper.h"

#include <algorithm>
#include <ctime>
#include <cwchar>

namespace {

// The format must take exactly one int, as "HTTP %d" does: 503 becomes "HTTP 503". The cast is
// needed because a long passed to a variadic function does not match %d on every platform.
std::wstring Formatted(const wchar_t* format, long value)
{
    wchar_t text[256];
    std::swprintf(text, std::size(text), format, static_cast<int>(value));
    return text;
}

// Null when there is no mediator or it returns no such provider, so callers have to test the
// result.
ProviderBase* OnlineProvider()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    return mediator ? mediator->GetRunningProvider(CloudHttpThread::kOnlineProvider) : nullptr;
}

void LogLine(const wchar_t* function, int line, const std::wstring& text)
{
    PluginBase::LogInfo(CloudTexts::kLogSource, function, line, text);
}

} // namespace

CloudHttpThread::CloudHttpThread(CloudMessageManager& manager, const CloudTimings& timings)
    : OWinThread(L"CloudHttpThread"), m_manager(manager), m_timings(timings), m_lock(L"HttpThread_Lock")
{
}

CloudHttpThread::~CloudHttpThread()
{
    Shutdown();
}

// The thread is created suspended, so the caller still has to start it. Null means that it could
// not be created; the reason is logged here.
std::shared_ptr<CloudHttpThread> CloudHttpThread::Create(CloudMessageManager& manager, const CloudTimings& timings)
{
    auto thread = std::make_shared<CloudHttpThread>(manager, timings);
    if (!thread->CreateInternal(0, OWinThread::CreateSuspended)) {
        PluginBase::LogError(CloudTexts::kLogSource, L"CloudHttpThread::Create", __LINE__,
                             L"Nie można utworzyć wątku usług Chmury.");
        return nullptr;
    }
    return thread;
}

// The stop request ends a running transfer and the wait for an acknowledgement, as both watch
// m_abort. Stop comes last, when neither can hold the worker any longer.
void CloudHttpThread::Shutdown()
{
    m_abort.request_stop();
    {
        // Taking the mutex for a moment closes the gap between the worker's test of its condition
        // and its going to sleep; without it the notification could fall into that gap and be
        // lost.
        std::lock_guard lock(m_readyMutex);
    }
    m_readyChanged.notify_all();
    Stop();
}

void CloudHttpThread::SetUserData(const CloudUserLogData& data)
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::SetUserData");
    m_userData = data;
}

bool CloudHttpThread::HasUserId() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::HasUserId");
    return !m_userData.userId.empty();
}

// Only queues; the worker sees the request when ContinueQueue runs next. The result is true when
// no request is being carried out at that moment, even if others are already waiting.
bool CloudHttpThread::AddRequest(const std::wstring& url, const std::wstring& body, int kind, bool atFront)
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::AddRequest");
    // One request is queued per id, with the id appended to the address and no body. "5;7;" loses
    // its last separator and gives url5 and url7. Deletions go to the back of the queue even when
    // atFront is set.
    if (kind == eDeleteAlerts) {
        std::wstring ids = body;
        while (!ids.empty() && ids.back() == L';')
            ids.pop_back();
        std::size_t start = 0;
        while (true) {
            const std::size_t end = ids.find(L';', start);
            m_queue.push_back({url + ids.substr(start, end - start), L"", kind});
            if (end == std::wstring::npos)
                break;
            start = end + 1;
        }
    } else if (atFront) {
        m_queue.push_front({url, body, kind});
    } else {
        m_queue.push_back({url, body, kind});
    }
    // Asked for while paused: the user acted, the held requests go now.
    if (m_paused.load())
        m_resumeAsked.store(true);
    return m_current.url.empty();
}

// Hands the text out once: the serial is zeroed, so a second call with the same number gets
// nothing. A number that no longer matches belongs to an answer that was dropped or replaced.
std::optional<std::wstring> CloudHttpThread::GetAnswer(unsigned serial)
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::GetAnswer");
    if (serial == 0 || m_answer.serial != serial)
        return std::nullopt;
    m_answer.serial = 0;
    return std::exchange(m_answer.text, std::wstring());
}

// A serial other than the awaited one is ignored. Otherwise a late acknowledgement of an answer
// already given up would release the worker while the next answer is still untaken.
void CloudHttpThread::Acknowledge(unsigned serial)
{
    {
        std::lock_guard lock(m_readyMutex);
        if (serial == 0 || serial != m_waitingSerial)
            return;
        m_waitingSerial = 0;
        m_ready = true;
    }
    m_readyChanged.notify_all();
}

void CloudHttpThread::SetToken(const std::wstring& token)
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::SetToken");
    m_token = token;
}

void CloudHttpThread::OnAddressChanged()
{
    // Set before m_resumeAsked, because ResumeIfAsked tests that flag first: once it sees the wish
    // to resume, it must also see that the address is new.
    m_addressChanged.store(true);
    m_resumeAsked.store(true);
    PostThreadMessage(CloudMessages::kNextRequest);
}

// Between a refusal and the next pass of ContinueQueue this can be the marker kTokenNotValid
// instead of a usable token.
std::wstring CloudHttpThread::GetToken() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::GetToken");
    return m_token;
}

// Counts neither the request being carried out nor those held in m_delayed.
std::size_t CloudHttpThread::GetQueueSize() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::GetQueueSize");
    return m_queue.size();
}

// Runs when the thread starts and passes the limits and the CA bundle to the exchange before any
// request goes out. The poll interval depends on whether the server address is set at this point.
bool CloudHttpThread::InitInstance()
{
    HttpsExchange::Options options;
    options.connectTimeout = m_timings.connectTimeout;
    options.timeout = m_timings.transferTimeout;
    options.maxBodyBytes = m_timings.maxAnswerBytes;
    options.caBundle = m_manager.GetSettings().GetCaBundle();
    m_exchange.SetOptions(options);
    m_pausesInRow = 0;
    const bool addressSet = m_manager.IsServerAddressSet();
    if (!addressSet)
        m_manager.RequestUser();
    m_pollTimer = SetThreadTimer(addressSet ? m_timings.pollAddressSet : m_timings.pollAddressNotSet);
    return true;
}

// Takes the receiver back from the provider before the thread ends, so that the provider is not
// left with it.
int CloudHttpThread::ExitInstance()
{
    UnregisterReceiver();
    return OWinThread::ExitInstance();
}

// Once the thread is stopping, messages go straight to the base class and no new request is
// started from here.
bool CloudHttpThread::ProcessMessage(const Message& message)
{
    if (IsStopping())
        return OWinThread::ProcessMessage(message);
    switch (message.message) {
    case TimerMessage: {
        // An id of 0 stands for "no such timer" in all three members, so it must not match a timer
        // that has been stopped.
        const auto id = static_cast<unsigned>(message.wParam);
        if (id != 0 && id == m_pollTimer)
            OnPollTimer();
        else if (id != 0 && id == m_noticeTimer.load())
            OnNoticeTimer();
        else if (id != 0 && id == m_retryTimer)
            OnRetryTimer();
        else
            return OWinThread::ProcessMessage(message);
        return true;
    }
    case CloudMessages::kRegisterReceiver:
        RegisterReceiver();
        return true;
    // The awaited notice has come: its timer is stopped before it can report a missing notice, and
    // the queue moves on.
    case CloudMessages::kModificationNotice:
        StopNoticeTimer();
        ContinueQueue();
        return true;
    case CloudMessages::kNextRequest:
        ContinueQueue();
        return true;
    default:
        return OWinThread::ProcessMessage(message);
    }
}

// Asks for the user record until its id is known, then ends its own timer. It keeps quiet while a
// request is running or held back, after a refused login, and after a user record that was too
// large, so polling does not add to a queue that cannot move.
void CloudHttpThread::OnPollTimer()
{
    if (!m_manager.IsServerAddressSet())
        return;
    {
        SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::OnPollTimer");
        if (!m_current.url.empty() || m_loginRefused || !m_delayed.empty() || m_tooLarge.count(eGetUser) != 0)
            return;
        // One user request waiting is enough.
        if (std::any_of(m_queue.begin(), m_queue.end(), [](const CloudRequest& r) { return r.kind == eGetUser; }))
            return;
    }
    if (HasUserId()) {
        KillThreadTimer(m_pollTimer);
        m_pollTimer = 0;
        return;
    }
    m_manager.RequestUser();
}

// The service confirmed a change but sent no notice in time, so the main window is told to read
// all alerts again. Stopping the timer makes this happen once per change.
void CloudHttpThread::OnNoticeTimer()
{
    Post(CloudMessages::kReadAllAlerts);
    StopNoticeTimer();
    CloudHttpControlResults::ShowInfo(CloudTexts::kNoModificationNotice);
}

void CloudHttpThread::OnRetryTimer()
{
    ReleaseDelayed();
    ContinueQueue();
}

// Puts the held requests in front of the queue in the order they were held, ahead of anything
// added meanwhile. It also ends the pause and the retry timer, so the timer cannot fire for
// requests already released.
void CloudHttpThread::ReleaseDelayed()
{
    if (m_retryTimer != 0)
        KillThreadTimer(m_retryTimer);
    m_retryTimer = 0;
    m_paused.store(false);
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::ReleaseDelayed");
    m_queue.insert(m_queue.begin(), m_delayed.begin(), m_delayed.end());
    m_delayed.clear();
}

// Takes up a wish to go on that another thread left in m_resumeAsked; the exchange makes sure it
// is served once. A new address forgets the refusals, size limits and outage of the old one.
// Without a new address only a pause is cut short, while an ordinary retry delay runs on.
void CloudHttpThread::ResumeIfAsked()
{
    if (!m_resumeAsked.exchange(false))
        return;
    if (m_addressChanged.exchange(false)) {
        // What was held was meant for the old address.
        SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::ResumeIfAsked");
        m_delayed.clear();
        m_loginRefused = false;
        m_unauthorizedInRow = 0;
        m_outageReported = false;
        m_pausesInRow = 0;
        m_refusalTold.clear();
        m_tooLarge.clear();
    } else if (!m_paused.load()) {
        return;
    }
    // With the count back at 0 the requests get their full series of short retries again, instead
    // of falling into the next pause at the first failure.
    for (CloudRequest& request : m_delayed)
        request.attempts = 0;
    ReleaseDelayed();
}

void CloudHttpThread::StartNoticeTimer()
{
    // Several changes in a row share one timer, which then runs from the last of them.
    StopNoticeTimer();
    m_noticeTimer.store(SetThreadTimer(m_timings.notice));
}

void CloudHttpThread::StopNoticeTimer()
{
    if (const unsigned timer = m_noticeTimer.exchange(0))
        KillThreadTimer(timer);
}

// Doubles the wait with each attempt up to longestPause: attempt 0 waits retryBase, attempt 3
// waits 8 times as long. The clamp at 16 keeps the shift within the range of an int.
std::chrono::milliseconds CloudHttpThread::BackOff(int attempts) const
{
    return std::min(m_timings.retryBase * (1 << std::clamp(attempts, 0, 16)), m_timings.longestPause);
}

// Runs on the worker, which owns the timer. A new delay replaces the running one for all requests
// held, so an earlier request may wait longer or go sooner than it was first given.
void CloudHttpThread::Delay(CloudRequest request, std::chrono::milliseconds delay)
{
    m_delayed.push_back(std::move(request));
    // One timer for all held requests: the latest wish counts.
    if (m_retryTimer != 0)
        KillThreadTimer(m_retryTimer);
    m_retryTimer = SetThreadTimer(delay);
}

// Used when the short retries are used up. Queued reads are dropped but changes stay, as nothing
// else would repeat them. The server's wish in retryAfter can lengthen the pause, though not
// beyond longestPause.
void CloudHttpThread::Pause(CloudRequest request, std::chrono::milliseconds retryAfter)
{
    // The reads still queued would only fail the same way.
    std::erase_if(m_queue, [](const CloudRequest& r) { return CloudRequestKinds::IsRepeatable(r.kind); });
    // After the pause one try, then the next, longer pause.
    request.attempts = m_timings.maxRetries;
    // Lets AddRequest see that a new request should end the pause early.
    m_paused.store(true);
    const auto pause = m_timings.PauseAfterOutage(m_pausesInRow++);
    Delay(std::move(request), std::min(std::max(pause, retryAfter), m_timings.longestPause));
}

// Returns false only when the thread is to end. A time-out counts as an acknowledgement: the
// answer is thrown away and the queue goes on, so a busy main thread cannot hold it up for good.
bool CloudHttpThread::WaitUntilReady()
{
    std::unique_lock lock(m_readyMutex);
    const std::stop_token stop = m_abort.get_token();
    if (!m_readyChanged.wait_for(lock, stop, m_timings.acknowledge, [this] { return m_ready; })) {
        if (stop.stop_requested() || IsStopping())
            return false;
        // The main thread did not take the answer in time: drop it and go on.
        m_ready = true;
        m_waitingSerial = 0;
        // m_readyMutex must be released before m_lock is taken, because PostAnswer takes them in
        // the opposite order; holding both here could deadlock.
        lock.unlock();
        SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::WaitUntilReady");
        m_answer = {};
    }
    return !IsStopping();
}

// Works through the queue until it is empty, a step says Stop or a token is needed. The wait comes
// first, so no request is sent while the previous answer is still with the main thread.
void CloudHttpThread::ContinueQueue()
{
    while (true) {
        if (!WaitUntilReady())
            return;
        ResumeIfAsked();
        bool hasRequest = false;
        {
            SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::ContinueQueue");
            hasRequest = !m_queue.empty();
            // OnUnauthorized left this marker. Clearing it makes the token request go out with
            // login and password, and the main thread is asked to queue that request. If the
            // message cannot be posted, m_tokenAwaited stays false, so the queue is not blocked
            // for a request that will not come.
            if (m_token == kTokenNotValid) {
                m_token.clear();
                m_tokenAwaited = Post(CloudMessages::kNewToken);
                return;
            }
            // Woken before the main thread queued the token request (the
            // poll, a notice, a request of the user): nothing goes out with
            // the login in the refused token's place meanwhile.
            if (m_tokenAwaited && (!hasRequest || m_queue.front().kind != eGetCloudToken))
                return;
            m_tokenAwaited = false;
        }
        if (!hasRequest || ExecuteRequest() == Step::Stop)
            return;
    }
}

// Sends the first request of the queue. Stop leaves the rest of the queue for a later wake-up;
// Continue lets ContinueQueue take the next one.
CloudHttpThread::Step CloudHttpThread::ExecuteRequest()
{
    CloudRequest request;
    HttpsExchange::Request exchange;
    {
        SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::ExecuteRequest");
        if (m_queue.empty())
            return Step::Stop;
        request = std::move(m_queue.front());
        m_queue.pop_front();
        // Queued a while ago, or repeated: the stamp says when it is sent.
        request.url = CloudRequestKinds::WithSendTime(request.url, std::time(nullptr));
        // Marks the worker as busy for AddRequest and OnPollTimer. Each return below has to call
        // ClearCurrent first, or the poll would stay silent from then on.
        m_current = request;
        CloudLog::Instance().Write(L"ExecuteRequest SetNextRequestFromQueue kindReuest: " +
                                   CloudRequestKinds::LogName(request.kind) + L" request:" + request.url);
        // These two reads need a login. Without one the request is dropped and the user is told
        // once, not at every poll.
        if ((request.kind == eGetUser || request.kind == eGetUserCloudData) && m_userData.login.empty()) {
            ClearCurrent();
            if (!m_emptyLoginReported)
                CloudHttpControlResults::ShowInfo(CloudTexts::kUndefinedUser);
            m_emptyLoginReported = true;
            return Step::Stop;
        }
        // After a refused login the queue is emptied request by request without sending any, until
        // ResumeIfAsked lifts the ban for a new address.
        if (m_loginRefused) {
            LogLine(L"CloudHttpThread::ExecuteRequest", __LINE__,
                    L"Żądanie Chmury pominięte: serwer odrzucił dane logowania.");
            ClearCurrent();
            return Step::Continue;
        }
        if (m_tooLarge.count(request.kind) != 0) {
            LogLine(L"CloudHttpThread::ExecuteRequest", __LINE__,
                    L"Żądanie Chmury pominięte: odpowiedź na nie była zbyt duża (" +
                        CloudRequestKinds::LogName(request.kind) + L").");
            ClearCurrent();
            return Step::Continue;
        }
        // When a new e-mail address is already waiting to be confirmed, the request is turned into
        // one that sends the code again; the phone number below is treated in the same way.
        if (request.kind == eChangeUserEmail && !m_userData.newEmail.empty())
            TextHelper::ReplaceFirst(request.url, L"new_email", L"new_email_token_resend");
        if (request.kind == eChangeUserTelNumber && !m_userData.newPhoneNo.empty())
            TextHelper::ReplaceFirst(request.url, L"new_phoneno", L"new_phoneno_token_resend");
        // A token is sent as the password of the fixed user "_token"; without a usable token the
        // user's own login and password go out.
        if (!m_token.empty() && m_token != kTokenNotValid) {
            exchange.user = L"_token";
            exchange.password = m_token;
        } else {
            exchange.user = m_userData.login;
            exchange.password = m_userData.password;
        }
    }
    exchange.verb = CloudRequestKinds::Verb(request.kind);
    // A kind without a verb cannot be sent and is dropped.
    if (exchange.verb.empty()) {
        ClearCurrent();
        return Step::Continue;
    }
    // Kept for OnUnauthorized, which has to know whether a 401 refused the login or only the
    // token.
    const bool withLogin = exchange.user != L"_token";
    exchange.url = request.url;
    exchange.body = TextHelper::ToUtf8(request.body);
    // Runs outside m_lock, so other threads can queue requests and read the state during a long
    // transfer. What the exchange needs was copied under the lock above.
    const HttpsExchange::Result result = m_exchange.Perform(exchange, m_abort.get_token());
    if (result.aborted || IsStopping()) {
        ClearCurrent();
        return Step::Stop;
    }
    // The exchange itself turned the request down, so there is no answer to serve and no retry;
    // the reason goes to both logs.
    if (result.refused) {
        CloudLog::Instance().Write(CloudLog::FailureText(CloudRequestKinds::LogName(request.kind), request.url,
                                                         result.error));
        LogLine(L"CloudHttpThread::ExecuteRequest", __LINE__, L"Żądanie Chmury odrzucone: " + result.error);
        ClearCurrent();
        return Step::Continue;
    }
    if (result.status == HttpsExchange::kNoConnection || result.tooLarge)
        CloudLog::Instance().Write(CloudLog::FailureText(CloudRequestKinds::LogName(request.kind), request.url,
                                                         Formatted(L"HTTP %d", result.status) + L" " + result.error));
    const Step step = ServeAnswer(request, result, withLogin);
    // Only a change the service took is followed by its notice; one its
    // answer refuses is read back by the main thread at once.
    if (CloudRequestKinds::ChangesDefinitions(request.kind) && CloudHttpStatus::Succeeded(result.status) &&
        !CloudHttpControlResults::StatesRefusal(TextHelper::FromUtf8(result.text), request.kind))
        StartNoticeTimer();
    ClearCurrent();
    return step;
}

// Sorts an answer in a fixed order: too large, not available, unauthorized, then delivered. The
// user's message is chosen before the state changes, because m_outageReported must still tell
// whether this outage is new.
CloudHttpThread::Step CloudHttpThread::ServeAnswer(const CloudRequest& request, const HttpsExchange::Result& result,
                                                  bool withLogin)
{
    const long status = result.status == 1223 ? 204 : result.status;
    const std::wstring text = TextHelper::FromUtf8(result.text);
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::ServeAnswer");
    if (result.tooLarge) {
        // Not read, and a read is not fetched again: it would be as large
        // again, at every try. Told once; a change, each time (the user
        // made each).
        const auto limit = static_cast<long>(m_exchange.GetOptions().maxBodyBytes >> 10);
        // The order of the test matters: for a change the insert is not reached, so its kind is
        // never blocked. For a read the insert both finds out whether this is the first time and
        // makes ExecuteRequest skip that kind from now on.
        if (!CloudRequestKinds::IsRepeatable(request.kind) || m_tooLarge.insert(request.kind).second)
            CloudHttpControlResults::ShowInfo(Formatted(CloudTexts::kAnswerTooLarge, limit));
        return Step::Continue;
    }
    // A read whose answer does not read is as good as none: asked again on
    // the outage's bounded schedule, not at once (and not every poll).
    const bool unreadable =
        CloudHttpStatus::Succeeded(status) && !CloudHttpControlResults::IsReadable(request.kind, text);
    const bool unavailable = unreadable || CloudHttpControlResults::IsUnavailable(status);
    const bool repeatable = CloudRequestKinds::IsRepeatable(request.kind);
    // One message per outage, with its first answer, until an exchange gets
    // through: what the check says (a lost connection is "Brak połączenia
    // z serwerem Chmury."), else that the service answers with an error and
    // the read will be repeated. A change is never repeated: the main
    // thread alone tells that it was not saved.
    if (unavailable && !repeatable) {
        // Told: the reads that follow the change fail silently.
        m_outageReported = true;
        return PostAnswer(request.kind, text, status);
    }
    // Silent only for further failures of an outage already reported; an exchange that gets
    // through is checked each time.
    if (!(unavailable && m_outageReported)) {
        if (result.untrustedCertificate) {
            // The cause in words, not only that the server was not reached.
            CloudHttpControlResults::ShowInfo(CloudTexts::kUntrustedCertificate);
        } else if (unreadable) {
            std::wstring told = CloudTexts::kAnswerUnreadable;
            TextHelper::ReplaceFirst(told, L"%s", CloudRequestKinds::Subject(request.kind));
            CloudHttpControlResults::ShowInfo(told);
        } else if (status == CloudHttpStatus::kUnauthorized) {
            // Not the answer's own words ("wrong login"): a refused login is
            // told once, when its tries are used up; a refused token is
            // renewed without a word.
        } else {
            CloudHttpControlResults check(text, request.kind, static_cast<int>(status));
            check.Check(request.kind == eGetAllAlerts);
            // The check found no words of its own, so the user gets the general text with the
            // status, such as 503.
            if (unavailable && check.GetShownText().empty())
                CloudHttpControlResults::ShowInfo(Formatted(CloudTexts::kServiceError, status));
        }
    }
    if (unavailable) {
        m_outageReported = true;
        return OnUnavailable(request, result.retryAfter);
    }
    // The service has answered, so the outage is over: the next one is reported anew and its
    // pauses start from the shortest step. A 401 counts as such an answer too.
    m_outageReported = false;
    m_pausesInRow = 0;
    if (status == CloudHttpStatus::kUnauthorized)
        return OnUnauthorized(request, text, withLogin);
    if (CloudHttpStatus::Succeeded(status)) {
        m_unauthorizedInRow = 0;
        m_refusalTold.erase(request.kind);
    }
    return PostAnswer(request.kind, text, status);
}

// Stores the answer for GetAnswer and posts only its kind, serial and status to the main window.
// There is room for one answer, so WaitUntilReady must have passed before the next is stored.
CloudHttpThread::Step CloudHttpThread::PostAnswer(int kind, const std::wstring& text, long status)
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::PostAnswer");
    // The serial is cut to 16 bits for packing, and 0 is left out because it means "none": after
    // 65535 the masked value is 0 and both counters restart at 1.
    m_answer.serial = ++m_lastSerial & 0xFFFFu;
    if (m_answer.serial == 0)
        m_answer.serial = m_lastSerial = 1;
    m_answer.text = text;
    {
        std::lock_guard lock(m_readyMutex);
        // Must be set before the message is posted, because the main thread may acknowledge before
        // Post returns, and this line would then undo it.
        m_ready = false;
        m_waitingSerial = m_answer.serial;
    }
    if (!Post(CloudMessages::kAnswer, CloudMessages::PackAnswer(kind, m_answer.serial), status)) {
        // No window to take it: nothing will acknowledge.
        std::lock_guard lock(m_readyMutex);
        m_ready = true;
        m_waitingSerial = 0;
    }
    return Step::Continue;
}

// With maxRetries 3, the attempts 0, 1 and 2 wait 1, 2 and 4 times retryBase, and the next failure
// leads to Pause. The server's retryAfter can lengthen a wait up to longestPause.
CloudHttpThread::Step CloudHttpThread::OnUnavailable(const CloudRequest& request, std::chrono::milliseconds retryAfter)
{
    if (request.attempts >= m_timings.maxRetries) {
        Pause(request, retryAfter);
        return Step::Stop;
    }
    CloudRequest again = request;
    ++again.attempts;
    Delay(std::move(again), std::min(std::max(BackOff(request.attempts), retryAfter), m_timings.longestPause));
    return Step::Stop;
}

// Tells three cases apart: the login is refused for good, one request is refused despite new
// tokens, or the token merely has to be renewed.
CloudHttpThread::Step CloudHttpThread::OnUnauthorized(const CloudRequest& request, const std::wstring& text,
                                                     bool withLogin)
{
    // The count goes up only for requests sent with the login, and a successful answer sets it
    // back to 0, so only refusals without a success between them add up to the limit.
    if (withLogin && ++m_unauthorizedInRow >= m_timings.maxUnauthorized) {
        // The login itself is refused, again and again.
        m_loginRefused = true;
        m_queue.clear();
        m_token.clear();
        CloudHttpControlResults::ShowInfo(CloudTexts::kLoginRefused);
        return Step::Stop;
    }
    // refusals counts the replays of this request: with a limit of 3 it is sent again after the
    // first and second refusal and given up at the third.
    if (!withLogin && request.refusals + 1 >= m_timings.maxUnauthorized) {
        // The service grants tokens but refuses this one request: no refused
        // login. A change goes back to the main thread as not saved; a read
        // is asked for again later, and the user hears of it once.
        LogLine(L"CloudHttpThread::OnUnauthorized", __LINE__,
                L"Usługa Chmury odmawia dostępu do " + CloudRequestKinds::Name(request.kind) +
                    L" mimo nowego tokenu" +
                    (CloudRequestKinds::IsRepeatable(request.kind) ? L"; ponowna próba później." : L"."));
        if (!CloudRequestKinds::IsRepeatable(request.kind))
            return PostAnswer(request.kind, text, CloudHttpStatus::kUnauthorized);
        if (m_refusalTold.insert(request.kind).second) {
            std::wstring told = CloudTexts::kResourceRefused;
            TextHelper::ReplaceFirst(told, L"%s", CloudRequestKinds::Subject(request.kind));
            CloudHttpControlResults::ShowInfo(told);
        }
        CloudRequest later = request;
        // The later try may renew the token again from the start, while the raised attempts make
        // the waits between such rounds longer.
        later.refusals = 0;
        ++later.attempts;
        Delay(std::move(later), BackOff(request.attempts));
        return Step::Stop;
    }
    // The token was refused: a new one first, then this request again. A
    // refused token request is not put back: the new one takes its place.
    if (request.kind != eGetCloudToken) {
        CloudRequest replay = request;
        ++replay.refusals;
        m_queue.push_front(std::move(replay));
    }
    // Only a marker: ContinueQueue finds it on its next pass and asks for the token. The main
    // thread has to put the token request in front of the replay queued above, or the queue stays
    // held.
    m_token = kTokenNotValid;
    return Step::Continue;
}

// Also called while ExecuteRequest holds m_lock, so that lock has to allow the same thread to
// enter again.
void CloudHttpThread::ClearCurrent()
{
    SAFE_AUTO_LOCK(m_lock, L"CloudHttpThread::ClearCurrent");
    m_current = {};
}

// Does nothing without a running provider; a later kRegisterReceiver message tries again.
void CloudHttpThread::RegisterReceiver()
{
    ProviderBase* provider = OnlineProvider();
    if (!provider)
        return;
    m_receiver = m_manager.MakeAlertReceiver();
    provider->RegisterAlertReceiver(m_receiver);
}

// The provider is given null before the thread lets go of its own receiver, so the two are parted
// in that order.
void CloudHttpThread::UnregisterReceiver()
{
    if (ProviderBase* provider = OnlineProvider())
        provider->RegisterAlertReceiver(nullptr);
    m_receiver.reset();
}

// False when the message was not posted. PostAnswer and ContinueQueue rely on this, so as not to
// wait for a reply that cannot come.
bool CloudHttpThread::Post(unsigned message, WParam wParam, LParam lParam) const
{
    return CloudMessages::PostToWindow(m_window.load(), message, wParam, lParam);
}
