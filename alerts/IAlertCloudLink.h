#pragma once
#include <memory>
#include <optional>
#include <string>
#include <vector>

class IAlertListRow;

// What the local alerts use of the cloud alerts; the cloud services fill it.
// Without it there are no cloud alerts.
class IAlertCloudLink {
public:
    // The fields of a cloud alert definition the local alerts read.
    struct CloudAlert {
        int serverId = 0;
        std::wstring name;
        std::wstring instrument;
        // The instrument's short name; empty when it was not found.
        std::wstring symbol;
        bool instrumentFound = false;
        int precision = 2;
        int status2 = 0;
        // 0x20 sound, 0x40 window.
        unsigned notificationBits = 0;
    };
    static constexpr unsigned kNotifySound = 0x20;
    static constexpr unsigned kNotifyWindow = 0x40;

    virtual ~IAlertCloudLink() = default;
    virtual std::optional<CloudAlert> FindAlert(int serverId) const = 0;
    virtual std::optional<CloudAlert> FindAlert(const std::wstring& name) const = 0;
    // Marks the definition deleted until the server confirms; asks the server
    // to delete it.
    virtual void DeleteAlert(int serverId) = 0;
    // The rows of the defined-alerts grid for the cloud definitions.
    virtual std::vector<std::shared_ptr<IAlertListRow>> MakeAlertRows() const = 0;
    // Opens the cloud alert definition dialog unless it is visible.
    virtual void EditAlert(int serverId) = 0;
    // Empties the list of received cloud alert events.
    virtual void ClearReceivedEvents() = 0;
};
