#pragma once
#include "cloud/ICloudAlertsView.h"

// The cloud alerts' view over the process's alerts module; each operation
// does nothing (or answers "none") while the module does not exist.
class AlertModuleCloudView : public ICloudAlertsView {
public:
    bool NotifyCloudAlertEvent(int serverId, int side, double price) override;
    void RefreshCloudAlerts(const std::vector<std::shared_ptr<IAlertListRow>>& rows) override;
    void ClearCloudAlertsEvents() override;
    void RefreshCloudAlertsEvents(const std::vector<std::shared_ptr<IGeneratedAlertListRow>>& rows) override;
    int SelectedCloudAlertId() const override;
};
