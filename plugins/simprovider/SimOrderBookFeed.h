#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimOrderBook.h"
#include "platform/core/Asset.h"
#include "platform/threading/SafeCriticalSection.h"

#include <memory>
#include <vector>

class DataSheetItemBase;
class IDataReceiver;
class IOrdersSheetReceiver;
class SimMarketEngine;

// The book of individual orders of every share, pushed to the
// IOrdersSheetReceiver objects registered for it on the engine's thread.
// A share's book is made when it is first asked for and follows every quote
// and trade from then on. Each registration gets the count of the book's
// orders, the whole book and the reference prices (last price, theoretical
// opening price, static price limits of +/-10 % of the reference) at the
// engine's next step, then every change. Orders carry 14-character UTC time
// keys and ids; market orders are priced -100.0 ("PKC") or -20.0 ("PCR").
// Unregistering waits for a delivery in progress: no callback runs after it
// returns.
class SimOrderBookFeed : public ISimMarketListener {
public:
    static constexpr double kStaticBand = 0.10;

    SimOrderBookFeed(const SimInstrumentCatalogue& catalogue, const SimMarketEngine& engine, std::uint64_t seed);
    ~SimOrderBookFeed() override;

    // False for a receiver of another feed or an instrument that is not a share.
    bool Register(IDataReceiver* receiver, const Asset& asset);
    void Unregister(IDataReceiver* receiver, const Asset& asset);

    void OnMarketEvents(std::span<const SimEvent> events) override;
    void OnMarketAdvanced(SimTime now) override;

    // Converts a book order to the feed's item.
    static DataSheetItemBase ToItem(const SimBookOrder& order);

private:
    struct Subscription {
        IDataReceiver* key;
        IOrdersSheetReceiver* receiver;
        bool initial = true;
    };
    struct Book {
        std::unique_ptr<SimOrderBook> orders;
        std::vector<Subscription> subscriptions;
        SimQuote quote;
        bool referenceSent = false;
    };

    void SendWhole(Book& book, Subscription& subscription);
    void SendReference(Book& book, IOrdersSheetReceiver& receiver) const;

    const SimInstrumentCatalogue& m_catalogue;
    const std::uint64_t m_seed;
    SafeCriticalSection m_lock{L"SimOrderBookFeed::Books"};
    std::vector<Book> m_books;   // per instrument
};
