/*
 * Collects the series of the instrument's provider and reads the decimals from the price series
 * among them.
 */
#include "platform/core/PricePrecision.h"

#include "platform/core/Asset.h"
#include "platform/core/DSProp.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/ProviderBase.h"

#include <set>

int PricePrecision::Of(const Asset& asset)
{
    const ProviderBase* provider = asset.GetProvider();
    if (!provider)
        return kUnknown;
    std::set<DSProp> series;
    provider->GetAssetSeries(asset, series);
    const auto price = series.find(DSProp(dsiPrice, {}));
    // A negative precision counts as unknown, while 0 is a real answer: whole numbers.
    return price == series.end() || price->GetPrecision() < 0 ? kUnknown : price->GetPrecision();
}
