#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "plugins/simprovider/MeanRevertingWalk.h"
#include "plugins/simprovider/SessionSchedule.h"
#include "plugins/simprovider/SimInstrument.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimRandom.h"
#include "plugins/simprovider/SimTime.h"
#include "platform/core/PriceBar.h"

#include <cstdint>
#include <optional>
#include <span>
#include <utility>
#include <vector>

struct SimEngineConfig {
    std::uint64_t seed = 1;
    // Outside continuous trading the market keeps trading as if in session
    // (no auctions), so that the terminal always shows movement.
    bool demoOutsideHours = true;
    double rateScale = 1.0;         // multiplies every instrument's update rate
    double volatilityScale = 1.0;   // multiplies every instrument's volatility
};

// The simulated market. It holds the instruments and moves them on an explicit
// clock: every instrument updates at random (Poisson) times drawn from its own
// random stream, the common market factor moves once a second, and the session
// phases change at their Warsaw times. The outcome depends only on the seed and
// the start time, never on how the time is cut into AdvanceTo calls.
//
// Not thread-safe: one thread (the driver, or a test) advances it; listeners
// are attached before that thread starts.
class SimMarketEngine {
public:
    SimMarketEngine(const SimInstrumentCatalogue& catalogue, const SimEngineConfig& config);

    void AddListener(ISimMarketListener* listener);
    void RemoveListener(ISimMarketListener* listener);

    // Sets every instrument's opening state at `start`; no events.
    void Start(SimTime start);
    // Today's session began before the start, as `before` (the instrument's
    // bars up to the start, oldest first) tells: the quote's day opens where
    // they open and its range holds theirs, so the quote and today's daily
    // bar agree. Before the driver runs.
    void ContinueSession(std::uint32_t index, std::span<const PriceBar> before);
    // An earlier run of the market recorded today's session (by instrument,
    // none for one it did not record): each recorded day goes on from its
    // quote as it stood, its price from the last one. After Start, before
    // the driver runs.
    void ResumeSession(std::span<const std::optional<SimQuote>> recorded);
    // Runs every update due up to and including `time`, handing the events to
    // the listeners in time order.
    void AdvanceTo(SimTime time);
    // Moves the market to `time` in one step per instrument (after the machine
    // slept or the driver fell far behind): no trades, one quote per
    // instrument, a new session when the day changed.
    void JumpTo(SimTime time);

    SimTime Now() const { return m_now; }
    SessionPhase Phase() const { return m_session.phase; }
    bool IsTrading() const;
    std::size_t InstrumentCount() const { return m_instruments.size(); }
    const SimInstrument& Instrument(std::size_t index) const { return m_instruments[index]; }
    std::uint64_t EventCount() const { return m_eventCount; }

private:
    using Due = std::pair<SimTime, std::uint32_t>;   // next update of an instrument

    void ScheduleAll(SimTime from);
    SimTime NextUpdate(SimInstrument& instrument, SimTime from);
    void UpdateInstrument(std::uint32_t index, SimTime time);
    void ChangeSession(SimTime time);
    void RunAuction(SimTime time);
    void BeginSessions(SimTime time);
    void Requote(SimInstrument& instrument, SimTime time);
    void UpdateFairPrice(SimInstrument& instrument);
    // The deviation at which the instrument's fair price is `price`.
    double DeviationAt(const SimInstrument& instrument, SimPrice price) const;
    double IndexRawValue(const SimInstrument& index) const;
    void UpdateIndex(SimInstrument& index, SimTime time);
    void Emit(SimEventKind kind, std::uint32_t index);
    void Push(const SimEvent& event);
    void Flush();
    void NotifyAdvanced();

    SimEngineConfig m_config;
    std::vector<SimInstrument> m_instruments;
    std::vector<double> m_indexDivisors;   // per instrument; 0 for non-indices
    std::vector<Due> m_due;                // min-heap by time, then instrument
    std::vector<SimEvent> m_batch;
    std::vector<ISimMarketListener*> m_listeners;
    SimRandom m_marketRandom;
    MeanRevertingWalk m_marketFactor;   // common to all shares
    SimTime m_nextFactorStep{};
    SessionSchedule::State m_session;
    SimTime m_now{};
    std::uint64_t m_eventCount = 0;
};
