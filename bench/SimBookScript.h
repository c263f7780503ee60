#pragma once
// A book of about 10,000 orders made by the simulated market, and a stream
// of realistic changes to it: what the orders-sheet benchmarks feed.
#include "plugins/simprovider/SimOrderBook.h"
#include "plugins/simprovider/SimOrderBookFeed.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/core/IOrdersSheetReceiver.h"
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


// The book's first load as a feed sends it.
inline void LoadScriptBook(IOrdersSheetReceiver& receiver)
{
    const Script& script = TheScript();
    receiver.OnSetCountItems(static_cast<int>(script.load.size()));
    for (const DataSheetItemBase& item : script.load)
        receiver.OnSetNewItem(&item);
}

// The next `count` changes from `next` on, wrapping round the stream.
inline void ApplyScriptEvents(IOrdersSheetReceiver& receiver, std::size_t& next, int count)
{
    const Script& script = TheScript();
    for (int i = 0; i < count; ++i, next = (next + 1) % script.events.size()) {
        const Event& event = script.events[next];
        if (event.op == Op::Add)
            receiver.OnSetNewItem(&event.item);
        else if (event.op == Op::Change)
            receiver.OnUpdateItem(&event.item);
        else
            receiver.OnDeleteItem(&event.item);
    }
}

// A provider that is only a name to the sheet's instance; it keeps the
// receiver registered last, which the benchmark feeds.
class BenchProvider : public ProviderBase {
public:
    std::wstring GetModuleName() const override { return L"Bench"; }
    void Release() override {}
    bool SetSettingsManager(ISettingsManager*) override { return true; }
    void GetAssetSeries(const Asset&, std::set<DSProp>&) const override {}
    void GetOwnSeries(std::set<DSProp>&) const override {}
    void GetAssets(std::vector<Asset>&) const override {}
    bool RegisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        registered = dynamic_cast<IOrdersSheetReceiver*>(receiver);
        return true;
    }
    void UnregisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        if (registered == dynamic_cast<IOrdersSheetReceiver*>(receiver))
            registered = nullptr;
    }

    IOrdersSheetReceiver* registered = nullptr;
};
