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
    Stop();
}

void MailSenderThread::SetupSender(const std::wstring& host, const std::wstring& user, const std::wstring& password,
                                   int port, bool ssl, bool starttls) {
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
    m_queue.clear();
    AlertNotifierThread::Stop();
}

void MailSenderThread::Execute() {
    while (!IsStopRequested()) {
        WaitForWake();
        SendQueued();
        if (!IsStopRequested())
            ResetWake();
        // A mail queued after the last look must not wait for the next one.
        if (m_queue.size() != 0)
            Wake();
    }
}

void MailSenderThread::SendQueued() {
    std::shared_ptr<MailData> mail;
    while (m_queue.front(mail)) {
        const unsigned generation = m_settingsGeneration;
        const bool sent = m_sender->SendEmail(mail->recipient, mail->subject, mail->body);
        if (!sent)
            PluginBase::LogError(L"Valmoro 4", L"MailSenderThread::Execute", 56, m_sender->GetLastError());
        TellOutage(sent, generation);
        m_queue.pop_front();
    }
}

void MailSenderThread::TellOutage(bool sent, unsigned generation)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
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
