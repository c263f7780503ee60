#pragma once
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/TickSizeTable.h"
#include "platform/core/PriceBar.h"
#include "platform/threading/SafeCriticalSection.h"

#include <chrono>
#include <cstdint>
#include <span>
#include <vector>

// The past sessions of every instrument, made up when first asked for and the
// same for a seed: daily bars for several years and one-minute bars for the
// last weeks. The history runs backwards from the anchor, the session in which
// the simulation started: the last past close is that session's reference
// price, so yesterday leads into today. Each session's moves come from a
// random stream of its own (seed, instrument, date); a session's daily bar is
// made from its minute path, so daily and intraday bars agree. A future's open
// interest runs backwards the same way from its usual level, which the live
// market starts from, and moves within a session with the minutes' volume.
// Sessions run 09:00-16:50 on weekdays. Thread-safe.
class SimHistory {
public:
    static constexpr int kYears = 5;
    // Calendar days before the anchor that keep minute bars.
    static constexpr int kIntradayDays = 35;
    static constexpr int kOpenMinute = 9 * 60;
    static constexpr int kSessionMinutes = 7 * 60 + 50;

    // `references` holds each instrument's reference price in the anchor session.
    SimHistory(const SimInstrumentCatalogue& catalogue, std::uint64_t seed, std::chrono::local_days anchor,
               std::vector<SimPrice> references);

    std::chrono::local_days Anchor() const { return m_anchor; }
    // The daily bars of the sessions before the anchor, oldest first.
    std::vector<PriceBar> DailyBars(std::uint32_t instrument);
    // Appends the minute bars of the past sessions from `first` to `last`
    // (within kIntradayDays of the anchor), oldest first.
    void AppendMinuteBars(std::uint32_t instrument, std::chrono::local_days first, std::chrono::local_days last,
                          std::vector<PriceBar>& bars);
    // The anchor session's minutes from the opening to `until` (a local
    // time), leading from the reference price into `price`: what happened
    // before the simulation started.
    std::vector<PriceBar> LeadIn(std::uint32_t instrument, std::chrono::local_time<std::chrono::minutes> until,
                                 SimPrice price);
    // The anchor session's minutes from `from` up to `until` (local times)
    // within its trading hours, leading from `open` into `close`, the open
    // interest the same at both ends: what happened while the market was
    // not running.
    std::vector<PriceBar> Bridge(std::uint32_t instrument, std::chrono::local_time<std::chrono::minutes> from,
                                 std::chrono::local_time<std::chrono::minutes> until, SimPrice open, SimPrice close,
                                 double openInterest);

    // The time of a local minute as the application reads market times.
    static NDateTime ToMarketTime(std::chrono::local_time<std::chrono::minutes> time);

private:
    struct Session {
        std::chrono::local_days day;
        SimPrice open;
        SimPrice close;
        double openInterest;   // at the close; 0 without
    };
    struct Instrument {
        std::vector<Session> sessions;   // oldest first; empty until first asked for
        std::vector<PriceBar> daily;
    };

    const std::vector<Session>& Sessions(std::uint32_t instrument);
    void MakeSessions(std::uint32_t instrument, std::vector<Session>& sessions) const;
    // `count` minute bars from `startMinute` of `day`, from `open` to `close`.
    void MinutePath(std::uint32_t instrument, std::chrono::local_days day, SimPrice open, SimPrice close,
                    int startMinute, int count, std::vector<PriceBar>& bars) const;
    // A future's open interest over a session's minute bars, from the close
    // of the session before to the session's own.
    void SpreadOpenInterest(std::uint32_t instrument, std::chrono::local_days day, double from, double to,
                            std::span<PriceBar> bars) const;
    // The open interest at the close of the session before `index`.
    static double OpenInterestBefore(const std::vector<Session>& sessions, std::size_t index);
    std::uint64_t DaySeed(std::uint32_t instrument, std::chrono::local_days day) const;

    const SimInstrumentCatalogue& m_catalogue;
    const std::uint64_t m_seed;
    const std::chrono::local_days m_anchor;
    const std::vector<SimPrice> m_references;
    SafeCriticalSection m_lock{L"SimHistory::Instruments"};
    std::vector<Instrument> m_instruments;
};
