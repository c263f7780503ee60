#pragma once
#include "cloud/CloudAlertsGeneralSettingsBase.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"

class CloudMessageManager;

// "Alerty w Chmurze" (group 11) of the options dialog: the default channels
// of new cloud alerts, the user's e-mail address and phone number (with the
// SMS activation code) and, read only, the service's login. The values are
// the service's: the page is filled from the user data of the cloud work and
// its save sends the changes to the service. Nothing is written to a file.
class CloudAlertsGeneralSettingsGroup : public GeneralSettingsGroupManagerBase, public CloudAlertsGeneralSettingsBase {
public:
    static constexpr unsigned kGroupNumber = 11;

    explicit CloudAlertsGeneralSettingsGroup(CloudMessageManager& messages) : m_messages(messages) {}

    // Both the current values and the "defaults" are the service's.
    void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) override;
    // Sends what the page holds; without the user's record from the service
    // (no login, no worker, not read yet) nothing is sent, so the page's
    // placeholders never overwrite what the service keeps.
    bool SaveGroup(const Settings& node) override;
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return kGroupNumber; }
    std::wstring GetSettingsFilePath(bool current) const override;
    std::wstring GetRootName() const override { return L"Root"; }

    // The channel bits of the page's "defaultParams" flags.
    static int NotificationBits(const Settings& defaults);

private:
    CloudMessageManager& m_messages;
};
