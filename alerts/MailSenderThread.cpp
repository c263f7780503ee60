/*
 * Runs the mail thread: Send queues a mail and wakes Execute, SendQueued takes the mails off one
 * by one, SendOne sends each and sorts the result, and TellOutage turns results into popups. A
 * stop meets the send in progress through m_sending and m_abandon, both under m_sendingMutex:
 * WhileStopping waits for the one and then cancels through the other. Stop adds up the queued and
 * the abandoned mails for the log.
 */
#include "alerts/MailSenderThread.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/net/MailSender.h"

namespace {

constexpr const wchar_t* kNoticeCaption = L"Poczta alertów";

}   // namespace

MailSenderThread::MailData::MailData(std::wstring recipient, std::wstring subject, std::wstring body)
    : recipient(std::move(recipient)), subject(std::move(subject)), body(std::move(body)) {}

MailSenderThread::MailSenderThread(std::shared_ptr<MailSender> sender)
    : AlertNotifierThread(L"MailSenderThread"), m_sender(sender ? std::move(sender) : std::make_shared<MailSender>()) {}

MailSenderThread::~MailSenderThread() {
    // Stopped here, while the queue, the mutex and the overrides that the thread uses still exist.
    Stop();
}

void MailSenderThread::SetupSender(const std::wstring& host, const std::wstring& user, const std::wstring& password,
                                   int port, bool ssl, bool starttls) {
    // The settings change before the count rises. The other way round, a mail could fail on the
    // old server under the new number, and the new server's own failure would then go untold.
    m_sender->SetupSender(host, user, password, port, ssl, starttls);
    // New settings that fail too are told again.
    ++m_settingsGeneration;
}

void MailSenderThread::Send(const std::wstring& recipient, const std::wstring& subject, const std::wstring& body) {
    EnsureStarted();
    m_queue.push_back(std::make_shared<MailData>(recipient, subject, body));
    Wake();
}

void MailSenderThread::Stop() {
    // Stop can run twice, once by a caller and once from the destructor; emptying the queue and
    // swapping m_abandoned for 0 keep the second run from logging the same mails again.
    const std::size_t waiting = m_queue.size();
    m_queue.clear();
    AlertNotifierThread::Stop();
    // Queued while the thread ended (the alerts worker may still fire).
    const std::size_t unsent = waiting + m_queue.size() + m_abandoned.exchange(0);
    m_queue.clear();
    if (unsent != 0)
        PluginBase::LogWarning(L"Valmoro 4", L"MailSenderThread::Stop", __LINE__,
                               L"Przy zatrzymaniu wysyłki nie wysłano maili z alertami: " + std::to_wstring(unsent) +
                                   L" (mail w trakcie wysyłania ma " + std::to_wstring(kStopGrace.count()) +
                                   L" s na dokończenie, potem jest przerywany).");
}

void MailSenderThread::WhileStopping() {
    // With no mail being sent the wait ends at once. After a timeout the mutex is held again, so
    // the request reaches the source of the running send and not one that SendOne is just
    // replacing.
    std::unique_lock lock(m_sendingMutex);
    if (!m_sendingEnded.wait_for(lock, kStopGrace, [this] { return !m_sending; }))
        m_abandon.request_stop();
}

void MailSenderThread::Execute() {
    while (!IsStopRequested()) {
        WaitForWake();
        SendQueued();
        // The reset can wipe out the signal of a Send that came after the queue was drained, hence
        // the second look at the queue below.
        if (!IsStopRequested())
            ResetWake();
        // A mail queued after the last look must not wait for the next one.
        if (m_queue.size() != 0)
            Wake();
    }
}

void MailSenderThread::SendQueued() {
    std::shared_ptr<MailData> mail;
    while (!IsStopRequested() && m_queue.front(mail)) {
        // Taken off first: what Stop finds queued was never begun.
        m_queue.pop_front();
        // Read before the send, since SetupSender may run during it; a failure then counts under
        // the older number, and a later one under the new number is still told.
        const unsigned generation = m_settingsGeneration;
        const Outcome outcome = SendOne(*mail);
        if (outcome == Outcome::Abandoned)
            ++m_abandoned;
        else if (outcome == Outcome::Failed)
            PluginBase::LogError(L"Valmoro 4", L"MailSenderThread::Execute", 56, m_sender->GetLastError());
        // The program is closing: no popup.
        if (outcome != Outcome::Abandoned)
            TellOutage(outcome == Outcome::Sent, generation);
    }
}

MailSenderThread::Outcome MailSenderThread::SendOne(const MailData& mail) {
    std::stop_token abandon;
    {
        std::lock_guard lock(m_sendingMutex);
        // A stop that came meanwhile lets no new send begin.
        if (IsStopRequested())
            return Outcome::Abandoned;
        // A stop source cannot be rearmed once a stop was requested, so each send gets a fresh
        // one. It is set under the same lock as m_sending, so WhileStopping sees both or neither.
        m_abandon = std::stop_source();
        abandon = m_abandon.get_token();
        m_sending = true;
    }
    // Runs without the mutex; otherwise WhileStopping could not get in to time the grace and
    // cancel.
    const bool sent = m_sender->SendEmail(mail.recipient, mail.subject, mail.body, abandon);
    {
        std::lock_guard lock(m_sendingMutex);
        m_sending = false;
    }
    m_sendingEnded.notify_all();
    if (sent)
        return Outcome::Sent;
    // Any failure after the cancel request counts as abandoned, whatever its cause. A mail that
    // still got out has already returned Sent above.
    if (!abandon.stop_requested())
        return Outcome::Failed;
    PluginBase::LogWarning(L"Valmoro 4", L"MailSenderThread::Execute", __LINE__,
                           L"Mail z alertem porzucony przy zatrzymaniu wysyłki: " + m_sender->GetLastError());
    return Outcome::Abandoned;
}

void MailSenderThread::TellOutage(bool sent, unsigned generation)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // For example, the first failure is told and the second is silent; after new settings the
    // third is told again, and the next mail that goes out reports 3 unsent. Without a mediator
    // nothing is shown, but the count goes on.
    if (!sent && (m_failedInOutage == 0 || generation != m_toldGeneration) && mediator) {
        m_toldGeneration = generation;
        mediator->ShowWarning(kNoticeCaption,
                              L"Maile z alertami nie wychodzą. " + m_sender->GetLastError() +
                                  L"\nAlerty działają dalej; następne nieudane maile są już tylko w pliku "
                                  L"dziennika. Serwer poczty: „Opcje...” › „Alerty lokalne”.");
    }
    if (sent && m_failedInOutage != 0 && mediator)
        mediator->ShowInfo(kNoticeCaption, L"Maile z alertami znów wychodzą. Nie wysłano w czasie przerwy: " +
                                               std::to_wstring(m_failedInOutage) + L".");
    m_failedInOutage = sent ? 0 : m_failedInOutage + 1;
}
