/*
 * Turns engine events into order-book updates for the registered receivers. Each instrument has a
 * slot with its latest quote, its subscriptions and, once somebody has registered for it, a book.
 * OnMarketEvents moves quote and book and passes changes to receivers that already hold the whole
 * book; OnMarketAdvanced sends the whole book to those still marked initial. One lock guards all
 * slots and stays held during the callbacks.
 */
#include "plugins/simprovider/SimOrderBookFeed.h"

#include "plugins/simprovider/SimMarketEngine.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/core/IOrdersSheetReceiver.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <cstdio>

namespace {

// Both sides together aim at 2 * 20 * 4 = 160 orders.
constexpr int kLevels = 20;
constexpr int kOrdersPerLevel = 4;

std::string OrderId(std::uint64_t id)
{
    // Fixed width, so that the ids order as their numbers do.
    char text[24];
    // Twelve digits are a minimum: 42 becomes 000000000042, and the buffer has room for the 20
    // digits of the largest id.
    std::snprintf(text, sizeof text, "%012llu", static_cast<unsigned long long>(id));
    return text;
}

ValueCS PriceValue(SimPrice price)
{
    // A missing price goes out as an empty value, not as zero.
    return price > 0 ? ValueCS(TickSizeTable::ToQuote(price)) : ValueCS();
}

}   // namespace

SimOrderBookFeed::SimOrderBookFeed(const SimInstrumentCatalogue& catalogue, const SimMarketEngine& engine,
                                   std::uint64_t seed)
    : m_catalogue(catalogue), m_seed(seed), m_books(engine.InstrumentCount())
{
    // Slots share the engine's instrument numbers. Starting from its present quotes lets a book be
    // built before the first event arrives, so the engine must have its opening state by now.
    for (std::size_t i = 0; i < m_books.size(); ++i)
        m_books[i].quote = engine.Instrument(i).Quote();
}

SimOrderBookFeed::~SimOrderBookFeed() = default;

DataSheetItemBase SimOrderBookFeed::ToItem(const SimBookOrder& order)
{
    // A market order has no limit, so a negative marker takes the place of its price. Adds,
    // changes and deletes all convert here, so a delete carries the same key and id as its add.
    const double marker = order.pcr ? -20.0 : -100.0;
    const double price = order.market ? marker : TickSizeTable::ToQuote(order.price);
    return DataSheetItemBase(order.side, order.key, OrderId(order.id), price, price,
                             static_cast<double>(order.volume));
}

bool SimOrderBookFeed::Register(IDataReceiver* receiver, const Asset& asset)
{
    auto* sheetReceiver = dynamic_cast<IOrdersSheetReceiver*>(receiver);
    const auto instrument = m_catalogue.Find(asset.GetShortName());
    // False lets the caller offer the receiver elsewhere; nothing has been stored yet.
    if (!sheetReceiver || !instrument || m_catalogue.At(*instrument).kind != SimInstrumentKind::Share)
        return false;
    SAFE_AUTO_LOCK(m_lock, L"SimOrderBookFeed::Register");
    Book& book = m_books[*instrument];
    // The book is built once and stays after its last receiver leaves. The seed is derived per
    // instrument, so shares do not share one stream. The silent steps below add three orders each
    // while under 160, after two at the touch, so about 53 of the 80 fill it. Without a bid or ask
    // they do nothing, and the book fills from later quotes.
    if (!book.orders) {
        book.orders = std::make_unique<SimOrderBook>(TickSizeTable::Shares(), SimRandom::Derive(m_seed, *instrument),
                                                     kLevels, kOrdersPerLevel);
        // A first book deep enough to look like a market's.
        for (int i = 0; i < kLevels * kOrdersPerLevel / 2; ++i)
            book.orders->Follow(book.quote, false, [](SimOrderBook::Change, const SimBookOrder&) {});
    }
    // One receiver has at most one subscription per instrument, so registering twice does not
    // double its updates.
    auto existing = std::ranges::find(book.subscriptions, receiver, &Subscription::key);
    if (existing == book.subscriptions.end())
        book.subscriptions.push_back(Subscription{receiver, sheetReceiver, true});
    else
        existing->initial = true;   // registered again: the whole book again
    return true;
}

void SimOrderBookFeed::Unregister(IDataReceiver* receiver, const Asset& asset)
{
    const auto instrument = m_catalogue.Find(asset.GetShortName());
    SAFE_AUTO_LOCK(m_lock, L"SimOrderBookFeed::Unregister");
    // An asset the catalogue does not know removes the receiver from every book.
    for (std::size_t i = 0; i < m_books.size(); ++i)
        if (!instrument || *instrument == i)
            std::erase_if(m_books[i].subscriptions, [&](const Subscription& s) { return s.key == receiver; });
}

void SimOrderBookFeed::SendReference(Book& book, IOrdersSheetReceiver& receiver) const
{
    const SimQuote& quote = book.quote;
    CurrentState state;
    state.Set(DSProp(dsiPrice, L"Kurs"), PriceValue(quote.last));
    if (quote.theoretical > 0)
        state.Set(DSProp(dsiTheoreticalOpen, L"TKO"), PriceValue(quote.theoretical));
    // Without a reference price the limits are set around the last price. A reference of 50.00
    // gives 45.00 and 55.00.
    const SimPrice reference = quote.reference > 0 ? quote.reference : quote.last;
    const auto band = [&](double factor) {
        return reference > 0 ? ValueCS(TickSizeTable::ToQuote(reference) * factor) : ValueCS();
    };
    state.Set(DSProp(dsiLowerLimit, L""), band(1.0 - kStaticBand));
    state.Set(DSProp(dsiUpperLimit, L""), band(1.0 + kStaticBand));
    receiver.OnSetExtraData(&state);
}

void SimOrderBookFeed::SendWhole(Book& book, Subscription& subscription)
{
    // From here on the receiver gets single changes. The caller holds the lock, so no change can
    // slip in between the count, the orders and the flag.
    subscription.initial = false;
    IOrdersSheetReceiver& receiver = *subscription.receiver;
    receiver.OnSetCountItems(static_cast<int>(book.orders->Size()));
    book.orders->ForEach([&](const SimBookOrder& order) {
        const DataSheetItemBase item = ToItem(order);
        receiver.OnSetNewItem(&item);
    });
    SendReference(book, receiver);
}

void SimOrderBookFeed::OnMarketEvents(std::span<const SimEvent> events)
{
    SAFE_AUTO_LOCK(m_lock, L"SimOrderBookFeed::OnMarketEvents");
    for (const SimEvent& event : events) {
        if (event.kind == SimEventKind::Phase || event.instrument >= m_books.size())
            continue;
        Book& book = m_books[event.instrument];
        // Kept for the comparison after the book has moved.
        const SimQuote before = book.quote;
        book.quote = event.quote;
        // The quote above is stored even without a book, so a later Register starts from the
        // current one.
        if (!book.orders)
            continue;
        const bool trade = event.kind == SimEventKind::Trade || event.kind == SimEventKind::AuctionTrade;
        book.orders->Follow(event.quote, trade, [&](SimOrderBook::Change change, const SimBookOrder& order) {
            const DataSheetItemBase item = ToItem(order);
            // Receivers still waiting for the whole book are passed over: it will already contain
            // this change, and they would otherwise see an order twice.
            for (const Subscription& s : book.subscriptions) {
                if (s.initial)
                    continue;
                switch (change) {
                case SimOrderBook::Change::Added:
                    s.receiver->OnSetNewItem(&item);
                    break;
                case SimOrderBook::Change::Changed:
                    s.receiver->OnUpdateItem(&item);
                    break;
                case SimOrderBook::Change::Removed:
                    s.receiver->OnDeleteItem(&item);
                    break;
                }
            }
        });
        // The limits and reference prices depend on these three values only, so a mere move of the
        // bid or ask sends none of them.
        const bool referenceMoved = before.last != event.quote.last || before.theoretical != event.quote.theoretical ||
                                    before.reference != event.quote.reference;
        if (referenceMoved)
            for (const Subscription& s : book.subscriptions)
                if (!s.initial)
                    SendReference(book, *s.receiver);
    }
}

void SimOrderBookFeed::OnMarketAdvanced(SimTime)
{
    SAFE_AUTO_LOCK(m_lock, L"SimOrderBookFeed::OnMarketAdvanced");
    // The whole book goes out here and not from Register, so receivers are called on the thread
    // that advances the engine. A slot without a book has nothing to send.
    for (Book& book : m_books)
        for (Subscription& subscription : book.subscriptions)
            if (subscription.initial && book.orders)
                SendWhole(book, subscription);
}
