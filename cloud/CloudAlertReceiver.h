#pragma once
#include "platform/core/AlertReceiver.h"

class CloudAlertManager;
class CloudMessageManager;

// The receiver the program registers with the online data provider: it keeps
// the fired-alert record and posts messages, and returns at once. It runs on
// the provider's thread.
class CloudAlertReceiver : public AlertReceiver {
public:
    CloudAlertReceiver(CloudMessageManager& messages, CloudAlertManager& alerts);

    void OnNewAlertEvent(const AlertEventGenerate& record) override;
    void OnAlertsModified() override;
    std::wstring GetReceiverName() const override { return {}; }

private:
    CloudMessageManager& m_messages;
    CloudAlertManager& m_alerts;
};
