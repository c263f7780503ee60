#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "platform/core/BarPeriod.h"
#include "platform/core/PriceBar.h"
#include "platform/threading/SafeCriticalSection.h"

#include <cstdint>
#include <vector>

class SimInstrumentCatalogue;

// The minute bars of every instrument since the simulation started, built
// from the engine's trades (and, for the indices, from their values), after
// the lead-in bars of the session before the start. Fed on the engine's
// thread, read from any thread.
class SimBarRecorder : public ISimMarketListener {
public:
    // `leadIn` holds each instrument's bars before the start.
    SimBarRecorder(const SimInstrumentCatalogue& catalogue, std::vector<std::vector<PriceBar>> leadIn);

    // Appends the instrument's bars from `from` on (all when empty).
    void AppendBars(std::uint32_t instrument, const NDateTime& from, std::vector<PriceBar>& bars) const;

    void OnMarketEvents(std::span<const SimEvent> events) override;

private:
    void AddTrade(std::vector<PriceBar>& bars, const SimQuote& quote, SimTime time, double volume, double openInterest);
    static bool SameDay(const NDateTime& a, const NDateTime& b);

    const SimInstrumentCatalogue& m_catalogue;
    const BarPeriod m_minute{EInterval(3), 1};
    mutable SafeCriticalSection m_lock{L"SimBarRecorder::Bars"};
    std::vector<std::vector<PriceBar>> m_bars;   // per instrument
};
