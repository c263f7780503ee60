/*
 * Forwards the cloud alerts' calls to the alerts module, looking the instance up afresh in each
 * method and keeping no pointer, so the module may come or go between calls.
 */
#include "cloud/AlertModuleCloudView.h"

#include "alerts/AlertModule.h"
#include "alerts/IAlertsManagerWindow.h"

bool AlertModuleCloudView::NotifyCloudAlertEvent(int serverId, int side, double price)
{
    AlertModule* alerts = AlertModule::Instance();
    return alerts && alerts->NotifyCloudAlertEvent(serverId, side, price);
}

void AlertModuleCloudView::RefreshCloudAlerts(const std::vector<std::shared_ptr<IAlertListRow>>& rows)
{
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->GetAlertsListGrid().RefreshCloudAlerts(rows);
}

void AlertModuleCloudView::ClearCloudAlertsEvents()
{
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->GetAlertsHistory().ClearCloudAlertsEvents();
}

void AlertModuleCloudView::RefreshCloudAlertsEvents(const std::vector<std::shared_ptr<IGeneratedAlertListRow>>& rows)
{
    if (AlertModule* alerts = AlertModule::Instance())
        alerts->GetAlertsHistory().RefreshCloudAlertsEvents(rows);
}

int AlertModuleCloudView::SelectedCloudAlertId() const
{
    AlertModule* alerts = AlertModule::Instance();
    const auto manager = alerts ? alerts->GetVisibleAlertsInfoDlg() : nullptr;
    if (!manager)
        return -1;
    // A manager window can only have come from an existing module, so alerts needs no second null
    // check here.
    const auto row = alerts->GetAlertsListGrid().GetRow(manager->GetSelectedAlertRow());
    // Only a cloud row gives its id; a selected row of another kind gives -1, as does a missing
    // row.
    return row && row->GetKind() == IAlertListRow::kCloud ? row->GetAlertId() : -1;
}
