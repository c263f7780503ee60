#pragma once
#include "app/InstallationSettings.h"
#include "platform/threading/OThread.h"

#include <cstddef>
#include <functional>
#include <string>

// Sends the crash reports of earlier runs by e-mail, on its own thread, at
// start. Only when the installation's crash-report settings are complete
// (server, mailbox, password): the mailbox is the recipient and the SMTP
// login. The server is "host" or "host:port" ("[address]:port" for IPv6);
// port 465 is TLS from the start, any other (25 when none is given) must
// switch to TLS before the login. Reports go oldest first, one mail each,
// with the report's own subject line; a sent report is deleted. The first
// failure is logged (never with the password) and ends the round: the rest
// wait for the next start.
class CrashReportSender : public OThread {
public:
    CrashReportSender();
    ~CrashReportSender() override;

    // Loads the settings and starts the thread; false when reports are not
    // to be sent.
    bool Start();

    // Sends the reports of the user's report folder; the number sent.
    // `stopRequested` is asked between reports.
    static std::size_t SendPendingReports(const InstallationSettings& settings,
                                          const std::function<bool()>& stopRequested = {});

protected:
    void Execute() override;

private:
    InstallationSettings m_settings;
};
