/*
 * Looks up instruments for grid windows by going from the application mediator to a provider and
 * from there to its list of instruments. A missing mediator, provider or instrument gives an empty
 * result, so callers must check before use.
 */
#include "platform/modules/grids/GridAssets.h"

#include "platform/core/Asset.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ProviderBase.h"

#include <algorithm>
#include <vector>

namespace GridAssets {

std::optional<Asset> Find(const std::wstring& provider, const std::wstring& ticker)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ProviderBase* running = mediator ? mediator->GetRunningProvider(provider) : nullptr;
    if (!running)
        return std::nullopt;
    std::vector<Asset> assets;
    running->GetAssets(assets);
    // Takes the first instrument whose short name equals the ticker exactly.
    const auto found = std::ranges::find(assets, ticker, &Asset::GetShortName);
    // Returns a copy, since the list it was found in ends with this call.
    return found == assets.end() ? std::nullopt : std::optional<Asset>(*found);
}

std::optional<Asset> CurrentOrFirst()
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return std::nullopt;
    // A current instrument without a provider is passed over in favour of the current provider's
    // list.
    if (const std::shared_ptr<Asset> current = mediator->GetCurrentAsset(); current && current->IsProviderSet())
        return *current;
    ProviderBase* provider = mediator->GetCurrentProvider();
    if (!provider)
        return std::nullopt;
    std::vector<Asset> assets;
    provider->GetAssets(assets);
    return assets.empty() ? std::nullopt : std::optional<Asset>(assets.front());
}

std::wstring ProviderName(const Asset& asset)
{
    return asset.GetProvider() ? asset.GetProvider()->GetName() : std::wstring();
}

} // namespace GridAssets
