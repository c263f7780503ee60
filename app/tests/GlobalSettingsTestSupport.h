/*
 * Supplies the host that global settings talk to in tests. Lookups are answered from a list of
 * providers the test fills in, while requests to the rest of the application are only logged as
 * text, so a test can check both which were made and in what order.
 */
#pragma once
#include "app/DataVersionUpdater.h"
#include "app/IGlobalSettingsHost.h"
#include "app/tests/AppMediatorTestSupport.h"
#include "platform/core/tests/TestFolders.h"

#include <memory>
#include <string>
#include <vector>

// The central object as the global settings see it; every call after start
// is recorded as a line.
class FakeGlobalSettingsHost : public IGlobalSettingsHost {
public:
    ProviderBase* GetRunningProvider(const std::wstring& name) const override
    {
        for (ProviderBase* provider : providers) {
            // A stopped provider counts as not found, even when its name matches.
            if (provider->GetName() == name && provider->IsRunning())
                return provider;
        }
        return nullptr;
    }
    ProviderBase* GetProviders(std::vector<ProviderBase*>& out) const override
    {
        // Appends to the caller's list without clearing it, and returns the first provider, or
        // null when there are none.
        out.insert(out.end(), providers.begin(), providers.end());
        return providers.empty() ? nullptr : providers.front();
    }
    std::shared_ptr<DataVersionUpdater> GetDataVersionUpdater() override { return updater; }
    void ReapplyApplicationSkin() override { calls.push_back(L"skin"); }
    void MoveScreenTabs(unsigned position) override { calls.push_back(L"tabs " + std::to_wstring(position)); }
    void NotifyGlobalSettingsChanged() override { calls.push_back(L"consumers"); }
    void ClearStatusBarText() override { calls.push_back(L"status"); }

    // Plain pointers that are not owned: the test keeps the providers alive while the host uses
    // them.
    std::vector<ProviderBase*> providers;
    std::shared_ptr<DataVersionUpdater> updater = std::make_shared<DataVersionUpdater>();
    std::vector<std::wstring> calls;
};
