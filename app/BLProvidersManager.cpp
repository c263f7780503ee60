/*
 * Turns loaded libraries into a list of data providers and tracks which one is current. Load fills
 * the list but selects nothing; SelectCurrentProvider does that afterwards by name. Providers are
 * plain pointers into their libraries, so the list must hold none whose library has been freed.
 * Each change of the current provider is reported by name to an optional store.
 */
#include "app/BLProvidersManager.h"

#include "platform/core/ProviderBase.h"
#include "platform/core/SettingsManager.h"
#include "platform/util/TextHelper.h"

#include <algorithm>

// The one instantiation that the header's extern template declaration relies on; without it the
// iterator's members could be missing at link time.
template class ConstIteratorInternalList<BLProvidersManager, ProviderBase*>;

namespace {

using GetProviderFunction = ProviderBase* (*)();

std::wstring NameOf(const ProviderBase* provider)
{
    return provider != nullptr ? provider->GetModuleName() : std::wstring();
}

}  // namespace

BLProvidersManager::CConstIterator::CConstIterator(const BLProvidersManager& owner)
    : ConstIteratorInternalList(owner)
{
    First();
}

BLProvidersManager::BLProvidersManager()
    : AssembliesManager(L"Providers")
{
}

BLProvidersManager::~BLProvidersManager()
{
    // The providers belong to their libraries, which the base frees next.
    m_currentProvider = nullptr;
    m_providers.clear();
}

bool BLProvidersManager::Load()
{
    LoadFolder();
    // Each `false` makes the base free the library at once, so the provider joins the list only as
    // the last step, after every check. The duplicate test comes before AddSettingsManager, so a
    // second file of the same library creates no second store.
    AcceptLibraries([this](const Library& library) {
        const auto getProvider = reinterpret_cast<GetProviderFunction>(FindExport(library, "GetProvider"));
        if (getProvider == nullptr) {
            LogRejected(L"BLProvidersManager::Load", __LINE__, library, L"brak funkcji \"GetProvider\"");
            return false;
        }
        ProviderBase* provider = getProvider();
        if (provider == nullptr) {
            LogRejected(L"BLProvidersManager::Load", __LINE__, library, L"\"GetProvider\" nie zwróciła dostawcy");
            return false;
        }
        // Two files of one library answer the same object; it is taken once.
        if (std::find(m_providers.begin(), m_providers.end(), provider) != m_providers.end()) {
            LogRejected(L"BLProvidersManager::Load", __LINE__, library, L"ten dostawca jest już wczytany");
            return false;
        }
        // The store stays with this manager even when the provider refuses it.
        if (!provider->SetSettingsManager(AddSettingsManager(provider->GetModuleName()))) {
            LogRejected(L"BLProvidersManager::Load", __LINE__, library,
                        L"dostawca " + provider->GetModuleName() + L" odrzucił ustawienia");
            return false;
        }
        m_providers.push_back(provider);
        return true;
    });
    // Reached even when nothing was accepted; an empty list shows up later, when
    // SelectCurrentProvider returns false.
    return true;
}

void BLProvidersManager::StopWork()
{
    for (ProviderBase* provider : m_providers)
        provider->StopWork();
}

void BLProvidersManager::Release()
{
    for (ProviderBase* provider : m_providers)
        provider->Release();
}

ProviderBase* BLProvidersManager::FindProvider(const std::wstring& name) const
{
    for (ProviderBase* provider : m_providers) {
        if (TextHelper::EqualsNoCase(provider->GetModuleName(), name))
            return provider;
    }
    return nullptr;
}

bool BLProvidersManager::SelectCurrentProvider(const std::wstring& name)
{
    if (m_providers.empty())
        return false;
    ProviderBase* provider = FindProvider(name);
    // When the name is unknown, the first provider's name also goes to the store through
    // SetCurrentProvider, replacing the one that was not found.
    SetCurrentProvider(provider != nullptr ? provider : m_providers.front());
    return true;
}

void BLProvidersManager::SetCurrentProvider(ProviderBase* provider)
{
    const std::wstring name = NameOf(provider);
    // Compared by name; but with none current any provider is taken, even
    // one whose name is empty, so that a selection always leaves one current.
    const bool sameName = TextHelper::EqualsNoCase(NameOf(m_currentProvider), name);
    // With "Alfa" current, another provider named "ALFA" is ignored and the old pointer stays.
    // Null replaces a current provider that has a name, and the store then receives an empty text.
    if (provider == m_currentProvider || (sameName && m_currentProvider != nullptr))
        return;
    m_currentProvider = provider;
    // The store is optional, and calling an empty std::function would throw. It runs after the
    // assignment, so it already sees the new provider as current.
    if (m_defaultProviderNameStore)
        m_defaultProviderNameStore(name);
}

void BLProvidersManager::SetDefaultProviderNameStore(DefaultProviderNameStore store)
{
    m_defaultProviderNameStore = std::move(store);
}
