#include "alerts/MailSenderThread.h"

#include "platform/core/PluginBase.h"
#include "platform/net/MailSender.h"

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
        if (!m_sender->SendEmail(mail->recipient, mail->subject, mail->body))
            PluginBase::LogError(L"Valmoro 4", L"MailSenderThread::Execute", 56, m_sender->GetLastError());
        m_queue.pop_front();
    }
}
