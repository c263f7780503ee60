/*
 * Copies the names and flags of one local alert out of the alert list, so that painting a cell
 * needs no look-up there; what is shown is as old as the last Refresh.
 */
#include "alerts/BLAlertsListRow.h"

#include "alerts/AlertModule.h"
#include "alerts/AlertTexts.h"
#include "alerts/AlertsListManager.h"

BLAlertsListRow::BLAlertsListRow(AlertModule* module, int alertId) : m_module(module), m_alertId(alertId) {}

std::wstring BLAlertsListRow::GetCellText(int column) const
{
    if (column == 0)
        return m_alertName;
    if (column == 1)
        return FormatArgumentNameText(m_argumentName, m_editable);
    return {};
}

void BLAlertsListRow::Refresh()
{
    // Without a module the row keeps what it had: empty names and both flags false if never
    // refreshed.
    if (!m_module)
        return;
    const AlertsListManager& list = m_module->GetAlertsList();
    m_argumentName = list.GetAlertStringParam(m_alertId, AlertsListManager::ParamAssociatedArgName);
    m_alertName = list.GetAlertStringParam(m_alertId, AlertsListManager::ParamName);
    m_editable = list.IsLocalAlertEditable(m_alertId);
    m_active = list.GetAlertBoolParam(AlertsListManager::ParamActive, m_alertId);
}
