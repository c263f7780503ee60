/*
 * Adapts the cloud alert manager to the interface the local alerts use. It holds a reference, so
 * the manager must outlive it. Lookups are turned into copied plain values, other calls pass on to
 * the manager, and EditAlert adds a check of its own.
 */
#include "cloud/CloudAlertLink.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertManager.h"

namespace {

// The result is a snapshot: changing it does not reach the held definition. A null definition
// becomes nullopt.
std::optional<IAlertCloudLink::CloudAlert> ToCloudAlert(const std::shared_ptr<CloudAlertData>& definition)
{
    if (!definition)
        return std::nullopt;
    IAlertCloudLink::CloudAlert alert;
    alert.serverId = definition->serverId;
    alert.name = definition->name;
    alert.instrument = definition->instrument;
    alert.symbol = definition->symbol;
    alert.instrumentFound = definition->instrumentFound;
    alert.precision = definition->precision;
    alert.status2 = definition->status2;
    alert.notificationBits = definition->notifications;
    return alert;
}

} // namespace

std::optional<IAlertCloudLink::CloudAlert> CloudAlertLink::FindAlert(int serverId) const
{
    return ToCloudAlert(m_alerts.CheckIfAlertExist(serverId));
}

std::optional<IAlertCloudLink::CloudAlert> CloudAlertLink::FindAlert(const std::wstring& name) const
{
    return ToCloudAlert(m_alerts.CheckIfAlertExist(name));
}

void CloudAlertLink::DeleteAlert(int serverId)
{
    m_alerts.DeleteAlert(serverId);
}

std::vector<std::shared_ptr<IAlertListRow>> CloudAlertLink::MakeAlertRows() const
{
    return m_alerts.MakeAlertRows();
}

void CloudAlertLink::EditAlert(int serverId)
{
    // A visible window is left alone, because showing it again would refill it and replace what is
    // being edited.
    if (!m_alerts.IsAlertDefinitionDialogVisible())
        m_alerts.ShowAlertDefinitionDialog(true, m_alerts.CheckIfAlertExist(serverId));
}

void CloudAlertLink::ClearReceivedEvents()
{
    m_alerts.ClearReceivedEvents();
}
