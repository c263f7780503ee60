#pragma once
// A provider for the benchmarks of the quote windows: it only keeps the
// quotes receiver registered last, which the benchmark feeds as a provider's
// data thread would.
#include "platform/core/DataSeriesIds.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/ProviderBase.h"

#include <set>
#include <vector>

class QuotesBenchProvider : public ProviderBase {
public:
    std::wstring GetModuleName() const override { return L"Bench"; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>& series) const override
    {
        series.insert(DSProp(dsiPrice, L"Kurs", 2));
    }
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>&) const override {}
    // A session without trades so far.
    bool GetTransactions(const Asset&, const NDateTime&, std::vector<TradeRecord>&) const override { return true; }
    bool RegisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        m_receiver = dynamic_cast<IQuotesReceiver*>(receiver);
        return true;
    }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}
    IQuotesReceiver* m_receiver = nullptr;
};
