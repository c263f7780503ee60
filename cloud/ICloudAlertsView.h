#pragma once
#include <memory>
#include <vector>

class IAlertListRow;
class IGeneratedAlertListRow;

// Where the cloud alerts show: the alerts module's two grids, its
// notifications and the alerts manager window's selection. UI thread.
class ICloudAlertsView {
public:
    virtual ~ICloudAlertsView() = default;
    // Popup and sound as the definition of `serverId` asks; false when the
    // alerts module does not know that cloud alert.
    virtual bool NotifyCloudAlertEvent(int serverId, int side, double price) = 0;
    // Replaces the cloud rows of the defined-alerts grid.
    virtual void RefreshCloudAlerts(const std::vector<std::shared_ptr<IAlertListRow>>& rows) = 0;
    virtual void ClearCloudAlertsEvents() = 0;
    // Puts event rows on top of the history grid, the first topmost.
    virtual void RefreshCloudAlertsEvents(const std::vector<std::shared_ptr<IGeneratedAlertListRow>>& rows) = 0;
    // The server id of the cloud alert selected in the alerts manager window;
    // -1 when none is, or the selected row is a local alert.
    virtual int SelectedCloudAlertId() const = 0;
};
