/*
 * Opens a real chart window inside a panel, with a mocked application mediator and a provider that
 * serves made-up bars. SetUp opens the chart and makes it the active module window; a derived test
 * then works on m_chart and can read from the provider which histories were requested. SetActive
 * changes what the mediator reports as active.
 */
#pragma once
#include "platform/core/DataRequestParams.h"
#include "platform/core/PluginBase.h"
#include "platform/core/ShowedRange.h"
#include "platform/core/tests/ListProvider.h"
#include "platform/core/tests/MockAppMediator.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/ui/WindowStyles.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

// A daily chart of one instrument (40 bars from a fixed history), opened in
// a panel and made the active module window, for tests of what the ribbon
// does to the active chart.
class ActiveChartFixture : public ::testing::Test {
protected:
    class HistoryProvider : public ListProvider {
    public:
        using ListProvider::ListProvider;
        bool GetBars(const DataRequestParams& request, std::vector<PriceBar>& bars) const override
        {
            requestedFrom.push_back(request.GetFrom());
            bars.assign(40, PriceBar{NDateTime(2026, 12, 1), 10, 12, 9, 11, 100});
            // The date given to assign is replaced here: bar i lies i days after 1 October, so bar
            // 39 is 9 November 2026. The 64-bit cast matters because 39 days in milliseconds
            // exceed 32 bits.
            for (std::size_t i = 0; i < bars.size(); ++i)
                bars[i].time = NDateTime(2026, 10, 1).AddMilliseconds(static_cast<std::int64_t>(i) * 86'400'000);
            return true;
        }
        // The first day of every history asked for, in order.
        mutable std::vector<NDateTime> requestedFrom;
    };

    void SetUp() override
    {
        m_provider.m_assets.emplace_back(&m_provider, L"AAA", L"SPÓŁKA AAA SA", AssetParams(1));
        PluginBase::Init(&m_mediator);
        ASSERT_TRUE(m_panel.Create(L"", WS_VISIBLE, {0, 0, 900, 600}));
        auto params = std::make_shared<DataRequestParams>();
        params->SetInterval(EInterval(5));
        m_consumer.OpenNewChart(&m_panel, m_provider.m_assets[0], params, std::make_shared<ShowedRange>(), ectCandle,
                                etatLinear);
        // One chart is open, so the callback leaves that one in m_chart. A module of another type
        // would give null, which the next check catches.
        m_consumer.ListAllRunningCharts([&](ModuleWndBase* chart) { m_chart = dynamic_cast<ChartWnd*>(chart); });
        ASSERT_NE(m_chart, nullptr);
        SetActive(m_chart);
    }
    void TearDown() override
    {
        // The panel's child windows go down with it, while the mediator is still set for their
        // clean-up.
        m_panel.DestroyWindow();
        PluginBase::NullifyAppMediator();
    }
    // A later ON_CALL overrides the earlier one, so a test may switch the chart or pass null for
    // none.
    void SetActive(ChartWnd* chart)
    {
        ON_CALL(m_mediator, GetActiveModuleWnd()).WillByDefault(::testing::Return(chart));
    }

    // Members are destroyed in reverse order, so the consumer goes before the panel, the mediator
    // and the provider.
    HistoryProvider m_provider{L"Testowy", {}};
    ::testing::NiceMock<MockAppMediator> m_mediator;
    Wnd m_panel;
    ChartConsumer m_consumer;
    ChartWnd* m_chart = nullptr;
};
