/*
 * Lets a test drive real table windows from a provider, a mediator and an alerts module that it
 * controls. SetUp lists three instruments, installs the mediator for the whole program and creates
 * the panel in which OpenTable opens its tables. Push then hands a value straight to the
 * registered receivers, and the test reads the result from the table or from the mocked alerts.
 */
#pragma once
// A quote table over a provider whose values the test pushes, in a bare
// panel window, with the central object mocked.
#include "platform/core/BasicAlertInfo.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/IAlertModule.h"
#include "platform/core/PluginBase.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/ui/WindowStyles.h"

#include <gmock/gmock.h>

#include <vector>

// Takes receivers and lets the test push current values to them.
class PushProvider : public ListProvider {
public:
    using ListProvider::ListProvider;
    void GetAssetSeries(const Asset&, std::set<DSProp>& series) const override
    {
        series.insert(DSProp(dsiPrice, L"Kurs", 2));
        series.insert(DSProp(dsiVolume, L"Wolumen", 0));
    }
    bool RegisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        // The asset is not stored, so a receiver that registers for several instruments stands
        // here once for each registration.
        receivers.push_back(dynamic_cast<IQuotesReceiver*>(receiver));
        return true;
    }
    void UnregisterReceiver(IDataReceiver* receiver, const Asset&) override
    {
        // Takes out all entries of the receiver at once, whichever asset is given.
        std::erase(receivers, dynamic_cast<IQuotesReceiver*>(receiver));
    }
    void Push(const Asset& asset, int series, double value)
    {
        CurrentState state;
        state.Set(DSProp(series, L""), ValueCS(value));
        // Receivers get values of all assets and must pick out their own. The loop walks the live
        // list, so OnCurrentState must not register or unregister anyone.
        for (IQuotesReceiver* receiver : receivers)
            receiver->OnCurrentState(asset, state);
    }
    std::vector<IQuotesReceiver*> receivers;
};

class MockAlertModule : public IAlertModule {
public:
    MOCK_METHOD(bool, OnUpdateArgRequestId, (unsigned, unsigned), (override));
    MOCK_METHOD(bool, OnUpdateArgValue, (const AlertExprArgDesc&, const AlertExprArgValue&), (override));
    MOCK_METHOD(bool, OnUpdateArgListValues, (std::shared_ptr<AlertExprArgList>), (override));
    MOCK_METHOD(bool, OnArgDestroyed, (const AlertExprArgDesc&), (override));
    MOCK_METHOD(void, GatherAssociatedAlertsInfo, (const AlertExprArgDesc&, std::set<BasicAlertInfo>&), (override));
};

class TableMediator : public ::testing::NiceMock<MockAppMediator> {
public:
    IAlertModule* GetAlertModule() const override { return alerts; }
    CmdTarget* GetConsumerCmdTarget(ConsumerBase*) const override { return nullptr; }
    // Stays null until SetUp points it at the mock.
    IAlertModule* alerts = nullptr;
};

class TableFixture : public ::testing::Test {
protected:
    void SetUp() override
    {
        for (const wchar_t* ticker : {L"AAA", L"BBB", L"CCC"})
            m_provider.m_assets.emplace_back(&m_provider, ticker, std::wstring(L"SPÓŁKA ") + ticker, AssetParams(1));
        ON_CALL(m_mediator, GetRunningProvider(std::wstring(L"Testowy"))).WillByDefault(::testing::Return(&m_provider));
        ON_CALL(m_mediator, GetCurrentProvider()).WillByDefault(::testing::Return(&m_provider));
        m_mediator.alerts = &m_alerts;
        // The mediator must be installed before a window or the consumer asks for it.
        PluginBase::Init(&m_mediator);
        ASSERT_TRUE(m_panel.Create(L"", WS_VISIBLE, {0, 0, 900, 600}));
    }
    void TearDown() override
    {
        // The panel goes first, so whatever its windows do while closing still finds the mediator.
        m_panel.DestroyWindow();
        PluginBase::NullifyAppMediator();
    }
    // A new table of the provider's three instruments, the active one.
    TableWnd& OpenTable()
    {
        TableWnd* table = m_consumer.ShowNewTable(&m_panel);
        // ASSERT_NE would not compile here, as it returns without a value.
        EXPECT_NE(table, nullptr);
        return *table;
    }
    // Counts from 0, while a new table numbers its instruments from 1: AssetOf(2) is CCC,
    // instrument 3.
    const Asset& AssetOf(int i) const { return m_provider.m_assets[static_cast<std::size_t>(i)]; }

    // The consumer is declared after these three, so it is destroyed before the objects it uses.
    PushProvider m_provider{L"Testowy", {}};
    TableMediator m_mediator;
    ::testing::NiceMock<MockAlertModule> m_alerts;
    TableConsumer m_consumer;
    Wnd m_panel;
};
