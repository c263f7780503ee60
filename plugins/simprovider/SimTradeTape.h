#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "platform/core/BarPeriod.h"
#include "platform/core/PriceBar.h"
#include "platform/core/TradeRecord.h"
#include "platform/threading/SafeCriticalSection.h"

#include <cstdint>
#include <vector>

// The trades of every instrument in the current session: those made up for
// the minutes before the simulation started, then the engine's own. The
// newest kMaxTrades of an instrument are kept as they came; older ones are
// folded into minute bars and read back as the trades those stand for, as
// past sessions are: at ten times the rate a full tape of every instrument
// would grow by megabytes a minute. A new session starts an empty tape. Fed
// on the engine's thread, read from any thread.
class SimTradeTape : public ISimMarketListener {
public:
    static constexpr std::size_t kMaxTrades = 2000;

    // `leadIn` holds each instrument's minute bars before the start, made
    // at `start` (market time; its last minute may still be under way).
    SimTradeTape(const std::vector<std::vector<PriceBar>>& leadIn, const NDateTime& start);

    // The trades a session's minute bars stand for: the open, the high and
    // the low (in the order the close suggests) and the close of each bar
    // with volume, sharing its volume. Their numbers are unknown (0). The
    // minute under way at `until`, if any, has them within its part gone
    // by, so that none lies in the future.
    static std::vector<TradeRecord> FromMinuteBars(const std::vector<PriceBar>& bars, const NDateTime& until = {});

    void AppendTrades(std::uint32_t instrument, std::vector<TradeRecord>& trades) const;
    void OnMarketEvents(std::span<const SimEvent> events) override;

private:
    struct Tape {
        std::vector<PriceBar> minutes;     // the older part, oldest first
        std::vector<TradeRecord> trades;   // the newest, oldest first
    };

    // Folds the older half of the trades, whole minutes only, into the bars.
    void Fold(Tape& tape) const;

    const BarPeriod m_minute{EInterval(3), 1};
    const NDateTime m_start;
    mutable SafeCriticalSection m_lock{L"SimTradeTape::Trades"};
    std::vector<Tape> m_tapes;   // per instrument
};
