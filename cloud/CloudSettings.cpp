/*
 * Keeps two strings behind one lock. The getters return copies made under it, so a caller's string
 * stays unaffected by a later change. A new address is checked before the lock is taken, since the
 * checks read only the argument.
 */
#include "cloud/CloudSettings.h"

#include "cloud/CloudTexts.h"
#include "platform/core/PluginBase.h"
#include "platform/threading/SafeAutoLock.h"

CloudSettings::CloudSettings()
    : m_lock(L"CloudSettings_Lock"), m_serverRest(std::wstring(L"https://") + kDefaultHost + L"/rest/")
{
}

std::wstring CloudSettings::GetServerRest() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudSettings::GetServerRest");
    return m_serverRest;
}

bool CloudSettings::SetServerNewIp(const std::wstring& address)
{
    if (address == kKeepAddress)
        return true;
    // rfind from position 0 can match only at the very start, and case counts; after a refusal the
    // former address stays in use.
    if (address.rfind(L"https://", 0) != 0) {
        PluginBase::LogWarning(CloudTexts::kLogSource, L"CloudSettings::SetServerNewIp", __LINE__,
                               L"Adres serwera Chmury odrzucony: dozwolony jest tylko adres https://.");
        return false;
    }
    SAFE_AUTO_LOCK(m_lock, L"CloudSettings::SetServerNewIp");
    m_serverRest = address;
    return true;
}

std::wstring CloudSettings::GetCaBundle() const
{
    SAFE_AUTO_LOCK(m_lock, L"CloudSettings::GetCaBundle");
    return m_caBundle;
}

void CloudSettings::SetCaBundle(const std::wstring& path)
{
    SAFE_AUTO_LOCK(m_lock, L"CloudSettings::SetCaBundle");
    m_caBundle = path;
}
