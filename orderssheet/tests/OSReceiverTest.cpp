/*
 * Tests how the receiver turns a stream of order messages into the stored book: counting the
 * initial load, matching updates and deletions to stored orders, deleting pages and taking over
 * the extra price data. Each test feeds a fresh receiver through its callbacks and then reads back
 * a copy of the orders or its state flags. Side 0 is sell and side 1 is buy, and the copy lists
 * the sell orders first.
 */
#include "orderssheet/OSReceiver.h"
#include "orderssheet/tests/SheetTestSupport.h"

#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"

#include <gtest/gtest.h>

namespace {

// The item is often a temporary that dies after the call, so the receiver has to copy what it
// wants to keep.
void Send(OSReceiver& receiver, const DataSheetItemBase& item) { receiver.OnSetNewItem(&item); }

TEST(OSReceiverTest, InitialLoadCompletesAtTheAnnouncedCount)
{
    OSReceiver receiver;
    EXPECT_FALSE(receiver.IfItemsCountComplete());
    // Three are announced and two arrive, so the load is still open at 2 of 3. The deletion makes
    // that 1 of 2 and empties the store; the buy order then completes it at 2 of 2 with one order
    // stored.
    receiver.OnSetCountItems(3);
    Send(receiver, Order(0, "20260105090000a", 10.0, 1));
    Send(receiver, Order(0, "20260105090000a", 10.0, 1));   // a repeat counts but is not stored
    EXPECT_FALSE(receiver.IfItemsCountComplete());
    // A deletion during the load lowers both counts.
    const DataSheetItemBase gone = Order(0, "20260105090000a", 10.0, 1);
    receiver.OnDeleteItem(&gone);
    Send(receiver, Order(1, "20260105090001b", 9.0, 1));
    EXPECT_TRUE(receiver.IfItemsCountComplete());
    EXPECT_EQ(Orders(receiver).size(), 1u);

    receiver.ResetDataState();
    receiver.OnSetCountItems(0);   // a new empty announcement completes at once and clears
    EXPECT_TRUE(receiver.IfItemsCountComplete());
    EXPECT_TRUE(receiver.IfAllItemsAreDeleted());
    EXPECT_TRUE(Orders(receiver).empty());
}

// A fresh receiver is not complete, as the test above shows; without an announced count a single
// order is enough to make it so.
TEST(OSReceiverTest, OrdersBeforeAnyAnnouncementCompleteAtOnce)
{
    OSReceiver receiver;
    Send(receiver, Order(0, "20260105090000a", 10.0, 1));
    EXPECT_TRUE(receiver.IfItemsCountComplete());
}

TEST(OSReceiverTest, UpdateChangesAStoredOrderOrAddsAMissingOne)
{
    OSReceiver receiver;
    receiver.OnSetCountItems(1);
    Send(receiver, Order(0, "20260105090000", 10.0, 5, "7"));
    const DataSheetItemBase moved = Order(0, "20260105091500", 10.5, 3, "7");
    // Id 7 finds the stored order although key, price and volume all differ, and the three are
    // overwritten. Id 8 finds none, so that update acts as an insert.
    receiver.OnUpdateItem(&moved);
    const DataSheetItemBase added = Order(0, "20260105092000", 11.0, 1, "8");
    receiver.OnUpdateItem(&added);
    const auto orders = Orders(receiver);
    ASSERT_EQ(orders.size(), 2u);
    // Worst first: the sell order at 11.0, then the moved one (its key follows, it has an id).
    EXPECT_EQ(orders[1].orderPrice, 10.5);
    EXPECT_EQ(orders[1].volume, 3);
    EXPECT_EQ(orders[1].orderKey, "20260105091500");
    EXPECT_EQ(orders[0].orderId, "8");
}

TEST(OSReceiverTest, OrdersWithAndWithoutIdsStayApart)
{
    OSReceiver receiver;
    Send(receiver, Order(1, "20260105090000", 10.0, 1));
    Send(receiver, Order(1, "20260105090000", 10.0, 2));        // same key, no id: the same order
    Send(receiver, Order(1, "20260105090000", 10.0, 3, "1"));   // an id makes it another
    Send(receiver, Order(1, "20260105090001", 10.0, 4, "1"));   // same id: the same order
    EXPECT_EQ(Orders(receiver).size(), 2u);
    // Price and volume are 0 here, so the match rests on the key and the missing id. The order
    // with id 1 was first sent under this same key, yet it must survive.
    const DataSheetItemBase byKey = Order(1, "20260105090000", 0, 0);
    receiver.OnDeleteItem(&byKey);
    const auto orders = Orders(receiver);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0].orderId, "1");
}

// The page item names a reference order by id; that order and the better ones of its side go. With
// reference 4 at price 50, k60 goes for its higher price, k50a for its earlier key at the same
// price, and kpcr because a negative price ranks ahead of the others. k40 and k50z rank behind and
// stay.
TEST(OSReceiverTest, PageDeletion)
{
    // Reference priced 50 on the buy side; the keys give the time priority.
    const auto fill = [](OSReceiver& receiver) {
        receiver.OnSetCountItems(6);
        Send(receiver, Order(1, "k40", 40, 1, "1"));
        Send(receiver, Order(1, "k50z", 50, 1, "2"));   // key above the reference's
        Send(receiver, Order(1, "k50a", 50, 1, "3"));   // key below
        Send(receiver, Order(1, "k50m", 50, 1, "4"));    // the reference
        Send(receiver, Order(1, "k60", 60, 1, "5"));
        Send(receiver, Order(1, "kpcr", -20.0, 1, "6"));
        Send(receiver, Order(0, "ksell", 70, 1, "7"));
        // Clears the modified state left by the filling, so the last check of each case sees only
        // what the page deletion did.
        receiver.ResetDataState();
    };
    struct Case {
        const char* name;
        std::string pageId;
        std::vector<std::string> buyKeysLeft;
        bool modified;
    };
    const Case cases[] = {
        {"reference and better orders go", "4", {"k40", "k50z"}, true},
        {"id 0 empties the side", "0", {}, true},
        {"text without digits empties the side", "x", {}, true},
        {"unknown reference changes nothing", "99", {"k40", "k50z", "k50m", "k50a", "k60", "kpcr"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OSReceiver receiver;
        fill(receiver);
        // Key and price are those of the reference in every case and only the id varies, so the
        // unknown id 99 also shows that a matching key alone deletes nothing.
        const DataSheetItemBase page = Order(1, "k50m", 50, 0, c.pageId);
        receiver.OnDeletePage(&page);
        auto orders = Orders(receiver);
        std::vector<std::string> buy;
        for (const OSOrderItem& order : orders)
            if (order.side == 1)
                buy.push_back(order.orderKey);
        // Both lists are sorted because only the set of remaining orders matters here; the display
        // order has its own test below.
        std::sort(buy.begin(), buy.end());
        auto expected = c.buyKeysLeft;
        std::sort(expected.begin(), expected.end());
        EXPECT_EQ(buy, expected);
        EXPECT_EQ(orders.front().orderKey, "ksell");   // the other side stays
        EXPECT_EQ(receiver.WhetherDataModified(), c.modified);
    }
}

TEST(OSReceiverTest, ExtraDataFollowsTheSeriesConventions)
{
    OSReceiver receiver;
    CurrentState state;
    state.Set(DSProp(dsiPrice, L""), ValueCS(10.0));
    state.Set(DSProp(dsiTheoreticalOpen, L""), ValueCS(9.5));
    state.Set(DSProp(dsiLowerLimit, L""), ValueCS(9.0));
    state.Set(DSProp(dsiUpperLimit, L""), ValueCS(11.0));
    receiver.OnSetExtraData(&state);
    OSAdditionalData data = receiver.GetAdditionalDataRef();
    EXPECT_EQ(data.lastPrice, 0.0);   // both prices arrived: the TKO wins
    EXPECT_EQ(data.tkoPrice, 9.5);
    EXPECT_EQ(data.lowerLimit, 9.0);
    EXPECT_EQ(data.upperLimit, 11.0);
    EXPECT_TRUE(data.extraData);

    // An empty value resets its field, but to different marks: the theoretical price becomes -1
    // and the limit 0.
    CurrentState cleared;
    cleared.Set(DSProp(dsiTheoreticalOpen, L""), ValueCS());
    cleared.Set(DSProp(dsiUpperLimit, L""), ValueCS());
    cleared.Set(DSProp(dsiLowerLimit, L""), ValueCS(std::wstring(L"?")));   // not a number: unchanged
    receiver.OnSetExtraData(&cleared);
    // The local is a copy despite the getter's name, so it must be read again to see the second
    // call's effect.
    data = receiver.GetAdditionalDataRef();
    EXPECT_EQ(data.tkoPrice, -1.0);
    EXPECT_EQ(data.upperLimit, 0.0);
    EXPECT_EQ(data.lowerLimit, 9.0);
}

// Orders are sent out of order and must come back worst first on each side: sells as 10.5, the
// later 10.4, the earlier 10.4, then -100; buys as 9.9, 10.0, then -20. The negative prices come
// last, as the best of their side.
TEST(OSReceiverTest, CopyKeepsDisplayOrderOfEachSide)
{
    OSReceiver receiver;
    Send(receiver, Order(0, "20260105090000", 10.4, 1));
    Send(receiver, Order(0, "20260105091500", 10.4, 1));
    Send(receiver, Order(0, "20260105090500", -100.0, 1));
    Send(receiver, Order(0, "20260105090100", 10.5, 1));
    Send(receiver, Order(1, "20260105090200", 9.9, 1));
    Send(receiver, Order(1, "20260105090300", 10.0, 1));
    Send(receiver, Order(1, "20260105090400", -20.0, 1));
    EXPECT_EQ(Keys(Orders(receiver)),
              (std::vector<std::string>{"20260105090100", "20260105091500", "20260105090000", "20260105090500",
                                        "20260105090200", "20260105090300", "20260105090400"}));
}

}   // namespace
