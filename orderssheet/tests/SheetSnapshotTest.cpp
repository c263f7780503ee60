/*
 * Drives the order pipeline by hand, from receiver through processing thread to the published
 * snapshots. Send and OnUpdateItem queue orders, Tick runs one update on the test's own thread,
 * and the checks then read rows, change marks and band summaries from the sell and buy data sets.
 * Nothing is published until the announced number of items has arrived, so a test calls
 * OnSetCountItems first. Two separate tests cover the conversion of order times and the mapping of
 * columns to alert arguments.
 */
#include "orderssheet/OSAlertReporter.h"
#include "orderssheet/OSDataGenerator.h"
#include "orderssheet/OrdersDataProcessThread.h"
#include "orderssheet/OrdersSheetAssetInstance.h"
#include "orderssheet/tests/SheetTestSupport.h"
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/ValmoroException.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace {

constexpr int kOrders = 1;
constexpr int kOffers = 2;

// A scripted feed into one instrument's instance, ticked by hand.
class SheetFeed : public ::testing::Test {
protected:
    SheetFeed()
        : asset(std::make_shared<Asset>(&provider, L"KGHM", L"KGHM Polska Miedź")), instance(settings, asset)
    {
        // Records only the new-data messages, in order, so posts shows which windows were told
        // about a publication and how often.
        instance.SetPoster([this](WndHandle window, unsigned message) {
            if (message == IOrdersSheetWindow::kNewDataMessage)
                posts.push_back(window);
        });
        // The thread gets its data sets, asset and instance before the receiver is requested,
        // since the receiver feeds that same thread.
        thread.SetDataSets(&instance.GetDataSet(0), &instance.GetDataSet(1), *asset, &instance);
        receiver = thread.GetReceiver();
    }

    void Send(const DataSheetItemBase& item) { receiver->OnSetNewItem(&item); }
    // Runs one update synchronously, so results can be checked right after the call without
    // waiting or locking.
    void Tick() { thread.RunUpdateDataIfNeccesary(); }
    TableDataSetOrdersSheet& Sell() { return instance.GetDataSet(0); }
    TableDataSetOrdersSheet& Buy() { return instance.GetDataSet(1); }
    int Rows(TableDataSetOrdersSheet& set, int mode) { return set.GetSnapshot()->Layout(mode).GetRowCount(); }
    std::vector<double> Column(TableDataSetOrdersSheet& set, int mode, int kind)
    {
        // Works on a copy, because switching the mode on the shared settings would change what
        // later reads in the same test see.
        OrdersSheetTableSettings table = settings.GetTableSettings();
        table.SetMode(mode);
        std::vector<double> values;
        for (int row = 0; row < Rows(set, mode); ++row)
            values.push_back(set.GetCellValue(row, kind, table));
        return values;
    }

    // Declaration order matters: asset is built with the provider's address, and instance is built
    // from settings and asset, so each must come after what it uses.
    SheetTestProvider provider;
    OrdersSheetSettings settings;
    std::shared_ptr<Asset> asset;
    OrdersSheetAssetInstance instance;
    OrdersDataProcessThread thread;
    std::shared_ptr<OSReceiver> receiver;
    std::vector<WndHandle> posts;
};

TEST_F(SheetFeed, NothingIsShownUntilTheLoadIsComplete)
{
    instance.AddWindow(new FakeSheetWindow(7));
    // Two items are announced, so the tick after the first order must publish nothing and post
    // nothing.
    receiver->OnSetCountItems(2);
    Send(Order(0, "20260105090000", 10.5, 100));
    Tick();
    EXPECT_EQ(Rows(Sell(), kOrders), 0);
    EXPECT_TRUE(posts.empty());
    Send(Order(1, "20260105090001", 10.0, 50));
    Tick();
    EXPECT_EQ(Rows(Sell(), kOrders), 1);
    EXPECT_EQ(Rows(Buy(), kOrders), 1);
    EXPECT_EQ(posts, std::vector<WndHandle>{static_cast<WndHandle>(7)});
    Tick();   // nothing changed: no rebuild, no post
    EXPECT_EQ(posts.size(), 1u);
    // Forces a rebuild although no order changed, and a forced rebuild posts to the window again.
    thread.RequestRecompute();
    Tick();
    EXPECT_EQ(posts.size(), 2u);
}

TEST_F(SheetFeed, RowsRunFromWorstToBestWithTheBestNumberedOne)
{
    // Announcing zero items completes the load at once, so the next tick publishes whatever has
    // been sent.
    receiver->OnSetCountItems(0);
    Send(Order(0, "20260105090000", 10.4, 100));
    Send(Order(0, "20260105091500", 10.4, 10));
    Send(Order(0, "20260105090100", 10.5, 200));
    Send(Order(0, "20260105090200", -100.0, 5, {}, -100.0));
    Send(Order(1, "20260105090300", 9.9, 1));
    Send(Order(1, "20260105090400", 10.0, 2));
    Send(Order(1, "20260105090500", -20.0, 3, {}, -20.0));
    Tick();
    // Sell table: row 0 is the worst order; of equal prices the newest first.
    EXPECT_EQ(Column(Sell(), kOrders, 1), (std::vector<double>{10.5, 10.4, 10.4, -100.0}));
    // Tells the two orders at 10.4 apart by volume: the one from 09:15 with volume 10 comes before
    // the one from 09:00 with 100.
    EXPECT_EQ(Column(Sell(), kOrders, 3), (std::vector<double>{200, 10, 100, 5}));
    EXPECT_EQ(Column(Sell(), kOrders, 0), (std::vector<double>{4, 3, 2, 1}));
    // The running volume is added up from the best row to the worst, that is from the bottom: 5,
    // then 5+100=105, 105+10=115 and 115+200=315.
    EXPECT_EQ(Column(Sell(), kOrders, 7), (std::vector<double>{315, 115, 105, 5}));   // the whole side at the worst
    // Orders without a sheet price count in the volume, not in the average.
    EXPECT_DOUBLE_EQ(Column(Sell(), kOrders, 9)[2], 10.4);
    // The row key of a market order is its time with a "P" appended.
    EXPECT_EQ(Sell().GetRowKey(3, kOrders), L"20260105090200P");
    // Offer lines: one market line, last, without value.
    EXPECT_EQ(Column(Sell(), kOffers, 2), (std::vector<double>{10.5, 10.4, -100.0}));
    EXPECT_EQ(Column(Sell(), kOffers, 0), (std::vector<double>{3, 2, 1}));
    EXPECT_EQ(Column(Sell(), kOffers, 1), (std::vector<double>{1, 2, 1}));
    EXPECT_EQ(Column(Sell(), kOffers, 4)[2], -1.0);
    // Buy table: row 0 is the best buy order, the market order.
    EXPECT_EQ(Column(Buy(), kOrders, 1), (std::vector<double>{-20.0, 10.0, 9.9}));
    // The market order keeps its own price of -20 in the orders table, but its offer line shows
    // -100, the same as on the sell side.
    EXPECT_EQ(Column(Buy(), kOffers, 2), (std::vector<double>{-100.0, 10.0, 9.9}));
    EXPECT_EQ(Column(Buy(), kOffers, 0), (std::vector<double>{1, 2, 3}));
    // Row -1 is the current-value row. No price has been received in this test, so its cell gives
    // -1.
    EXPECT_EQ(Buy().GetCellValue(-1, 1, settings.GetTableSettings()), -1.0);
}

TEST_F(SheetFeed, ChangeMarksStartWithTheThirdRebuild)
{
    receiver->OnSetCountItems(0);
    Send(Order(0, "20260105090000", 10.4, 100, "1"));
    Tick();
    Send(Order(0, "20260105090100", 10.5, 10, "2"));
    Tick();
    EXPECT_EQ(Sell().GetRowTimeLastUpdate(0, kOrders), 0u);   // no marks yet
    // The same id with volume 60 instead of 100 makes this an update of the first order, not a new
    // one.
    const DataSheetItemBase smaller = Order(0, "20260105090000", 10.4, 60, "1");
    receiver->OnUpdateItem(&smaller);
    Send(Order(0, "20260105090200", 10.6, 1, "3"));
    Tick();
    // A new order: every cell new; the smaller order: volume and value fell.
    EXPECT_EQ(Sell().GetCellState(0, 1, kOrders), MatrixDataBufor::kNewRow);
    // The rows are now 10.6, 10.5 and 10.4, so row 2 is the order that shrank. Its volume and
    // value are marked as fallen while its price stays unmarked.
    EXPECT_EQ(Sell().GetCellState(2, 3, kOrders), MatrixDataBufor::kFell);
    EXPECT_EQ(Sell().GetCellState(2, 4, kOrders), MatrixDataBufor::kFell);
    EXPECT_EQ(Sell().GetCellState(2, 1, kOrders), MatrixDataBufor::kUnchanged);
    // In the offers table a new price level is marked as risen in this column, not as a new row.
    EXPECT_EQ(Sell().GetCellState(0, 1, kOffers), MatrixDataBufor::kRose);   // a new price level
    const std::uint32_t tick = Sell().GetRowTimeLastUpdate(2, kOrders);
    EXPECT_NE(tick, 0u);
    // A rebuild without change keeps the marks and the tick.
    thread.RequestRecompute();
    Tick();
    EXPECT_EQ(Sell().GetCellState(2, 3, kOrders), MatrixDataBufor::kFell);
    EXPECT_EQ(Sell().GetRowTimeLastUpdate(2, kOrders), tick);
    // Resetting clears the marks of one row in one mode, after which the row reports no changes.
    Sell().ResetRowChanges(2, kOrders);
    EXPECT_FALSE(Sell().HasRowAnyChangesValues(2, kOrders));
}

TEST_F(SheetFeed, OrdersSharingATimeKeyAreMarkedApart)
{
    receiver->OnSetCountItems(0);
    Send(Order(0, "20260105090000", 10.4, 100, "1"));
    Send(Order(0, "20260105090000", 10.4, 200, "2"));
    // Marks begin with the third rebuild, so two rebuilds are used up here and the update below is
    // the first change that can be marked.
    for (int i = 0; i < 2; ++i) {
        thread.RequestRecompute();
        Tick();
    }
    const DataSheetItemBase newer = Order(0, "20260105090000", 10.4, 150, "2");
    receiver->OnUpdateItem(&newer);
    Tick();
    // Row 0 is order 2 (the higher id first), row 1 order 1, each compared
    // with itself and not with the first row of its key.
    EXPECT_EQ(Column(Sell(), kOrders, 3), (std::vector<double>{150, 100}));
    // Order 2 went from 200 to 150 and fell. Order 1 is still 100; compared with the first row of
    // the shared time key, which held 200, it would wrongly be marked as fallen too.
    EXPECT_EQ(Sell().GetCellState(0, 3, kOrders), MatrixDataBufor::kFell);
    EXPECT_EQ(Sell().GetCellState(1, 3, kOrders), MatrixDataBufor::kUnchanged);
}

TEST_F(SheetFeed, BandSummariesFollowEachWindowsBorder)
{
    // The two windows differ only in the kind of border, so one set of orders must yield a
    // separate summary for each window handle.
    auto* around = new FakeSheetWindow(1);
    around->border = {0.25f, OSBorderSettings::kAroundPrice};
    auto* limits = new FakeSheetWindow(2);
    limits->border = {0.25f, OSBorderSettings::kStaticLimits};
    instance.AddWindow(around);
    instance.AddWindow(limits);
    receiver->OnSetCountItems(0);
    CurrentState state;
    state.Set(DSProp(dsiTheoreticalOpen, L""), ValueCS(8.0));
    state.Set(DSProp(dsiLowerLimit, L""), ValueCS(7.0));
    // An upper limit of zero counts as no limit, which is the case the static-limits window tests.
    state.Set(DSProp(dsiUpperLimit, L""), ValueCS(0.0));
    receiver->OnSetExtraData(&state);
    Send(Order(0, "a", 9.0, 10));
    Send(Order(0, "b", 12.0, 10));
    Send(Order(0, "c", -100.0, 1, {}, -100.0));
    Send(Order(1, "d", 5.0, 10));
    Tick();
    const auto sell = Sell().GetSummaryValues(around->handle);
    // Around the theoretical opening price of 8.0 with a fraction of 0.25, the sell limit is
    // 8*1.25=10 and the buy limit is 8*0.75=6. The sell order at 9 is inside with value 9*10=90,
    // the one at 12 is outside.
    EXPECT_EQ(sell.bandLimit, 10.0);
    EXPECT_EQ(sell.inBandCount, 1);
    EXPECT_EQ(sell.inBandValue, 90.0);
    EXPECT_EQ(sell.marketCount, 1);
    EXPECT_EQ(sell.orderCount, 3);
    // The total is 9*10+12*10=210. The market order is among the three orders but adds no value.
    EXPECT_EQ(sell.totalValue, 210.0);
    const auto buy = Buy().GetSummaryValues(around->handle);
    EXPECT_EQ(buy.bandLimit, 6.0);
    EXPECT_EQ(buy.inBandCount, 0);   // the best buy order lies below the band
    // Static limits without an upper limit: the summary stays at zero.
    EXPECT_EQ(Sell().GetSummaryValues(limits->handle).inBandCount, 0);
    EXPECT_EQ(Sell().GetSummaryValues(limits->handle).bandLimit, 0.0);
    // A window without an entry sees the totals and zeros.
    EXPECT_EQ(Sell().GetSummaryValues(static_cast<WndHandle>(99)).orderCount, 3);
    EXPECT_EQ(Sell().GetSummaryValues(static_cast<WndHandle>(99)).marketCount, 0);
    // The current-value row shows the theoretical opening price.
    ASSERT_TRUE(Sell().GetCurrentValueRow());
    EXPECT_TRUE(Sell().GetCurrentValueRow()->tko);
    EXPECT_EQ(Sell().GetCellValue(-1, 1, settings.GetTableSettings()), 8.0);
}

TEST_F(SheetFeed, WindowsJoiningOrLeavingAreReflectedAtPublication)
{
    // Shared by both windows to count destructions, which shows when the instance deletes a
    // window.
    std::atomic<int> deleted{0};
    auto* first = new FakeSheetWindow(1, 1, 0, &deleted);
    instance.AddWindow(first);
    receiver->OnSetCountItems(0);
    CurrentState state;
    state.Set(DSProp(dsiPrice, L""), ValueCS(10.0));
    receiver->OnSetExtraData(&state);
    Send(Order(0, "a", 10.0, 10));
    Tick();
    // A window added between rebuilds gets an entry at once, with real values.
    auto* second = new FakeSheetWindow(2, 2, 0, &deleted);
    second->border = {0.5f, OSBorderSettings::kAroundPrice};
    instance.AddWindow(second);
    // No tick has run since the window joined, yet its limit is already 10*1.5=15, worked out from
    // the data published before.
    EXPECT_EQ(Sell().GetSummaryValues(second->handle).bandLimit, 15.0);
    // DeleteWindow destroys the window as well as detaching it, as the counter confirms, so first
    // must not be used after this line.
    EXPECT_FALSE(instance.DeleteWindow(first));
    EXPECT_EQ(deleted, 1);
    Send(Order(0, "b", 11.0, 10));
    Tick();
    const auto snapshot = Sell().GetSnapshot();
    // The departed window's summary is gone from the next snapshot. The remaining window counts
    // both orders, since 10 and 11 lie under its limit of 15.
    EXPECT_EQ(snapshot->summaries.count(static_cast<WndHandle>(1)), 0u);
    EXPECT_EQ(snapshot->summaries.at(static_cast<WndHandle>(2)).inBandCount, 2);
    EXPECT_EQ(posts.back(), static_cast<WndHandle>(2));
    // Row styles are pruned against the keys of the published rows.
    instance.PruneWindowRowStyles(*second);
    // The keys passed for side 0 cover both tables: the time key "a" from the orders and the price
    // text "10.000000" from the offer lines.
    EXPECT_EQ(second->pruned[0].count(L"a"), 1u);
    EXPECT_EQ(second->pruned[0].count(L"10.000000"), 1u);
    // RemoveWindow only detaches, unlike DeleteWindow, so the test still owns the window and
    // deletes it.
    EXPECT_TRUE(instance.RemoveWindow(second));
    delete second;
}

TEST(OSDataGeneratorTest, OrderTimesShowInWarsawTimeWhateverTheComputersZone)
{
    const char* old = std::getenv("TZ");
    // The value is copied because the pointer from getenv may no longer be valid once setenv has
    // changed the variable.
    const std::string saved = old ? old : "";
    // New York is far from Warsaw, so a conversion that used the computer's zone would give
    // visibly different times below.
    setenv("TZ", "America/New_York", 1);
    tzset();
    OSLocalTime local;
    OSDateTimeFields fields;
    // Keys hold UTC: 15:30 becomes 16:30 in winter, one hour ahead. Text after the 14 digits of
    // date and time is ignored.
    ASSERT_TRUE(local.FromOrderKey("20260115153000xyz", fields));
    EXPECT_EQ(fields.FormatDate(), L"2026-01-15");
    EXPECT_EQ(fields.FormatTime(), L"16:30:00");
    // In summer Warsaw is two hours ahead, so 23:30 becomes 01:30 and the date moves on to the
    // 16th.
    ASSERT_TRUE(local.FromOrderKey("20260715233000", fields));   // summer time, past midnight
    EXPECT_EQ(fields.FormatDate(), L"2026-07-16");
    EXPECT_EQ(fields.FormatTime(), L"01:30:00");
    // With 13 digits the time is incomplete and the key is refused.
    EXPECT_FALSE(local.FromOrderKey("2026011515300", fields));
    // A variable that was unset is removed again rather than set to an empty text, and tzset makes
    // the C library take up the restored zone.
    if (old)
        setenv("TZ", saved.c_str(), 1);
    else
        unsetenv("TZ");
    tzset();
}

TEST(OSAlertReporterTest, ColumnsMapToTheArgumentIds)
{
    struct Case {
        int side, mode, kind, id;
    };
    // The id depends on side, mode and kind together: kind 1 in mode 1 is 1 on side 0 but 19 on
    // side 1.
    const Case cases[] = {{0, 1, 1, 1},  {1, 1, 1, 19}, {0, 1, 4, 4},  {1, 1, 2, 20},
                          {0, 2, 2, 12}, {1, 2, 4, 32}, {1, 2, 3, 31}};
    for (const Case& c : cases) {
        const auto argument = OSAlertReporter::Describe(c.side, c.mode, c.kind);
        ASSERT_TRUE(argument);
        EXPECT_EQ(argument->id, c.id);
        EXPECT_EQ(argument->moduleName, L"Arkusz zlecen");
        EXPECT_EQ(argument->description, L"opis - " + argument->name);
    }
    // Some columns have no alert argument, and Describe then returns an empty result that callers
    // must check before use.
    EXPECT_FALSE(OSAlertReporter::Describe(1, 1, 0));   // "Numer"
    EXPECT_FALSE(OSAlertReporter::Describe(1, 2, 1));   // "Liczba zleceń"
    EXPECT_EQ(OSAlertReporter::Describe(1, 1, 1)->name, L"Cena zlecenia");
    // The reporter refuses to be built without a data set. A data set that merely has no rows is
    // accepted, and the setup call then returns false.
    EXPECT_THROW(OSAlertReporter(nullptr, nullptr), ValmoroException);
    TableDataSetOrdersSheet empty(1, nullptr, nullptr);   // an empty table offers nothing
    EXPECT_FALSE(OSAlertReporter(nullptr, &empty).SetupOrdersArgument(1));
}

}   // namespace
