#pragma once
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/TradeRecord.h"
#include "platform/threading/SafeCriticalSection.h"

#include <vector>

// Collects the quotes and trades of the instruments a grid window watches on
// the providers' data threads, until the window takes them on the UI thread.
class GridLiveFeed : public IQuotesReceiver {
public:
    struct StateChange {
        Asset asset;
        CurrentState changes;
    };
    struct Trade {
        Asset asset;
        TradeRecord trade;
    };
    struct Batch {
        std::vector<StateChange> states;
        std::vector<Trade> trades;
        bool IsEmpty() const { return states.empty() && trades.empty(); }
    };

    void OnCurrentState(const Asset& asset, const CurrentState& changes) override;
    void OnTrade(const Asset& asset, const TradeRecord& trade) override;

    // What arrived since the last call, oldest first.
    Batch Take();

private:
    SafeCriticalSection m_lock{L"GridLiveFeed::Batch"};
    Batch m_batch;
};
