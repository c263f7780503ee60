#include "plugins/simprovider/SimTradeTape.h"

#include "plugins/simprovider/SimSeries.h"
#include "plugins/simprovider/TickSizeTable.h"
#include "platform/threading/SafeAutoLock.h"

#include <array>
#include <cmath>

SimTradeTape::SimTradeTape(const std::vector<std::vector<PriceBar>>& leadIn)
{
    for (const std::vector<PriceBar>& bars : leadIn)
        m_trades.push_back(FromMinuteBars(bars));
}

std::vector<TradeRecord> SimTradeTape::FromMinuteBars(const std::vector<PriceBar>& bars)
{
    std::vector<TradeRecord> trades;
    for (const PriceBar& bar : bars) {
        if (!(bar.volume > 0.0))
            continue;
        // A bar that closes up went down first; one that closes down went up first.
        const bool upFirst = bar.close < bar.open;
        const std::array<double, 4> prices{bar.open, upFirst ? bar.high : bar.low, upFirst ? bar.low : bar.high,
                                           bar.close};
        const std::array<int, 4> seconds{2, 17, 38, 55};
        const std::array<double, 4> shares{0.3, 0.2, 0.2, 0.3};
        double left = bar.volume;
        for (std::size_t i = 0; i < prices.size(); ++i) {
            const double volume = i + 1 < prices.size() ? std::floor(bar.volume * shares[i]) : left;
            left -= volume;
            if (volume > 0.0)
                trades.push_back({bar.time.AddMilliseconds(seconds[i] * 1000LL), prices[i], volume, 0});
        }
    }
    return trades;
}

void SimTradeTape::AppendTrades(std::uint32_t instrument, std::vector<TradeRecord>& trades) const
{
    SAFE_AUTO_LOCK(m_lock, L"SimTradeTape::AppendTrades");
    if (instrument < m_trades.size())
        trades.insert(trades.end(), m_trades[instrument].begin(), m_trades[instrument].end());
}

void SimTradeTape::OnMarketEvents(std::span<const SimEvent> events)
{
    SAFE_AUTO_LOCK(m_lock, L"SimTradeTape::OnMarketEvents");
    for (const SimEvent& event : events) {
        if (event.instrument >= m_trades.size())
            continue;
        std::vector<TradeRecord>& tape = m_trades[event.instrument];
        switch (event.kind) {
        case SimEventKind::NewSession:
            tape.clear();
            break;
        case SimEventKind::Trade:
        case SimEventKind::AuctionTrade:
            if (tape.size() >= kMaxTrades)
                tape.erase(tape.begin(), tape.begin() + static_cast<std::ptrdiff_t>(kMaxTrades / 10));
            tape.push_back({SimSeries::MarketTime(event.quote.tradeTime), TickSizeTable::ToQuote(event.quote.last),
                            static_cast<double>(event.quote.lastVolume), event.quote.trades});
            break;
        case SimEventKind::Quote:
        case SimEventKind::Phase:
            break;
        }
    }
}
