#pragma once
#include "platform/core/AssetParams.h"

#include <string>

class ProviderBase;

// An instrument of a data provider. The provider is not owned: assets live no
// longer than the provider plug-in that made them. Two assets are the same
// instrument when they have the same provider, market and short name; that is
// also their order (short name first, so sorted lists read alphabetically).
class Asset {
public:
    Asset() = default;
    Asset(ProviderBase* provider, std::wstring shortName, std::wstring longName,
          AssetParams params = AssetParams{});

    ProviderBase* GetProvider() const { return m_provider; }
    bool IsProviderSet() const { return m_provider != nullptr; }
    void SetProvider(ProviderBase* provider) { m_provider = provider; }

    // The ticker, e.g. "PKNORLEN".
    const std::wstring& GetShortName() const { return m_shortName; }
    const std::wstring& GetLongName() const { return m_longName; }
    const std::wstring& GetIsin() const { return m_isin; }
    void SetIsin(std::wstring isin) { m_isin = std::move(isin); }
    // The market segment the provider lists it on, e.g. "GPW" or "NC".
    const std::wstring& GetMarket() const { return m_market; }
    void SetMarket(std::wstring market) { m_market = std::move(market); }
    const AssetParams& GetParams() const { return m_params; }

    // No short name: nothing chosen.
    bool IsEmpty() const { return m_shortName.empty(); }

    bool operator==(const Asset& other) const;
    bool operator<(const Asset& other) const;

private:
    ProviderBase* m_provider = nullptr;
    std::wstring m_shortName;
    std::wstring m_longName;
    std::wstring m_isin;
    std::wstring m_market;
    AssetParams m_params;
};
