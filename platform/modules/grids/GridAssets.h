#pragma once
#include <optional>
#include <string>

class Asset;

// How grid windows find their instruments through the central object.
namespace GridAssets {

// The instrument of a window file: the running provider of that name's
// instrument with that ticker.
std::optional<Asset> Find(const std::wstring& provider, const std::wstring& ticker);
// The instrument a new window shows: the central object's current one, else
// the current provider's first.
std::optional<Asset> CurrentOrFirst();
// The provider's name of the instrument, empty without a provider.
std::wstring ProviderName(const Asset& asset);

} // namespace GridAssets
