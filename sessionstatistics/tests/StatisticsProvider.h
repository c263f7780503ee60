#pragma once
#include "platform/core/IStatisticsSessionReceiver.h"
#include "platform/core/tests/ListProvider.h"

#include <atomic>

// "Ortelan OnLine" as the statistics module sees it: it keeps the one
// registered receiver, which a test's feed thread may read.
class StatisticsProvider : public ListProvider {
public:
    StatisticsProvider() : ListProvider(L"Ortelan OnLine", {}) {}
    bool RegisterStatisticsReceiver(IStatisticsSessionReceiver* r) override
    {
        receiver = r;
        return true;
    }
    void UnregisterStatisticsReceiver(IStatisticsSessionReceiver* r) override
    {
        IStatisticsSessionReceiver* expected = r;
        receiver.compare_exchange_strong(expected, nullptr);
    }
    std::atomic<IStatisticsSessionReceiver*> receiver = nullptr;
};
