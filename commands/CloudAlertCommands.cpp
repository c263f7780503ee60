/*
 * Adapts the cloud alert manager to the small interface the ribbon's alert commands use. Each call
 * goes straight to the manager, and no alert state is kept here.
 */
#include "commands/CloudAlertCommands.h"

#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertManager.h"

// Copies the few fields the ribbon needs, so the caller holds a snapshot that does not follow
// later changes to the definition.
std::optional<ICloudAlertCommands::CloudAlert> CloudAlertCommands::CheckIfAlertExist(int serverId) const
{
    const auto definition = m_alerts.CheckIfAlertExist(serverId);
    // A definition on its way to deletion is gone for the user.
    if (!definition || definition->markedForDeletion)
        return std::nullopt;
    CloudAlert alert;
    alert.status2 = definition->status2;
    alert.instrumentFound = definition->instrumentFound;
    alert.once = definition->once;
    alert.notificationBits = definition->notifications;
    return alert;
}

int CloudAlertCommands::GetCloudAlertsCount() const
{
    return static_cast<int>(m_alerts.GetCloudAlertsCount());
}

void CloudAlertCommands::SetSelectedAlertOption(int option, bool value)
{
    m_alerts.SetSelectedAlertOption(option, value);
}

bool CloudAlertCommands::RenameSelectedAlert(const std::wstring& name)
{
    return m_alerts.RenameSelectedAlert(name, true);
}

std::wstring CloudAlertCommands::GetSelectedAlertName() const
{
    std::wstring name;
    m_alerts.GetSelectedAlertName(name);
    return name;
}

void CloudAlertCommands::ShowAlertDefinitionDialog(bool show, int serverId)
{
    // Hands over the manager's own lookup result, without the deletion check that
    // CheckIfAlertExist of this class makes.
    m_alerts.ShowAlertDefinitionDialog(show, m_alerts.CheckIfAlertExist(serverId));
}

bool CloudAlertCommands::RemoveAllAlerts()
{
    return m_alerts.RemoveAllAlerts();
}
