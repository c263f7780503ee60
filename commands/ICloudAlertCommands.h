#pragma once
#include <optional>
#include <string>

// What the alerts target asks of the cloud alerts: the cloud alert behind a
// row of the defined-alerts grid, its options, its name and the removal of
// all cloud alerts. The cloud services implement it.
class ICloudAlertCommands {
public:
    // Notification bits of a cloud alert definition.
    static constexpr unsigned kPush = 0x02;
    static constexpr unsigned kMail = 0x04;
    static constexpr unsigned kSms = 0x10;
    static constexpr unsigned kSound = 0x20;
    static constexpr unsigned kWindow = 0x40;
    // Options of SetSelectedAlertOption.
    enum EOption { OptionPush = 0, OptionMail = 1, OptionSms = 2, OptionSound = 3, OptionWindow = 4, OptionOnce = 5 };

    struct CloudAlert {
        int status2 = 0;
        bool instrumentFound = false;
        bool once = false;
        unsigned notificationBits = 0;
        // Neither blocked by the server nor of an unknown instrument.
        bool IsChangeable() const { return status2 != 1 && status2 != 2 && instrumentFound; }
    };

    virtual ~ICloudAlertCommands() = default;
    virtual std::optional<CloudAlert> CheckIfAlertExist(int serverId) const = 0;
    virtual int GetCloudAlertsCount() const = 0;
    virtual void SetSelectedAlertOption(int option, bool value) = 0;
    // False when another cloud alert has the name (the user is told).
    virtual bool RenameSelectedAlert(const std::wstring& name) = 0;
    virtual std::wstring GetSelectedAlertName() const = 0;
    virtual void ShowAlertDefinitionDialog(bool show, int serverId) = 0;
    // Asks "Nastąpi usunięcie wszystkich alertów.\nKontynuować?"; false on no.
    virtual bool RemoveAllAlerts() = 0;
};
