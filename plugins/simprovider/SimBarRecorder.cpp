/*
 * Turns market events into price bars, one list per instrument, beginning with the lead-in bars
 * given at construction. OnMarketEvents adds trades and index values to the lists, and AppendBars
 * copies out the bars from a given time on. Both take m_lock, so a reader sees a batch either
 * whole or not at all. Instrument numbers index the lists directly, without a range check.
 */
#include "plugins/simprovider/SimBarRecorder.h"

#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimSeries.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>

SimBarRecorder::SimBarRecorder(const SimInstrumentCatalogue& catalogue, std::vector<std::vector<PriceBar>> leadIn)
    : m_catalogue(catalogue), m_bars(std::move(leadIn))
{
    // Gives each catalogue entry a list, even when the lead-in covers fewer instruments.
    m_bars.resize(catalogue.Size());
}

void SimBarRecorder::AppendBars(std::uint32_t instrument, const NDateTime& from, std::vector<PriceBar>& bars) const
{
    SAFE_AUTO_LOCK(m_lock, L"SimBarRecorder::AppendBars");
    const std::vector<PriceBar>& own = m_bars[instrument];
    // The binary search needs the bars in ascending time order; a bar exactly at `from` is
    // included.
    const auto first = std::ranges::lower_bound(own, from, {}, &PriceBar::time);
    bars.insert(bars.end(), first, own.end());
}

// Called with m_lock held by OnMarketEvents.
void SimBarRecorder::AddTrade(std::vector<PriceBar>& bars, const SimQuote& quote, SimTime time, double volume,
                              double openInterest)
{
    const NDateTime at = SimSeries::MarketTime(time);
    // Must be worked out before the trade is added, since afterwards the last bar may already
    // belong to the new day.
    const bool opensDay = bars.empty() || !SameDay(bars.back().time, at);
    m_minute.AddTrade(bars, at, TickSizeTable::ToQuote(quote.last), volume, openInterest);
    // A market started during its trading hours without earlier bars of the
    // day has its open before any trade: the day's first bar opens there, so
    // that the daily bar and the quote agree on one open.
    if (opensDay && quote.open > 0 && !bars.empty()) {
        // High and low are widened to hold the new open: with an open of 10.00 and a first trade
        // at 10.20, the bar opens at 10.00, its low is 10.00 and its high stays 10.20.
        PriceBar& first = bars.back();
        first.open = TickSizeTable::ToQuote(quote.open);
        first.high = std::max(first.high, first.open);
        first.low = std::min(first.low, first.open);
    }
}

bool SimBarRecorder::SameDay(const NDateTime& a, const NDateTime& b)
{
    return a.GetYear() == b.GetYear() && a.GetMonth() == b.GetMonth() && a.GetDay() == b.GetDay();
}

void SimBarRecorder::OnMarketEvents(std::span<const SimEvent> events)
{
    SAFE_AUTO_LOCK(m_lock, L"SimBarRecorder::OnMarketEvents");
    for (const SimEvent& event : events) {
        const SimQuote& quote = event.quote;
        switch (event.kind) {
        case SimEventKind::Trade:
        case SimEventKind::AuctionTrade:
            AddTrade(m_bars[event.instrument], quote, quote.tradeTime, static_cast<double>(quote.lastVolume),
                     static_cast<double>(quote.openInterest));
            break;
        case SimEventKind::Quote:
            // Indices have no trades: their values make their bars.
            if (m_catalogue.At(event.instrument).kind == SimInstrumentKind::Index && quote.last > 0)
                AddTrade(m_bars[event.instrument], quote, quote.time, 0.0, 0.0);
            break;
        // Phase and session changes carry no trade, so they leave the bars alone.
        case SimEventKind::Phase:
        case SimEventKind::NewSession:
            break;
        }
    }
}
