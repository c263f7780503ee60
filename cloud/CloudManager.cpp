/*
 * Builds the parts of the cloud module, wires them together and passes a new service address on to
 * them. The message manager is made from the settings and the alert manager, and the alert manager
 * then gets a plain pointer back to it.
 */
#include "cloud/CloudManager.h"

#include "cloud/AlertModuleCloudView.h"
#include "cloud/CloudAlertLink.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudAlertsGeneralSettingsGroup.h"
#include "cloud/CloudMessageManager.h"
#include "cloud/CloudSettings.h"
#include "platform/core/AppProfile.h"
#include "platform/util/TextHelper.h"

CloudManager& CloudManager::Instance()
{
    static CloudManager instance;
    return instance;
}

CloudManager::CloudManager(std::shared_ptr<ICloudAlertsView> view)
{
    if (!view)
        view = std::make_shared<AlertModuleCloudView>();
    m_alerts = std::make_shared<CloudAlertManager>(std::move(view));
    m_settings = std::make_shared<CloudSettings>();
    m_settings->SetCaBundle(AppProfile::GetProfileString(CloudSettings::kProfileSection, CloudSettings::kCaBundleKey));
    m_messages = std::make_shared<CloudMessageManager>(*m_settings, *m_alerts);
    m_alerts->SetMessageManager(m_messages.get());
    m_link = std::make_shared<CloudAlertLink>(*m_alerts);
    m_settingsGroup = std::make_shared<CloudAlertsGeneralSettingsGroup>(*m_messages);
}

CloudManager::~CloudManager()
{
    // The worker is stopped before the link is cut. The alert manager is shared and may outlive
    // this object, so its plain pointer must not stay behind.
    m_messages->ReleaseThread();
    m_alerts->SetMessageManager(nullptr);
}

const CloudAlertsGeneralSettingsBase& CloudManager::GetCloudAlertsSettings() const
{
    return *m_settingsGroup;
}

void CloudManager::SetServerNewIp(const std::string& address)
{
    const std::wstring before = m_settings->GetServerRest();
    m_settings->SetServerNewIp(TextHelper::FromUtf8(address));
    m_messages->SetServerAddressSet();
    // The same address given again leaves GetServerRest equal, and the worker is then not told of
    // a change.
    if (m_settings->GetServerRest() != before)
        m_messages->OnServerAddressChanged();
}
