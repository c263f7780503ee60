/*
 * Gets a running provider by name from the application mediator, has it fill a list of its assets
 * and searches that list by ticker. Without a mediator or provider the list is empty, so Find
 * answers nullopt.
 */
#include "platform/core/AssetLookup.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"

#include <algorithm>

std::vector<Asset> AssetLookup::AssetsOf(const std::wstring& providerName)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    const ProviderBase* provider = mediator ? mediator->GetRunningProvider(providerName) : nullptr;
    std::vector<Asset> assets;
    if (provider)
        provider->GetAssets(assets);
    return assets;
}

std::optional<Asset> AssetLookup::Find(const std::wstring& providerName, const std::wstring& ticker)
{
    const std::vector<Asset> assets = AssetsOf(providerName);
    // The match is exact, case included, and the first one wins when several markets list the
    // ticker.
    const auto found = std::ranges::find(assets, ticker, &Asset::GetShortName);
    return found == assets.end() ? std::nullopt : std::optional<Asset>(*found);
}
