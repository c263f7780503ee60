/*
 * Trades pile up singly in an instrument's tape until it holds kMaxTrades; Fold then turns the
 * older ones into minute bars, and AppendTrades expands those bars again through FromMinuteBars,
 * ahead of the trades still held singly. The lead-in bars take the same way, as the first minutes
 * of a tape. One lock guards the tapes for the writer and the readers.
 */
#include "plugins/simprovider/SimTradeTape.h"

#include "plugins/simprovider/SimSeries.h"
#include "plugins/simprovider/TickSizeTable.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <array>
#include <cmath>

SimTradeTape::SimTradeTape(const std::vector<std::vector<PriceBar>>& leadIn, const NDateTime& start) : m_start(start)
{
    for (const std::vector<PriceBar>& bars : leadIn)
        m_tapes.push_back({bars, {}});
}

std::vector<TradeRecord> SimTradeTape::FromMinuteBars(const std::vector<PriceBar>& bars, const NDateTime& until)
{
    constexpr std::int64_t kMinute = 60'000;
    std::vector<TradeRecord> trades;
    for (const PriceBar& bar : bars) {
        if (!(bar.volume > 0.0))
            continue;
        // A bar begun 30 s before until gets a span of 30000 ms, so its trades fall at 1, 8.5, 19
        // and 27.5 s. A bar already over by then, or one that starts later, keeps the full minute.
        const std::int64_t gone = until.IsValid() ? until.GetMilliseconds() - bar.time.GetMilliseconds() : kMinute;
        const std::int64_t span = gone >= 0 && gone < kMinute ? gone : kMinute;
        // A bar that closes up went down first; one that closes down went up first.
        const bool upFirst = bar.close < bar.open;
        const std::array<double, 4> prices{bar.open, upFirst ? bar.high : bar.low, upFirst ? bar.low : bar.high,
                                           bar.close};
        const std::array<int, 4> seconds{2, 17, 38, 55};
        const std::array<double, 4> shares{0.3, 0.2, 0.2, 0.3};
        double left = bar.volume;
        for (std::size_t i = 0; i < prices.size(); ++i) {
            // The last trade takes what flooring left over, so the volumes add up to the bar's: 7
            // gives 2, 1, 1 and 3, while 1 gives three zeros, which are skipped, and a close of 1.
            const double volume = i + 1 < prices.size() ? std::floor(bar.volume * shares[i]) : left;
            left -= volume;
            if (volume > 0.0)
                trades.push_back({bar.time.AddMilliseconds(seconds[i] * span / 60), prices[i], volume, 0, bar.openInterest});
        }
    }
    return trades;
}

void SimTradeTape::AppendTrades(std::uint32_t instrument, std::vector<TradeRecord>& trades) const
{
    SAFE_AUTO_LOCK(m_lock, L"SimTradeTape::AppendTrades");
    if (instrument >= m_tapes.size())
        return;
    const Tape& tape = m_tapes[instrument];
    const std::vector<TradeRecord> older = FromMinuteBars(tape.minutes, m_start);
    trades.insert(trades.end(), older.begin(), older.end());
    trades.insert(trades.end(), tape.trades.begin(), tape.trades.end());
}

// The caller holds m_lock, and the tape must have trades, since the middle one sets the cut.
void SimTradeTape::Fold(Tape& tape) const
{
    // A minute is folded whole: its made-up trades must not come after real
    // ones of the same minute.
    const NDateTime cut = m_minute.StartOf(tape.trades[tape.trades.size() / 2].time);
    // Trades before the middle trade's minute go into the bars. If that trade is from 10:15:40,
    // everything before 10:15:00 is folded; if the older half lies within one minute, nothing is,
    // and the tape grows on until a later call.
    const auto kept = std::find_if(tape.trades.begin(), tape.trades.end(),
                                   [&cut](const TradeRecord& trade) { return !(trade.time < cut); });
    for (auto trade = tape.trades.begin(); trade != kept; ++trade)
        m_minute.AddTrade(tape.minutes, trade->time, trade->price, trade->volume, trade->openInterest);
    tape.trades.erase(tape.trades.begin(), kept);
}

void SimTradeTape::OnMarketEvents(std::span<const SimEvent> events)
{
    SAFE_AUTO_LOCK(m_lock, L"SimTradeTape::OnMarketEvents");
    for (const SimEvent& event : events) {
        if (event.instrument >= m_tapes.size())
            continue;
        Tape& tape = m_tapes[event.instrument];
        switch (event.kind) {
        case SimEventKind::NewSession:
            // Drops the minute bars too, so neither the lead-in nor folded trades outlive their
            // session.
            tape = {};
            break;
        case SimEventKind::Trade:
        case SimEventKind::AuctionTrade:
            if (tape.trades.size() >= kMaxTrades)
                Fold(tape);
            tape.trades.push_back({SimSeries::MarketTime(event.quote.tradeTime), TickSizeTable::ToQuote(event.quote.last),
                                   static_cast<double>(event.quote.lastVolume), event.quote.trades,
                                   static_cast<double>(event.quote.openInterest)});
            break;
        case SimEventKind::Quote:
        case SimEventKind::Phase:
            break;
        }
    }
}
