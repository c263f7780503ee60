#pragma once
#include <cstdint>
#include <string>

// The user's cloud data: the login of the data service and the user record
// the service keeps.
struct CloudUserLogData {
    // All five notification channels (0x02, 0x04, 0x10, 0x20, 0x40).
    static constexpr std::int32_t kAllChannels = 118;

    std::wstring login;
    // A secret: never logged or written anywhere.
    std::wstring password;
    std::wstring userId;
    std::wstring email;
    std::wstring serverLogin;
    std::wstring newEmail;
    std::wstring newEmailLimitCode;
    std::wstring phoneNo;
    std::wstring newPhoneNo;
    std::int32_t defaultNotifications = kAllChannels;
    bool newAlertDefaultOnce = true;
};
