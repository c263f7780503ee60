/*
 * Drives a real monitor window through a fake provider and a mocked mediator. The provider keeps
 * the receiver that the window registers, so a test can push states and trades into it by hand,
 * call ApplyLiveData and then read the cells as text. The value contexts are tested through the
 * TMActiveObject interface, as the ribbon uses them.
 */
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"

#include "platform/core/DataSeriesIds.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

using ::testing::NiceMock;
using ::testing::Return;

namespace {

class LiveProvider : public ListProvider {
public:
    using ListProvider::ListProvider;
    bool RegisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        // Each registration overwrites the pointer, and it becomes null if the receiver does not
        // take quotes, which is why the data tests assert it first.
        quotes = dynamic_cast<IQuotesReceiver*>(receiver);
        return true;
    }
    void UnregisterReceiver(IDataReceiver*, const Asset&) override {}
    // The price decimals of the instruments that have them.
    void GetAssetSeries(const Asset& asset, std::set<DSProp>& series) const override
    {
        // An instrument missing from the map adds no price series, which stands for a provider
        // that does not tell its decimals.
        if (const auto found = priceDecimals.find(asset.GetShortName()); found != priceDecimals.end())
            series.insert(DSProp(dsiPrice, L"Kurs", found->second));
    }
    IQuotesReceiver* quotes = nullptr;
    std::map<std::wstring, int> priceDecimals;
};

class TransactionsMonitorWndTest : public ::testing::Test {
protected:
    // The order matters: the provider must have its instruments and the mediator must be installed
    // before the window opens, because the consumer reads both at that moment. A failed assertion
    // here keeps the test body from running with a null monitor.
    void SetUp() override
    {
        m_provider.m_assets.emplace_back(&m_provider, L"AAA", L"SPÓŁKA AAA SA", AssetParams(1));
        m_provider.m_assets.emplace_back(&m_provider, L"BBB", L"SPÓŁKA BBB SA", AssetParams(1));
        ON_CALL(m_mediator, GetCurrentProvider()).WillByDefault(Return(&m_provider));
        PluginBase::Init(&m_mediator);
        ASSERT_TRUE(m_panel.Create(L"", WS_VISIBLE, {0, 0, 600, 400}));
        m_monitor = GetTransactionsMonitorConsumer()->ShowNewTransactionsMonitorWindow(&m_panel, 0);
        ASSERT_NE(m_monitor, nullptr);
    }
    void TearDown() override
    {
        // The window goes first, while the mediator and the provider it was opened with are still
        // there.
        m_panel.DestroyWindow();
        PluginBase::NullifyAppMediator();
    }

    LiveProvider m_provider{L"Testowy", {}};
    NiceMock<MockAppMediator> m_mediator;
    Wnd m_panel;
    TransactionsMonitorWnd* m_monitor = nullptr;
};

} // namespace

TEST_F(TransactionsMonitorWndTest, TheActiveObjectAnswersAndTakesItsValueContexts)
{
    TMActiveObject* active = TransactionsMonitorActiveObject();
    ASSERT_EQ(active, m_monitor);
    EXPECT_TRUE(active->GetValue(TMActiveObject::ctxColumnVisible, TransactionsMonitorWnd::ChangeColumn).AsBool());
    // The same call hides the column and then shows it again, since the context toggles and takes
    // no target state.
    active->SetValue(TMActiveObject::ctxColumnVisible, TransactionsMonitorWnd::ChangeColumn);
    EXPECT_FALSE(active->GetValue(TMActiveObject::ctxColumnVisible, TransactionsMonitorWnd::ChangeColumn).AsBool());
    active->SetValue(TMActiveObject::ctxColumnVisible, TransactionsMonitorWnd::ChangeColumn);
    EXPECT_TRUE(active->GetValue(TMActiveObject::ctxColumnVisible, TransactionsMonitorWnd::ChangeColumn).AsBool());

    EXPECT_FALSE(active->GetValue(TMActiveObject::ctxColumnsLocked).AsBool());
    active->SetValue(TMActiveObject::ctxColumnsLocked);
    EXPECT_TRUE(active->GetValue(TMActiveObject::ctxColumnsLocked).AsBool());
    EXPECT_TRUE(active->GetValue(TMActiveObject::ctxScrollVisible).AsBool());
    active->SetValue(TMActiveObject::ctxScrollVisible);
    EXPECT_FALSE(active->GetValue(TMActiveObject::ctxScrollVisible).AsBool());

    // A preview changes the reported style id at once, from 0 to 5. Cancelling brings back 0,
    // while applying keeps 5.
    EXPECT_EQ(active->GetValue(TMActiveObject::ctxStyleId).AsDouble(), 0.0);
    active->SetValue(TMActiveObject::ctxPreviewStyle, 5);
    EXPECT_EQ(active->GetValue(TMActiveObject::ctxStyleId).AsDouble(), 5.0);
    active->SetValue(TMActiveObject::ctxCancelPreview);
    EXPECT_EQ(active->GetValue(TMActiveObject::ctxStyleId).AsDouble(), 0.0);
    active->SetValue(TMActiveObject::ctxPreviewStyle, 5);
    active->SetValue(TMActiveObject::ctxApplyPreview);
    EXPECT_EQ(active->GetValue(TMActiveObject::ctxStyleId).AsDouble(), 5.0);
}

TEST_F(TransactionsMonitorWndTest, TradesOfTheWatchedInstrumentsRunNewestFirstWithTheirChange)
{
    ASSERT_NE(m_provider.quotes, nullptr);
    CurrentState reference;
    // Only BBB gets a reference. Its trade at 10.5 against 10.0 is (10.5 - 10.0) / 10.0, shown as
    // +5,00, while AAA has nothing to compare with and its change cell stays empty.
    reference.Set(DSProp(dsiReference, L"Odniesienie"), ValueCS(10.0));
    m_provider.quotes->OnCurrentState(m_provider.m_assets[1], reference);
    m_provider.quotes->OnTrade(m_provider.m_assets[0], {NDateTime(2026, 12, 15, 10, 0, 0), 5.0, 10, 1});
    m_provider.quotes->OnTrade(m_provider.m_assets[1], {NDateTime(2026, 12, 15, 10, 0, 1), 10.5, 20, 1});
    m_monitor->ApplyLiveData();
    ASSERT_EQ(m_monitor->GetTradeCount(), 2u);
    // BBB traded last, so it is row 0 and the earlier AAA trade has moved down to row 1.
    EXPECT_EQ(m_monitor->GetCellText(0, TransactionsMonitorWnd::AssetColumn), L"BBB");
    EXPECT_EQ(m_monitor->GetCellText(0, TransactionsMonitorWnd::ChangeColumn), L"+5,00");
    EXPECT_EQ(m_monitor->GetCellText(1, TransactionsMonitorWnd::AssetColumn), L"AAA");
    EXPECT_EQ(m_monitor->GetCellText(1, TransactionsMonitorWnd::ChangeColumn), L"") << "no reference yet";
}

// A price is written with the decimals its instrument has, as the quote table
// writes it (3,86, not 3,860); one whose provider does not say them keeps
// tenths of a grosz under 10 zł.
TEST_F(TransactionsMonitorWndTest, PricesAreWrittenWithTheInstrumentsDecimals)
{
    ASSERT_NE(m_provider.quotes, nullptr);
    // Must be set before the trades are applied, because the monitor asks for the decimals on an
    // instrument's first trade and keeps the answer.
    m_provider.priceDecimals[L"AAA"] = 2;
    m_provider.quotes->OnTrade(m_provider.m_assets[0], {NDateTime(2026, 12, 15, 10, 0, 0), 3.86, 10, 1});
    m_provider.quotes->OnTrade(m_provider.m_assets[1], {NDateTime(2026, 12, 15, 10, 0, 1), 3.86, 20, 1});
    m_provider.quotes->OnTrade(m_provider.m_assets[1], {NDateTime(2026, 12, 15, 10, 0, 2), 10.5, 20, 1});
    m_monitor->ApplyLiveData();
    ASSERT_EQ(m_monitor->GetTradeCount(), 3u);
    // Row 2 is the first trade sent. The same price of 3.86 is written with two decimals for AAA
    // and three for BBB, whose decimals are not known, and BBB at 10.5 goes back to two, so the
    // unknown case depends on the price of each trade.
    EXPECT_EQ(m_monitor->GetCellText(2, TransactionsMonitorWnd::PriceColumn), L"3,86");
    EXPECT_EQ(m_monitor->GetCellText(1, TransactionsMonitorWnd::PriceColumn), L"3,860");
    EXPECT_EQ(m_monitor->GetCellText(0, TransactionsMonitorWnd::PriceColumn), L"10,50");
}
