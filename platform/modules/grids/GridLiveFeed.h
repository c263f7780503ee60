#pragma once
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/TradeRecord.h"
#include "platform/threading/SafeCriticalSection.h"

#include <cstddef>
#include <deque>
#include <limits>
#include <map>
#include <vector>

// Collects the quotes and trades of the instruments a grid window watches on
// the providers' data threads, until the window takes them on the UI thread.
// What waits stays bounded however long the window takes: the changes of an
// instrument merge into its latest state, and no more trades wait than the
// window keeps (the oldest go first).
class GridLiveFeed : public IQuotesReceiver {
public:
    static constexpr std::size_t kEveryTrade = std::numeric_limits<std::size_t>::max();

    struct StateChange {
        Asset asset;
        CurrentState changes;
    };
    struct Trade {
        Asset asset;
        TradeRecord trade;
    };
    struct Batch {
        // One entry an instrument, in the order they first changed.
        std::vector<StateChange> states;
        std::deque<Trade> trades;
        bool IsEmpty() const { return states.empty() && trades.empty(); }
    };

    // How many trades wait at most; 0 for a window that shows none.
    void SetTradesKept(std::size_t count);

    void OnCurrentState(const Asset& asset, const CurrentState& changes) override;
    void OnTrade(const Asset& asset, const TradeRecord& trade) override;

    // What arrived since the last call, oldest first.
    Batch Take();

private:
    SafeCriticalSection m_lock{L"GridLiveFeed::Batch"};
    Batch m_batch;
    std::map<Asset, std::size_t> m_stateIndex; // instrument -> its entry in m_batch.states
    std::size_t m_tradesKept = kEveryTrade;
};
