/*
 * Passes the provider's notices on to the cloud window and worker as messages, so the real work
 * happens away from the provider's thread.
 */
#include "cloud/CloudAlertReceiver.h"

#include "cloud/CloudAlertManager.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudMessages.h"

CloudAlertReceiver::CloudAlertReceiver(CloudMessageManager& messages, CloudAlertManager& alerts)
    : m_messages(messages), m_alerts(alerts)
{
}

void CloudAlertReceiver::OnNewAlertEvent(const AlertEventGenerate& record)
{
    // The record is queued before the message is posted, so the handler finds it already there.
    m_alerts.AddNewCloudAlertEvent(record);
    CloudMessages::PostToWindow(m_messages.GetWindow(), CloudMessages::kReorderEvents);
}

void CloudAlertReceiver::OnAlertsModified()
{
    m_messages.ClearEventsRequested();
    m_messages.PostToWorker(CloudMessages::kModificationNotice);
    CloudMessages::PostToWindow(m_messages.GetWindow(), CloudMessages::kReadAllAlerts);
}
