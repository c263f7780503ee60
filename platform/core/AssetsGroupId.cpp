/*
 * Matches an asset to a group by provider name and market, and builds the group's label. An asset
 * without a provider belongs to no group.
 */
#include "platform/core/AssetsGroupId.h"

#include "platform/core/Asset.h"
#include "platform/core/ProviderBase.h"
#include "platform/util/TextHelper.h"

bool AssetsGroupId::Contains(const Asset& asset) const
{
    const ProviderBase* owner = asset.GetProvider();
    return owner && asset.GetMarket() == market && TextHelper::EqualsNoCase(owner->GetName(), provider);
}

std::wstring AssetsGroupId::GetDisplayName() const
{
    return market + L" (" + provider + L")";
}
