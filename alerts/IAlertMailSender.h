#pragma once
#include <string>

// Where the alerts module hands the mails of fired alerts (the mail thread);
// tests put a fake in its place.
class IAlertMailSender {
public:
    virtual ~IAlertMailSender() = default;
    // The SMTP server of the next mails; UI thread.
    virtual void SetupSender(const std::wstring& host, const std::wstring& user, const std::wstring& password,
                             int port, bool ssl, bool starttls) = 0;
    // Queues a mail; the alerts worker thread.
    virtual void Send(const std::wstring& recipient, const std::wstring& subject, const std::wstring& body) = 0;
    // Drops what is not sent yet and ends the sending; at shutdown.
    virtual void Stop() = 0;
};
