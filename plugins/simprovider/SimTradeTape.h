#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "platform/core/PriceBar.h"
#include "platform/core/TradeRecord.h"
#include "platform/threading/SafeCriticalSection.h"

#include <cstdint>
#include <vector>

// The trades of every instrument in the current session: those made up for
// the minutes before the simulation started, then the engine's own. A new
// session starts an empty tape. Fed on the engine's thread, read from any
// thread.
class SimTradeTape : public ISimMarketListener {
public:
    // A session keeps at most this many trades of an instrument.
    static constexpr std::size_t kMaxTrades = 50000;

    // `leadIn` holds each instrument's minute bars before the start.
    explicit SimTradeTape(const std::vector<std::vector<PriceBar>>& leadIn);

    // The trades a session's minute bars stand for: the open, the high and
    // the low (in the order the close suggests) and the close of each bar
    // with volume, sharing its volume. Their numbers are unknown (0).
    static std::vector<TradeRecord> FromMinuteBars(const std::vector<PriceBar>& bars);

    void AppendTrades(std::uint32_t instrument, std::vector<TradeRecord>& trades) const;
    void OnMarketEvents(std::span<const SimEvent> events) override;

private:
    mutable SafeCriticalSection m_lock{L"SimTradeTape::Trades"};
    std::vector<std::vector<TradeRecord>> m_trades;   // per instrument, oldest first
};
