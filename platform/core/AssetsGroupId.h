#pragma once
#include <compare>
#include <string>

class Asset;

// A group of instruments chosen as a whole: every instrument that one
// provider lists on one market segment ("GPW", "NC", ...). Kept by names, so
// that it survives a restart of the provider.
struct AssetsGroupId {
    std::wstring provider;
    std::wstring market;

    // The instrument's provider has this name (any case) and it is listed on the market.
    bool Contains(const Asset& asset) const;
    // "GPW (Ortelan OnLine)".
    std::wstring GetDisplayName() const;

    auto operator<=>(const AssetsGroupId&) const = default;
};
