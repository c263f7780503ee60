#include "plugins/simprovider/SimBarRecorder.h"

#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimSeries.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>

SimBarRecorder::SimBarRecorder(const SimInstrumentCatalogue& catalogue, std::vector<std::vector<PriceBar>> leadIn)
    : m_catalogue(catalogue), m_bars(std::move(leadIn))
{
    m_bars.resize(catalogue.Size());
}

void SimBarRecorder::AppendBars(std::uint32_t instrument, const NDateTime& from, std::vector<PriceBar>& bars) const
{
    SAFE_AUTO_LOCK(m_lock, L"SimBarRecorder::AppendBars");
    const std::vector<PriceBar>& own = m_bars[instrument];
    const auto first = std::ranges::lower_bound(own, from, {}, &PriceBar::time);
    bars.insert(bars.end(), first, own.end());
}

void SimBarRecorder::OnMarketEvents(std::span<const SimEvent> events)
{
    SAFE_AUTO_LOCK(m_lock, L"SimBarRecorder::OnMarketEvents");
    for (const SimEvent& event : events) {
        const SimQuote& quote = event.quote;
        switch (event.kind) {
        case SimEventKind::Trade:
        case SimEventKind::AuctionTrade:
            m_minute.AddTrade(m_bars[event.instrument], SimSeries::MarketTime(quote.tradeTime),
                              TickSizeTable::ToQuote(quote.last), static_cast<double>(quote.lastVolume),
                              static_cast<double>(quote.openInterest));
            break;
        case SimEventKind::Quote:
            // Indices have no trades: their values make their bars.
            if (m_catalogue.At(event.instrument).kind == SimInstrumentKind::Index && quote.last > 0)
                m_minute.AddTrade(m_bars[event.instrument], SimSeries::MarketTime(quote.time),
                                  TickSizeTable::ToQuote(quote.last), 0.0);
            break;
        case SimEventKind::Phase:
        case SimEventKind::NewSession:
            break;
        }
    }
}
