#pragma once
#include "alerts/AlertSettingsValues.h"
#include "platform/core/CompositeStateNodeValidator.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"

#include <memory>
#include <mutex>
#include <string>

class AlertModule;
class Settings;

// The settings group of the local alerts ("Alerty lokalne", group 10): the
// e-mail recipient and SMTP server of alert mails, the sounds of buy and sell
// alerts, the popup time and the defaults of new alerts. Its files are
// "AlertsModule/current_default.v4sAM" (the user's) and
// "InstallSettings/AlertsModule/base_default.v4sAM" (the factory defaults),
// with the root "AlertsGenerallSettings"; older files are upgraded to
// version 2 when read.
//
// The SMTP password is stored only in its encrypted form
// (Settings::CryptValue); the options dialog encrypts what the user types.
// The values are kept decrypted in memory and never logged.
class AlertsGeneralSettingsGroup : public GeneralSettingsGroupManagerBase {
public:
    static constexpr unsigned kGroupNumber = 10;
    static constexpr unsigned kVersion = 2;
    static constexpr wchar_t kRootName[] = L"AlertsGenerallSettings";

    explicit AlertsGeneralSettingsGroup(AlertModule* module);

    void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) override;
    // The recipient, server name and user lose surrounding blanks; a
    // recipient that is not one address, a server name that cannot be one,
    // a port out of range and a user without a password (every mail would
    // be refused at the login) are refused.
    Refusal CheckGroup(Settings& node) const override;
    // Writes the file, then the new values take effect (the next mail uses
    // the new SMTP data).
    bool SaveGroup(const Settings& node) override;
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return kGroupNumber; }
    std::wstring GetSettingsFilePath(bool current) const override;
    std::wstring GetRootName() const override { return kRootName; }
    // The factory defaults, an empty sound path made the shipped sound.
    std::shared_ptr<Settings> LoadFabricSettingsNode() const override;

    // A copy of the current values; any thread.
    AlertSettingsValues GetValues() const;
    void ReadValues(const Settings& node);

    // A sound path that is empty (or, with `replaceMissingFile`, names no
    // file) becomes the shipped file `fileName` beside the program; true
    // when it changed.
    static bool ApplyDefaultSound(Settings& node, const wchar_t* key, const wchar_t* fileName,
                                  bool replaceMissingFile);

private:
    // The current node carried to the newest version.
    std::shared_ptr<Settings> LoadUpgradedNode(bool fromCurrent) const;

    mutable CompositeStateNodeValidator m_validator;
    AlertModule* m_module;
    mutable std::mutex m_valuesMutex;
    AlertSettingsValues m_values;
};
