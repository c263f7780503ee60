#pragma once
#include "commands/ICloudAlertCommands.h"

class CloudAlertManager;

// The alerts target's way to the user's cloud alerts: the cloud's alert
// manager answers for the cloud alert selected in the alerts manager window.
class CloudAlertCommands : public ICloudAlertCommands {
public:
    explicit CloudAlertCommands(CloudAlertManager& alerts) : m_alerts(alerts) {}

    std::optional<CloudAlert> CheckIfAlertExist(int serverId) const override;
    int GetCloudAlertsCount() const override;
    void SetSelectedAlertOption(int option, bool value) override;
    bool RenameSelectedAlert(const std::wstring& name) override;
    std::wstring GetSelectedAlertName() const override;
    void ShowAlertDefinitionDialog(bool show, int serverId) override;
    bool RemoveAllAlerts() override;

private:
    CloudAlertManager& m_alerts;
};
