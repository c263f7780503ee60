/*
 * Rebuilds an order book from the feed's callbacks and compares it with the engine's quotes.
 * Register only takes note of a receiver; the callbacks come while the engine advances, so an
 * AdvanceTo has to follow before anything can be checked. The second test drives SimOrderBook
 * directly to see how orders without a price limit are shown.
 */
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimOrderBookFeed.h"
#include "platform/util/WarsawClock.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/DataSheetItemBase.h"
#include "platform/core/IOrdersSheetReceiver.h"

#include <gtest/gtest.h>

#include <map>

using namespace std::chrono;

namespace {

const SimTime kStart = WarsawClock::FromLocal(local_days{2025y / February / 12d} + hours{10});

// Keeps the book as the callbacks build it.
class BookReceiver : public IOrdersSheetReceiver {
public:
    // The count opens a full send of the book, so what was held before is dropped; the list's
    // length tells how many times the book was sent.
    void OnSetCountItems(int count) override
    {
        announced.push_back(count);
        book.clear();
    }
    // New and changed orders are stored alike, under the order id: an update replaces the whole
    // entry.
    void OnSetNewItem(const DataSheetItemBase* item) override { Store(*item); }
    void OnUpdateItem(const DataSheetItemBase* item) override { Store(*item); }
    void OnDeleteItem(const DataSheetItemBase* item) override
    {
        ++calls;
        book.erase(item->GetOrderId());
    }
    void OnDeletePage(const DataSheetItemBase*) override { ++calls; }
    void OnSetExtraData(const CurrentState* state) override
    {
        ++calls;
        lastState = *state;
    }
    void Store(const DataSheetItemBase& item)
    {
        ++calls;
        EXPECT_EQ(item.GetOrderKey().size(), 14u);
        EXPECT_FALSE(item.GetOrderId().empty());
        book[item.GetOrderId()] = item;
    }
    // The best limit price of a side.
    double Best(int side) const
    {
        // Side 0 holds the asks, where the lowest price is best, and side 1 the bids, where the
        // highest is. Prices of zero or less are passed over, as market orders carry negative
        // markers instead of a limit. A side without limits returns the huge starting value.
        double best = side == 0 ? 1e300 : -1e300;
        for (const auto& [id, item] : book)
            if (item.GetSide() == side && item.GetOrderPrice() > 0)
                best = side == 0 ? std::min(best, item.GetOrderPrice()) : std::max(best, item.GetOrderPrice());
        return best;
    }

    std::vector<int> announced;
    std::map<std::string, DataSheetItemBase> book;
    CurrentState lastState;
    int calls = 0;
};

// Not an orders receiver, so the feed must turn it down.
class OtherReceiver : public IDataReceiver {};

TEST(SimOrderBookFeedTest, BookFollowsTheBestOffersAndResendsOnRegistration)
{
    const SimInstrumentCatalogue catalogue = SimInstrumentCatalogue::Warsaw(kStart);
    SimMarketEngine engine(catalogue, SimEngineConfig{});
    engine.Start(kStart);
    SimOrderBookFeed feed(catalogue, engine, 7);
    engine.AddListener(&feed);
    const Asset share{nullptr, L"BNW", L""};
    OtherReceiver other;
    EXPECT_FALSE(feed.Register(&other, share));

    BookReceiver receiver;
    ASSERT_TRUE(feed.Register(&receiver, share));
    EXPECT_EQ(receiver.calls, 0);   // only on the engine's thread
    engine.AdvanceTo(kStart + seconds{1});
    // One registration brings one full send; later changes come as single orders.
    ASSERT_EQ(receiver.announced.size(), 1u);
    EXPECT_GT(receiver.announced[0], 0);
    engine.AdvanceTo(kStart + minutes{5});
    ASSERT_FALSE(receiver.book.empty());
    // The best levels are the quote's ask and bid; the limits are static.
    const SimQuote& quote = engine.Instrument(*catalogue.Find(L"BNW")).Quote();
    EXPECT_DOUBLE_EQ(receiver.Best(0), TickSizeTable::ToQuote(quote.ask));
    EXPECT_DOUBLE_EQ(receiver.Best(1), TickSizeTable::ToQuote(quote.bid));
    ASSERT_NE(receiver.lastState.Find(dsiLowerLimit), nullptr);
    // The upper limit lies 10 percent above the reference: at 50.00 it would be 55.00.
    EXPECT_NEAR(receiver.lastState.Find(dsiUpperLimit)->GetNumber(),
                TickSizeTable::ToQuote(quote.reference) * 1.1, 1e-9);

    // Registering again resends the whole book.
    ASSERT_TRUE(feed.Register(&receiver, share));
    engine.AdvanceTo(kStart + minutes{5} + seconds{1});
    // The second registration must not add the receiver twice; that would have sent the book two
    // more times, giving three.
    ASSERT_EQ(receiver.announced.size(), 2u);

    // After unregistering no callback comes.
    feed.Unregister(&receiver, share);
    // Read before advancing, so any callback in the next five minutes shows as a difference.
    const int calls = receiver.calls;
    engine.AdvanceTo(kStart + minutes{10});
    EXPECT_EQ(receiver.calls, calls);
}

TEST(SimOrderBookFeedTest, MarketOrdersUseTheMarkers)
{
    SimOrderBook book(TickSizeTable::Shares(), 3, 5, 2);
    SimQuote quote;
    quote.time = kStart;
    quote.bid = TickSizeTable::FromQuote(10.0);
    quote.ask = TickSizeTable::FromQuote(10.01);
    std::map<double, int> markers;
    for (int i = 0; i < 2000; ++i) {
        // The quote stays the same throughout; the orders still change from call to call, and 2000
        // rounds give both kinds of market order ample chance to appear. Only additions are
        // counted, so later changes to an order don't matter.
        book.Follow(quote, false, [&](SimOrderBook::Change change, const SimBookOrder& order) {
            if (change == SimOrderBook::Change::Added && order.market)
                ++markers[SimOrderBookFeed::ToItem(order).GetOrderPrice()];
        });
    }
    EXPECT_GT(markers[-100.0], 0);
    EXPECT_GT(markers[-20.0], 0);
    // Checked last: looking up the two markers adds no further key once both are there, so a size
    // of 2 means no third price was used.
    EXPECT_EQ(markers.size(), 2u);
}

}   // namespace
