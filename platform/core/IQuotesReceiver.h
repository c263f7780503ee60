#pragma once
#include "platform/core/IDataReceiver.h"

class CurrentState;
struct TradeRecord;

// Receiver of an instrument's quotes: the changed current values (prices,
// volumes, the best offers as series 20 to 49, see EDataSeriesId) and each
// trade. Called on the provider's data thread.
class IQuotesReceiver : public IDataReceiver {
public:
    // Only the entries that changed since the previous call; the first call
    // after registering carries the whole state.
    virtual void OnCurrentState(const Asset& asset, const CurrentState& changes) = 0;
    virtual void OnTrade(const Asset& asset, const TradeRecord& trade) = 0;
};
