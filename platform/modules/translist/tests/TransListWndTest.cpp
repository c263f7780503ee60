/*
 * Drives the transaction list through its consumer, with a provider of fixed trades and a mocked
 * mediator in place of the running platform. The provider keeps the receiver the list registers,
 * so a test pushes a live trade with quotes->OnTrade and then calls ApplyLiveData to bring it into
 * the list. The same pointer tells whether the list is watching: it is null while a past session
 * is shown. Each test gets its own consumer, panel and folder.
 */
#include "platform/modules/translist/TransListWnd.h"

#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/translist/ActiveTranslistDateManager.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/ui/tests/MockGraphics.h"
#include "platform/util/OPath.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>

using ::testing::_;
using ::testing::AnyNumber;
using ::testing::Field;
using ::testing::NiceMock;
using ::testing::Return;

namespace {

// The same day as TradesProvider::GetLastTime gives, so the list takes today from the provider and
// the results do not depend on the computer's clock.
const NDateTime kToday(2026, 12, 15);
const NDateTime kYesterday(2026, 12, 14);

// Today's session has trades 1 to 3, yesterday's two trades without numbers.
class TradesProvider : public ListProvider {
public:
    using ListProvider::ListProvider;
    // The day is compared whole, so the list must ask with the time cut off. Another day returns
    // false and leaves the trades untouched, which the list shows as an empty session. Yesterday's
    // trades carry number 0, which Append does not take for a repeated one, so both stay.
    bool GetTransactions(const Asset&, const NDateTime& day, std::vector<TradeRecord>& trades) const override
    {
        if (day == kToday)
            trades = {{NDateTime(2026, 12, 15, 9, 0, 5), 10.0, 100, 1},
                      {NDateTime(2026, 12, 15, 9, 1, 0), 10.5, 50, 2},
                      {NDateTime(2026, 12, 15, 9, 2, 0), 10.2, 70, 3}};
        else if (day == kYesterday)
            trades = {{NDateTime(2026, 12, 14, 16, 0, 0), 9.0, 10, 0}, {NDateTime(2026, 12, 14, 16, 1, 0), 9.1, 20, 0}};
        else
            return false;
        return true;
    }
    bool RegisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        // One pointer is enough for one list: a later registration replaces it, and unregistering
        // clears it whichever receiver is given.
        quotes = dynamic_cast<IQuotesReceiver*>(receiver);
        return true;
    }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override { quotes = nullptr; }
    NDateTime GetLastTime() const override { return NDateTime(2026, 12, 15, 12, 0, 0); }
    IQuotesReceiver* quotes = nullptr;
};

class TransListWndTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::filesystem::create_directories(m_folder);
        m_provider.m_assets.emplace_back(&m_provider, L"AAA", L"SPÓŁKA AAA SA", AssetParams(1));
        ON_CALL(m_mediator, GetRunningProvider(std::wstring(L"Testowy"))).WillByDefault(Return(&m_provider));
        ON_CALL(m_mediator, GetCurrentProvider()).WillByDefault(Return(&m_provider));
        PluginBase::Init(&m_mediator);
        // A fatal check, so the test body does not run without a parent window.
        ASSERT_TRUE(m_panel.Create(L"", WS_VISIBLE, {0, 0, 600, 400}));
    }
    void TearDown() override
    {
        // Destroyed while the mediator is still set, as closing windows may still reach it through
        // PluginBase.
        m_panel.DestroyWindow();
        PluginBase::NullifyAppMediator();
        std::filesystem::remove_all(m_folder);
    }
    // Reads as many rows as the table counts, so comparing the texts also checks that the table
    // kept up with the trades.
    std::vector<std::wstring> Column(TransListWnd& list, int column)
    {
        std::vector<std::wstring> texts;
        for (int line = 0; line < list.GetTable().GetRowCount(); ++line)
            texts.push_back(list.GetCellText(line, column));
        return texts;
    }

    std::filesystem::path m_folder = UniqueTestFolder("translist");
    TradesProvider m_provider{L"Testowy", {}};
    NiceMock<MockAppMediator> m_mediator;
    Wnd m_panel;
    TransListCons m_consumer;
};

} // namespace

TEST_F(TransListWndTest, TodaysSessionGoesOnLiveWithoutRepeatingFetchedTrades)
{
    TransListWnd* list = m_consumer.ShowNewTransList(&m_panel, nullptr, 0);
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->GetWindowName(), L"Transakcje AAA");
    EXPECT_FALSE(list->ShowsHistory());
    // Newest first: trades 3, 2 and 1.
    EXPECT_EQ(Column(*list, TransListWnd::PriceColumn), (std::vector<std::wstring>{L"10,20", L"10,50", L"10,00"}));
    ASSERT_NE(m_provider.quotes, nullptr);
    const Asset& asset = m_provider.m_assets[0];
    // Trade 3 came with the fetch, so its number is not above the last one kept and it is dropped;
    // trade 4 goes on top.
    m_provider.quotes->OnTrade(asset, {NDateTime(2026, 12, 15, 9, 2, 0), 10.2, 70, 3});
    m_provider.quotes->OnTrade(asset, {NDateTime(2026, 12, 15, 9, 3, 0), 10.4, 30, 4});
    list->ApplyLiveData();
    EXPECT_EQ(Column(*list, TransListWnd::PriceColumn),
              (std::vector<std::wstring>{L"10,40", L"10,20", L"10,50", L"10,00"}));
    EXPECT_EQ(Column(*list, TransListWnd::TimeColumn)[0], L"09:03:00");
}

// At its cap a list drops its oldest tenth at once; the newest trade stays
// on top and a selected trade moves down with the trades that come.
TEST_F(TransListWndTest, AFullListDropsItsOldestTenthAndKeepsTheNewestOnTop)
{
    TransListWnd* list = m_consumer.ShowNewTransList(&m_panel, nullptr, 0);
    ASSERT_NE(list, nullptr);
    ASSERT_NE(m_provider.quotes, nullptr);
    const Asset& asset = m_provider.m_assets[0];
    // Row 1 of the three is trade 2, which will be among the oldest when the list is full.
    list->GetTable().SelectItem(1, false);
    // Numbers up to 100,000 just fill the list. Number 100,001 finds it full, so 10,000 trades go
    // and 90,000 are left; with the last five it ends at 90,005.
    const std::int64_t last = static_cast<std::int64_t>(TransListWnd::kMaxTrades) + 5;
    for (std::int64_t number = 4; number <= last; ++number) {
        m_provider.quotes->OnTrade(asset, {NDateTime(2026, 12, 15, 10, 0, 0), 10.0 + static_cast<double>(number % 100) / 100, 10, number});
        // The last batch applied in the loop ends at exactly 100,000, so the drop falls in the
        // batch of five after it, where the table gains rows at the top and loses far more at the
        // end.
        if (number % 25000 == 0)
            list->ApplyLiveData();
    }
    list->ApplyLiveData();
    EXPECT_EQ(list->GetTradeCount(), TransListWnd::kMaxTrades - TransListWnd::kMaxTrades / 10 + 5);
    EXPECT_EQ(list->GetTable().GetRowCount(), static_cast<int>(list->GetTradeCount()));
    // 100,005 % 100 is 5, so the newest price is 10.00 + 0.05.
    EXPECT_EQ(Column(*list, TransListWnd::PriceColumn)[0], L"10,05") << "trade " << last << " on top";
    // Trade 2 stood at row 99,998 of the full list; five new rows would move it to 100,003, past
    // the 90,005 rows left.
    EXPECT_EQ(list->GetTable().GetSelectedItem(), -1) << "the selected trade was among the oldest tenth";

    list->GetTable().SelectItem(0, false);
    // Both trades carry number 100,006. The first is kept, so 11,00 stays on top and the selection
    // moves down by one row, not two.
    m_provider.quotes->OnTrade(asset, {NDateTime(2026, 12, 15, 10, 0, 1), 11.0, 10, last + 1});
    m_provider.quotes->OnTrade(asset, {NDateTime(2026, 12, 15, 10, 0, 1), 11.5, 10, last + 1});
    list->ApplyLiveData();
    EXPECT_EQ(list->GetTable().GetSelectedItem(), 1) << "one new trade: the repeated number is dropped";
    EXPECT_EQ(Column(*list, TransListWnd::PriceColumn)[0], L"11,00");
}

TEST_F(TransListWndTest, APastSessionIsHistoryAndALaterDayMeansToday)
{
    TransListWnd* list = m_consumer.ShowNewTransList(&m_panel, nullptr, 0);
    ASSERT_NE(list, nullptr);
    // Holds the consumer and not the list, so the same manager sees each change of session below.
    ActiveTranslistDateManager dates(&m_consumer);
    EXPECT_EQ(dates.GetDate(), kToday);
    EXPECT_EQ(dates.GetLastAllowed(), kToday);

    // The time of day is cut off, so the provider is asked for 14 December at midnight, the day it
    // knows.
    m_consumer.SetActiveTransListSessionDate(NDateTime(2026, 12, 14, 15, 30, 0));
    EXPECT_TRUE(m_consumer.ActiveTranslistShowsHistory());
    EXPECT_EQ(dates.GetDate(), kYesterday);
    EXPECT_EQ(m_provider.quotes, nullptr) << "history is not live";
    EXPECT_EQ(Column(*list, TransListWnd::PriceColumn), (std::vector<std::wstring>{L"9,100", L"9,000"}));

    // 20 December is not before today, the 15th, so the list clears its chosen day, fetches
    // today's three trades again and registers for live ones.
    m_consumer.SetActiveTransListSessionDate(NDateTime(2026, 12, 20));
    EXPECT_FALSE(m_consumer.ActiveTranslistShowsHistory());
    EXPECT_EQ(list->GetTradeCount(), 3u);
    EXPECT_NE(m_provider.quotes, nullptr);
}

TEST_F(TransListWndTest, TheWindowFileKeepsSessionColumnsLockAndColours)
{
    TransListWnd* list = m_consumer.ShowNewTransList(&m_panel, nullptr, 0);
    ASSERT_NE(list, nullptr);
    // A new list starts on today's session, so yesterday can come back below only from the file.
    m_consumer.SetActiveTransListSessionDate(kYesterday);
    m_consumer.ShowColumnInActiveTransList(TransListWnd::OpenInterestColumn, false);
    m_consumer.LockActiveTranslistColumnWidth(true);
    m_consumer.ChangeTldsParams(TransListWnd::kListPart, TransListWnd::kColouringMode, TransListWnd::kRiseFallMode);
    m_consumer.ApplyTldsParams();
    const std::wstring file = OPath::FromFsPath(m_folder / "list.v4l");
    ASSERT_TRUE(m_consumer.SaveWindowToFile(list, file, 0, false));
    // Closed before the file is read, so the active list found afterwards can only be the one
    // opened from it.
    list->DestroyWindow();
    EXPECT_EQ(m_consumer.GetActiveTransList(), nullptr);

    ASSERT_TRUE(m_consumer.OpenWindowFromFile(&m_panel, file, 0));
    TransListWnd* read = m_consumer.GetActiveTransList();
    ASSERT_NE(read, nullptr);
    // The day is stored as an OLE date, and LoadState cuts the value it reads back to the day.
    EXPECT_EQ(read->GetSessionDate(), kYesterday);
    EXPECT_FALSE(read->IsColumnVisible(TransListWnd::OpenInterestColumn));
    // Shows that the file hides the chosen column and not its neighbours.
    EXPECT_TRUE(read->IsColumnVisible(TransListWnd::PriceColumn));
    EXPECT_TRUE(read->AreColumnsLocked());
    EXPECT_EQ(m_consumer.GetTldsParams(TransListWnd::kListPart, TransListWnd::kColouringMode),
              TransListWnd::kRiseFallMode);

    // A file naming an instrument the provider does not serve opens nothing.
    EXPECT_FALSE(m_consumer.OpenWindowFromFile(&m_panel, OPath::FromFsPath(m_folder / "missing.v4l"), 0));
}

// A grid pen wider than a pixel keeps every horizontal line inside its row:
// the next row's fill would cover what hung below it.
TEST_F(TransListWndTest, HorizontalGridLinesOfAWidePenLieInsideTheirRows)
{
    TransListWnd* list = m_consumer.ShowNewTransList(&m_panel, nullptr, 0);
    ASSERT_NE(list, nullptr);
    const GridStyleLayout& layout = StyleTransactionList::StyleLayout();
    m_consumer.ChangeTldsParams(TransListWnd::kListPart, layout.horizontalGrid, 1);
    // At three pixels a line has a centre and one pixel on each side, enough to hang over a row's
    // edge if placed wrongly.
    m_consumer.ChangeTldsParams(TransListWnd::kListPart, layout.PenWidth(), 3);
    m_consumer.ApplyTldsParams();

    NiceMock<MockGraphics> dc;
    // As large as the panel, so that the rows are not clipped away.
    ON_CALL(dc, GetClipBox()).WillByDefault(Return(CRect{0, 0, 600, 400}));
    std::vector<int> lines;
    // Google Mock tries the newest matching expectation first: lines of the three-pixel pen go to
    // the recorder below, and this one lets the others through.
    EXPECT_CALL(dc, DrawLine(_, _, _)).Times(AnyNumber());
    // Equal heights at both ends pick out the horizontal lines.
    EXPECT_CALL(dc, DrawLine(_, _, Field(&Pen::width, 3))).WillRepeatedly([&](CPoint from, CPoint to, const Pen&) {
        if (from.y == to.y)
            lines.push_back(from.y);
    });
    const TableCtrl& table = list->GetTable();
    list->GetTable().PaintPage(dc, 600, 0, table.GetRowCount());
    std::vector<int> expected;
    int bottom = table.GetHeaderHeight();
    for (int line = 0; line < table.GetRowCount(); ++line) {
        bottom += table.GetItemHeight(line);
        // Here bottom is the first pixel of the next row. With bottom at 40, a centre at 38 covers
        // pixels 37 to 39; a centre at 39 would reach 40, which the next row paints over.
        expected.push_back(bottom - 2);
    }
    // The three rows are today's fetched trades; without this check, two empty lists would also
    // compare equal.
    ASSERT_EQ(expected.size(), 3u);
    EXPECT_EQ(lines, expected) << "three pixels: the line's centre two above the next row";
}
