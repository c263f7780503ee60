#pragma once
// A book of about 10,000 orders made by the simulated market, and a stream
// of realistic changes to it: what the orders-sheet benchmarks feed.
#include "plugins/simprovider/SimOrderBook.h"
#include "plugins/simprovider/SimOrderBookFeed.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/core/ProviderBase.h"

#include <chrono>
#include <set>
#include <string>
#include <vector>

enum class Op { Add, Change, Remove };
struct Event {
    Op op;
    DataSheetItemBase item;
};

// A book of about 10,000 orders and a stream of realistic changes to it,
// made once by the simulated market's book.
struct Script {
    std::vector<DataSheetItemBase> load;
    std::vector<Event> events;
};

inline const Script& TheScript()
{
    static const Script script = [] {
        Script s;
        SimOrderBook book(TickSizeTable::Shares(), 11, 500, 10);
        SimRandom random(5);
        SimQuote quote;
        quote.time = SimTime{std::chrono::seconds{1767600000}};
        quote.bid = TickSizeTable::FromQuote(100.0);
        quote.ask = TickSizeTable::FromQuote(100.05);
        quote.lastVolume = 50;
        const auto step = [&](bool record) {
            quote.time += std::chrono::milliseconds{20};
            if (random.Chance(0.1)) {
                const SimPrice move = random.Chance(0.5) ? 500 : -500;
                quote.bid += move;
                quote.ask += move;
            }
            const bool trade = random.Chance(0.3);
            quote.last = random.Chance(0.5) ? quote.ask : quote.bid;
            book.Follow(quote, trade, [&](SimOrderBook::Change change, const SimBookOrder& order) {
                if (record)
                    s.events.push_back({change == SimOrderBook::Change::Added     ? Op::Add
                                        : change == SimOrderBook::Change::Changed ? Op::Change
                                                                                  : Op::Remove,
                                        SimOrderBookFeed::ToItem(order)});
            });
        };
        while (book.Size() < 10000)
            step(false);
        book.ForEach([&](const SimBookOrder& order) { s.load.push_back(SimOrderBookFeed::ToItem(order)); });
        while (s.events.size() < 100000)
            step(true);
        return s;
    }();
    return script;
}


// A provider that is only a name to the sheet's instance.
class BenchProvider : public ProviderBase {
public:
    std::wstring GetModuleName() const override { return L"Bench"; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>&) const override {}
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>&) const override {}
    bool RegisterReceiver(IDataReceiver*, const Asset&) override { return true; }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}
};

