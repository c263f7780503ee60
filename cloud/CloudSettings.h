#pragma once
#include "platform/threading/SafeCriticalSection.h"

#include <string>

// The REST base address of the cloud alert service ("https://<host>/rest/")
// and the authorities its certificate is checked against. Read by the cloud
// worker, written on the UI thread; guarded by "CloudSettings_Lock".
class CloudSettings {
public:
    static constexpr wchar_t kDefaultHost[] = L"chmura.valmoro.pl";
    // A new address of "999" keeps the current one.
    static constexpr wchar_t kKeepAddress[] = L"999";
    // Profile.xml section and key of a PEM file of authorities to trust for
    // the service instead of the system's (a private server).
    static constexpr wchar_t kProfileSection[] = L"Cloud";
    static constexpr wchar_t kCaBundleKey[] = L"CaBundle";

    CloudSettings();

    std::wstring GetServerRest() const;
    // The new base address; "999" keeps the current one, and an address that
    // is not https:// is refused (logged): the password and the token never
    // go out in clear. True when the address was taken.
    bool SetServerNewIp(const std::wstring& address);

    std::wstring GetCaBundle() const;
    void SetCaBundle(const std::wstring& path);

private:
    mutable SafeCriticalSection m_lock;
    std::wstring m_serverRest;
    std::wstring m_caBundle;
};
