#pragma once
#include "app/AssembliesManager.h"
#include "platform/core/ConstIteratorInternalList.h"

#include <functional>
#include <list>
#include <string>

class ProviderBase;

// Loads the data-provider plug-ins of the folder "Providers" (export
// "GetProvider") and keeps the current provider. UI thread only.
class BLProvidersManager : public AssembliesManager {
    friend class ConstIteratorInternalList<BLProvidersManager, ProviderBase*>;

public:
    // Walks the accepted providers in load order, starting at the first.
    class CConstIterator : public ConstIteratorInternalList<BLProvidersManager, ProviderBase*> {
    public:
        explicit CConstIterator(const BLProvidersManager& owner);
    };

    // Keeps the name of a newly current provider (the global settings' default
    // provider name, written at once).
    using DefaultProviderNameStore = std::function<void(const std::wstring&)>;

    BLProvidersManager();
    ~BLProvidersManager() override;

    // Accepts each library that exports "GetProvider", answers a provider and
    // takes the settings store made for its name; others are logged and freed.
    // Always true: no provider at all is found out by SelectCurrentProvider.
    bool Load() override;
    void StopWork() override;
    void Release() override;

    // The first accepted provider of that name, without regard to case; null when none.
    ProviderBase* FindProvider(const std::wstring& name) const;
    // False when no provider was accepted. Otherwise the first provider of
    // that name (any case) becomes current, or the first provider when none
    // matches.
    bool SelectCurrentProvider(const std::wstring& name);
    // Makes `provider` current unless the current one has the same name (any
    // case); a change is handed to the default-provider-name store.
    void SetCurrentProvider(ProviderBase* provider);
    ProviderBase* GetCurrentProvider() const { return m_currentProvider; }

    void SetDefaultProviderNameStore(DefaultProviderNameStore store);

private:
    static const std::list<ProviderBase*>& InternalContainer(const BLProvidersManager& owner)
    {
        return owner.m_providers;
    }

    std::list<ProviderBase*> m_providers;
    ProviderBase* m_currentProvider = nullptr;
    DefaultProviderNameStore m_defaultProviderNameStore;
};

extern template class ConstIteratorInternalList<BLProvidersManager, ProviderBase*>;
