#pragma once
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/threading/SafeCriticalSection.h"

#include <map>

// Collects the changed values of a table's instruments on the provider's
// data thread until the table's window takes them on the UI thread; values
// of one instrument that change several times in between arrive once.
class TableLiveFeed : public IQuotesReceiver {
public:
    using Changes = std::map<Asset, CurrentState>;

    void OnCurrentState(const Asset& asset, const CurrentState& changes) override;
    void OnTrade(const Asset&, const TradeRecord&) override {}

    // The changes since the last call.
    Changes Take();

private:
    SafeCriticalSection m_lock{L"TableLiveFeed::Changes"};
    Changes m_changes;
};
