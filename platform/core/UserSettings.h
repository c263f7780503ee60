#pragma once
#include <string>

// The user's login to the data service, as the current provider fills it for
// services that sign in with the same account. The password is a secret:
// never log it or write it anywhere in clear.
struct UserSettings {
    std::wstring login;
    std::wstring password;

    bool IsEmpty() const { return login.empty(); }
};
