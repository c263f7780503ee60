#pragma once
#include "platform/core/Asset.h"

#include <optional>
#include <string>
#include <vector>

// Instruments named in files (provider name and ticker), looked up at the
// providers that run now, through the central object. UI thread.
class AssetLookup {
public:
    // Every instrument of the running provider of that name (any case); none without it.
    static std::vector<Asset> AssetsOf(const std::wstring& providerName);
    static std::optional<Asset> Find(const std::wstring& providerName, const std::wstring& ticker);
};
