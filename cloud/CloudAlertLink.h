#pragma once
#include "alerts/IAlertCloudLink.h"

class CloudAlertManager;

// The local alerts' way to the cloud alerts (the alerts module's cloud link).
class CloudAlertLink : public IAlertCloudLink {
public:
    explicit CloudAlertLink(CloudAlertManager& alerts) : m_alerts(alerts) {}

    std::optional<CloudAlert> FindAlert(int serverId) const override;
    std::optional<CloudAlert> FindAlert(const std::wstring& name) const override;
    void DeleteAlert(int serverId) override;
    std::vector<std::shared_ptr<IAlertListRow>> MakeAlertRows() const override;
    void EditAlert(int serverId) override;
    void ClearReceivedEvents() override;

private:
    CloudAlertManager& m_alerts;
};
