#pragma once
#include "platform/core/IGenericModule.h"

#include <memory>
#include <string>

class CloudAlertLink;
class CloudAlertManager;
class CloudAlertsGeneralSettingsBase;
class CloudAlertsGeneralSettingsGroup;
class CloudMessageManager;
class CloudSettings;
class ICloudAlertsView;

// The cloud services: the user's link with the cloud alert service, the
// cache of cloud alert definitions and events. One per process, made on
// first use (Instance); tests make their own.
class CloudManager : public IGenericModule {
public:
    static constexpr wchar_t kModuleName[] = L"CloudAlert";

    static CloudManager& Instance();

    // Without a view the cloud alerts show in the process's alerts module.
    explicit CloudManager(std::shared_ptr<ICloudAlertsView> view = nullptr);
    ~CloudManager() override;
    CloudManager(const CloudManager&) = delete;
    CloudManager& operator=(const CloudManager&) = delete;

    std::wstring GetFileExtension() const override { return {}; }
    std::wstring GetModuleName() const override { return kModuleName; }
    bool CanSaveWindow() const override { return true; }
    bool SaveWindowToFile(Wnd*, const std::wstring&, int, bool) override { return true; }
    bool SaveWindowToV5File(Wnd*, const std::wstring&, int, bool) override { return false; }
    bool OpenWindowFromFile(Wnd*, const std::wstring&, int) override { return true; }
    int GetFirstNamedWindowStyleId() const override { return 0; }

    // The narrow text a plug-in passes through the application.
    void SetServerNewIp(const std::string& address);

    CloudMessageManager& GetMessageManager() { return *m_messages; }
    CloudSettings& GetSettings() { return *m_settings; }
    CloudAlertManager& GetAlertManager() { return *m_alerts; }
    // What the alerts module is given as its cloud link.
    std::shared_ptr<CloudAlertLink> GetAlertLink() { return m_link; }
    // The options page "Alerty w Chmurze"; the application registers it.
    std::shared_ptr<CloudAlertsGeneralSettingsGroup> GetSettingsGroup() { return m_settingsGroup; }
    // The notification choices of a new cloud alert.
    const CloudAlertsGeneralSettingsBase& GetCloudAlertsSettings() const;

private:
    std::shared_ptr<CloudAlertManager> m_alerts;
    std::shared_ptr<CloudSettings> m_settings;
    std::shared_ptr<CloudMessageManager> m_messages;
    std::shared_ptr<CloudAlertLink> m_link;
    std::shared_ptr<CloudAlertsGeneralSettingsGroup> m_settingsGroup;
};
