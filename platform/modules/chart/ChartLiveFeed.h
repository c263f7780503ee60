#pragma once
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/NDateTime.h"
#include "platform/threading/SafeCriticalSection.h"

#include <vector>

// Collects an instrument's trades on the provider's data thread until the
// chart's window takes them on the UI thread. A price that changes without a
// trade (an index value) comes without a time: the window stamps it with the
// provider's market time.
class ChartLiveFeed : public IQuotesReceiver {
public:
    struct Tick {
        NDateTime time;   // empty: stamp with the market time
        double price = 0.0;
        double volume = 0.0;
        double openInterest = 0.0;   // after the trade; 0: none
    };

    void OnCurrentState(const Asset& asset, const CurrentState& changes) override;
    void OnTrade(const Asset& asset, const TradeRecord& trade) override;

    // The ticks since the last call, oldest first.
    std::vector<Tick> Take();

private:
    SafeCriticalSection m_lock{L"ChartLiveFeed::Ticks"};
    std::vector<Tick> m_ticks;
};
