#pragma once
#include "platform/core/Asset.h"
#include "platform/core/ProviderBase.h"

#include <atomic>
#include <string>
#include <vector>

// A provider for tests that offers a fixed list of instruments and no data;
// counts how often its instruments were read.
class ListProvider : public ProviderBase {
public:
    ListProvider(std::wstring name, std::vector<Asset> assets) : m_assets(std::move(assets)), m_name(std::move(name)) {}

    std::wstring GetModuleName() const override { return m_name; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>&) const override {}
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>& assets) const override
    {
        ++loads;
        assets.insert(assets.end(), m_assets.begin(), m_assets.end());
    }
    bool RegisterReceiver(IDataReceiver*, const Asset&) override { return false; }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}

    mutable std::atomic<int> loads{0};
    std::vector<Asset> m_assets;

private:
    std::wstring m_name;
};
