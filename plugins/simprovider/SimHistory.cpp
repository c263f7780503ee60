/*
 * Generates past bars from seeds instead of storing them. A backward walk from the anchor gives
 * each weekday an open, a close and an open interest; a minute path then joins open to close, and
 * the open interest is spread over its minutes. Daily bars are summed up from those same minutes
 * and cached, while minute bars are made again on each request. Because every random stream
 * depends only on seed, instrument and date, repeated requests agree, provided the order of draws
 * within a stream stays as it is.
 */
#include "plugins/simprovider/SimHistory.h"

#include "plugins/simprovider/SimInstrument.h"
#include "plugins/simprovider/SimRandom.h"
#include "platform/threading/SafeAutoLock.h"

#include <algorithm>
#include <cmath>

using namespace std::chrono;

namespace {

// Day-to-day moves wander further from today's price than the live walk's
// range, so that years of history show trends.
constexpr double kHistoryMaxDrift = 0.45;
// Overnight gaps against the daily volatility.
constexpr double kGapShare = 0.3;
// Extra reach of a minute's high and low beyond its open and close.
constexpr double kWickShare = 0.5;
constexpr double kVolumeSpread = 0.5;
constexpr double kActivitySpread = 0.4;
// Trades per update in continuous trading, as the live engine draws them.
constexpr double kTradeShare = 0.4;
constexpr std::uint64_t kHistoryStream = 0x48495354;
// The open interest draws from streams of its own, so the prices are the
// same with it or without it: day to day, and within a session.
constexpr std::uint64_t kInterestDayStream = 0x4c4f5044;
constexpr std::uint64_t kInterestMinuteStream = 0x4c4f504d;
// Day to day the open interest wanders about a sixth from its usual level
// (log scale); within a session a minute moves it by about a quarter of its volume.
constexpr double kInterestDecay = 0.97;
constexpr double kInterestShock = 0.04;
constexpr double kInterestTurnover = 0.25;

// An index moves with its shares and a future with its index; their own
// definitions hold no volatility of that kind, so history takes a
// broad market's.
constexpr double kMarketVolatility = 0.012;

double HistoryVolatility(const SimInstrumentDef& def)
{
    return def.kind == SimInstrumentKind::Share ? def.dailyVolatility : std::max(def.dailyVolatility, kMarketVolatility);
}

bool IsWeekday(local_days day)
{
    const weekday wd{day};
    return wd != Saturday && wd != Sunday;
}

PriceBar Bar(NDateTime time, double open, double high, double low, double close, double volume)
{
    return PriceBar{time, open, high, low, close, volume};
}

}   // namespace

SimHistory::SimHistory(const SimInstrumentCatalogue& catalogue, std::uint64_t seed, local_days anchor,
                       std::vector<SimPrice> references)
    : m_catalogue(catalogue),
      m_seed(seed),
      m_anchor(anchor),
      m_references(std::move(references)),
      m_instruments(catalogue.Size())
{
}

NDateTime SimHistory::ToMarketTime(local_time<minutes> time)
{
    return NDateTime::FromMilliseconds(duration_cast<milliseconds>(time.time_since_epoch()).count());
}

// Depends on nothing but seed, instrument and date, so a session can be rebuilt alone and in any
// order. The offset of 1 << 20 days keeps the number positive for dates before 1970 too.
std::uint64_t SimHistory::DaySeed(std::uint32_t instrument, local_days day) const
{
    const std::uint64_t stream = SimRandom::Derive(m_seed, kHistoryStream + instrument);
    return SimRandom::Derive(stream, static_cast<std::uint64_t>(day.time_since_epoch().count() + (1 << 20)));
}

// Fills the cache on first use, so the caller must hold m_lock. The reference stays good
// afterwards because m_instruments is not resized and a filled list is not made again.
const std::vector<SimHistory::Session>& SimHistory::Sessions(std::uint32_t instrument)
{
    Instrument& data = m_instruments[instrument];
    if (data.sessions.empty())
        MakeSessions(instrument, data.sessions);
    return data.sessions;
}

void SimHistory::MakeSessions(std::uint32_t instrument, std::vector<Session>& sessions) const
{
    const SimInstrumentDef& def = m_catalogue.At(instrument);
    const TickSizeTable& ticks = SimInstrument::TicksFor(def.kind);
    const double reference = std::max(TickSizeTable::ToQuote(m_references[instrument]), TickSizeTable::ToQuote(ticks.MinimumPrice()));
    const double sigma = HistoryVolatility(def);
    // The walk is stationary, so it may be run backwards from today.
    const double kappa = sigma * sigma / (2.0 * kHistoryMaxDrift * kHistoryMaxDrift);
    // Decay and shock are matched so that the walk's long-run spread equals kHistoryMaxDrift while
    // one day still moves by about sigma. With sigma 0.012, kappa is about 0.00036, decay 0.99964
    // and shock 0.012.
    const double decay = std::exp(-kappa);
    const double shock = kHistoryMaxDrift * std::sqrt(1.0 - decay * decay);
    // Five years give 365 * 5 + 5 / 4 = 1826 days, the extra one standing for a leap day.
    const local_days first = m_anchor - days{365 * kYears + kYears / 4};
    const auto toGrid = [&](double price) { return std::max(ticks.RoundToGrid(price), ticks.MinimumPrice()); };

    double deviation = 0.0;   // log distance of the session's close from the reference
    SimPrice close = toGrid(reference);
    double interestDeviation = 0.0;   // the same for the open interest and its usual level
    for (local_days day = m_anchor - days{1}; day >= first; day -= days{1}) {
        if (!IsWeekday(day))
            continue;
        SimRandom random(DaySeed(instrument, day));
        // Going backwards, the draw yields the close of the session before; this session's open is
        // that close moved by the overnight gap. MinutePath skips these two draws and LeadIn
        // repeats them, so their number and order must match there.
        const double previousDeviation = deviation * decay + shock * random.Normal();
        const double gap = kGapShare * sigma * random.Normal();
        const SimPrice open = toGrid(reference * std::exp(previousDeviation + gap));
        // The open interest is stored before its walk steps on, so the newest past session closes
        // exactly at the usual level, and its price exactly at the reference.
        sessions.push_back(Session{day, open, close, std::round(def.openInterest * std::exp(interestDeviation))});
        deviation = previousDeviation;
        close = toGrid(reference * std::exp(deviation));
        SimRandom interest(SimRandom::Derive(DaySeed(instrument, day), kInterestDayStream));
        interestDeviation = interestDeviation * kInterestDecay + kInterestShock * interest.Normal();
    }
    // The loop ran from newest to oldest; OpenInterestBefore and the callers of Sessions rely on
    // oldest first.
    std::ranges::reverse(sessions);
}

void SimHistory::MinutePath(std::uint32_t instrument, local_days day, SimPrice open, SimPrice close, int startMinute,
                            int count, std::vector<PriceBar>& bars) const
{
    if (count <= 0)
        return;
    const SimInstrumentDef& def = m_catalogue.At(instrument);
    const TickSizeTable& ticks = SimInstrument::TicksFor(def.kind);
    SimRandom random(DaySeed(instrument, day));
    random.Normal();   // the session's own draws (close step and gap) come first
    // Subtracting half the squared spread keeps the average factor at 1, so busy and quiet
    // sessions balance out. The volume draw below does the same.
    random.Normal();
    // Some sessions are busier than others.
    const double activity = std::exp(kActivitySpread * random.Normal() - 0.5 * kActivitySpread * kActivitySpread);
    // Variance adds up over time, so a minute gets the daily volatility divided by the root of
    // 470: 0.012 becomes about 0.00055.
    const double sigma = HistoryVolatility(def) / std::sqrt(static_cast<double>(kSessionMinutes));
    const double from = std::log(TickSizeTable::ToQuote(open));
    const double to = std::log(TickSizeTable::ToQuote(close));

    // A Brownian bridge from the open to the close.
    std::vector<double> walk(static_cast<std::size_t>(count) + 1, 0.0);
    for (int k = 1; k <= count; ++k)
        walk[k] = walk[k - 1] + sigma * random.Normal();
    // Both ends return the given prices directly, so rounding through log and exp cannot shift
    // them. Between them the walk's own end error is taken out in proportion to k, which makes the
    // path arrive at the close.
    const auto price = [&](int k) {
        if (k == 0)
            return open;
        if (k == count)
            return close;
        const double x = from + walk[k] + (static_cast<double>(k) / count) * (to - from - walk[count]);
        return std::max(ticks.RoundToGrid(std::exp(x)), ticks.MinimumPrice());
    };
    const bool traded = def.kind != SimInstrumentKind::Index;
    // For example, 0.5 updates per second give 0.5 * 60 * 0.4 = 12 trades a minute.
    const double tradesPerMinute = def.updatesPerSecond * 60.0 * kTradeShare;
    SimPrice barOpen = open;
    for (int k = 0; k < count; ++k) {
        const SimPrice barClose = price(k + 1);
        const double reach = kWickShare * sigma;
        const double high = TickSizeTable::ToQuote(std::max(barOpen, barClose)) * std::exp(std::abs(random.Normal()) * reach);
        const double low = TickSizeTable::ToQuote(std::min(barOpen, barClose)) * std::exp(-std::abs(random.Normal()) * reach);
        // Rounding to the grid may pull the high below the bar's open or close, so it is held at
        // the larger of them.
        const SimPrice highOnGrid = std::max(ticks.RoundToGrid(high), std::max(barOpen, barClose));
        // The clamp needs its lower bound not to exceed the upper, so open and close must be at
        // least the minimum price; MakeSessions and Bridge see to that.
        const SimPrice lowOnGrid = std::clamp(ticks.RoundToGrid(low), ticks.MinimumPrice(), std::min(barOpen, barClose));
        double volume = 0.0;
        if (traded) {
            // Busier at the opening and the close.
            const double t = (static_cast<double>(startMinute - kOpenMinute + k) / kSessionMinutes - 0.5) * 2.0;
            // Measured by the clock rather than by k, so a partial path gets the right part of the
            // curve: t is -1 at 09:00, giving 1.8, and 0 at 12:55, giving 0.6.
            const double profile = 0.6 + 1.2 * t * t;
            const double pieceValue = TickSizeTable::ToQuote(barClose) * def.multiplier;
            const double mean = tradesPerMinute * def.typicalTradeValue * profile * activity / pieceValue;
            volume = std::round(mean * std::exp(kVolumeSpread * random.Normal() - 0.5 * kVolumeSpread * kVolumeSpread));
        }
        const NDateTime time = ToMarketTime(local_time<minutes>{day} + minutes{startMinute + k});
        bars.push_back(Bar(time, TickSizeTable::ToQuote(barOpen), TickSizeTable::ToQuote(highOnGrid),
                           TickSizeTable::ToQuote(lowOnGrid), TickSizeTable::ToQuote(barClose), volume));
        // Each bar opens where the last one closed, so there are no gaps within a session.
        barOpen = barClose;
    }
}

void SimHistory::SpreadOpenInterest(std::uint32_t instrument, local_days day, double from, double to,
                                    std::span<PriceBar> bars) const
{
    // Instruments without open interest keep what their bars already hold.
    if (bars.empty() || from <= 0.0)
        return;
    // A walk that moves with the minutes' volume, bent to meet the close.
    SimRandom random(SimRandom::Derive(DaySeed(instrument, day), kInterestMinuteStream));
    std::vector<double> walk(bars.size());
    std::vector<double> traded(bars.size());
    double moved = 0.0;
    double volume = 0.0;
    for (std::size_t i = 0; i < bars.size(); ++i) {
        moved += kInterestTurnover * bars[i].volume * random.Normal();
        volume += bars[i].volume;
        walk[i] = moved;
        traded[i] = volume;
    }
    for (std::size_t i = 0; i < bars.size(); ++i) {
        const double share = volume > 0.0 ? traded[i] / volume : static_cast<double>(i + 1) / bars.size();
        // Going from 1000 to 1100 with a walk that ends at 40, a minute at half the volume where
        // the walk stands at 10 gets 1000 + 10 + 0.5 * 60 = 1040, and the last gets 1000 + 40 + 60
        // = 1100. Without volume the share grows evenly by minute.
        bars[i].openInterest = std::max(1.0, std::round(from + walk[i] + share * (to - from - moved)));
    }
}

double SimHistory::OpenInterestBefore(const std::vector<Session>& sessions, std::size_t index)
{
    // The oldest session has none before it, so it starts from its own closing level.
    return sessions[index > 0 ? index - 1 : index].openInterest;
}

std::vector<PriceBar> SimHistory::DailyBars(std::uint32_t instrument)
{
    SAFE_AUTO_LOCK(m_lock, L"SimHistory::DailyBars");
    Instrument& data = m_instruments[instrument];
    if (data.daily.empty()) {
        std::vector<PriceBar> minutes;
        const std::vector<Session>& sessions = Sessions(instrument);
        for (std::size_t i = 0; i < sessions.size(); ++i) {
            const Session& session = sessions[i];
            minutes.clear();
            MinutePath(instrument, session.day, session.open, session.close, kOpenMinute, kSessionMinutes, minutes);
            SpreadOpenInterest(instrument, session.day, OpenInterestBefore(sessions, i), session.openInterest, minutes);
            PriceBar day = minutes.front();
            // The local vector named minutes hides the chrono type, hence the full name. A daily
            // bar is stamped with midnight of its session.
            day.time = ToMarketTime(local_time<std::chrono::minutes>{session.day});
            day.volume = 0.0;
            for (const PriceBar& bar : minutes) {
                day.high = std::max(day.high, bar.high);
                day.low = std::min(day.low, bar.low);
                day.volume += bar.volume;
            }
            day.close = minutes.back().close;
            day.openInterest = minutes.back().openInterest;
            data.daily.push_back(day);
        }
    }
    return data.daily;
}

void SimHistory::AppendMinuteBars(std::uint32_t instrument, local_days first, local_days last,
                                  std::vector<PriceBar>& bars)
{
    SAFE_AUTO_LOCK(m_lock, L"SimHistory::AppendMinuteBars");
    // Only the early end needs a limit, as the sessions stop before the anchor anyway.
    first = std::max(first, m_anchor - days{kIntradayDays});
    const std::vector<Session>& sessions = Sessions(instrument);
    for (std::size_t i = 0; i < sessions.size(); ++i) {
        const Session& session = sessions[i];
        if (session.day < first || session.day > last)
            continue;
        // The caller's vector may already hold bars, and only the new ones may get this session's
        // open interest. An index is kept because appending can reallocate.
        const std::size_t from = bars.size();
        MinutePath(instrument, session.day, session.open, session.close, kOpenMinute, kSessionMinutes, bars);
        SpreadOpenInterest(instrument, session.day, OpenInterestBefore(sessions, i), session.openInterest,
                           std::span(bars).subspan(from));
    }
}

// Takes no lock, since it reads only members that are fixed at construction. The first draw is
// dropped so that the gap comes from the second, as in MakeSessions.
std::vector<PriceBar> SimHistory::LeadIn(std::uint32_t instrument, local_time<minutes> until, SimPrice price)
{
    const SimInstrumentDef& def = m_catalogue.At(instrument);
    const TickSizeTable& ticks = SimInstrument::TicksFor(def.kind);
    SimRandom random(DaySeed(instrument, m_anchor));
    random.Normal();
    const double gap = kGapShare * HistoryVolatility(def) * random.Normal();
    const SimPrice reference = std::max(m_references[instrument], ticks.MinimumPrice());
    const SimPrice open = ticks.RoundToGrid(TickSizeTable::ToQuote(reference) * std::exp(gap));
    // The live market starts from the usual open interest, where yesterday closed.
    return Bridge(instrument, local_days{m_anchor} + minutes{kOpenMinute}, until, open, price, def.openInterest);
}

std::vector<PriceBar> SimHistory::Bridge(std::uint32_t instrument, local_time<minutes> from, local_time<minutes> until,
                                         SimPrice open, SimPrice close, double openInterest)
{
    const local_time<minutes> dayStart{m_anchor};
    const int first = std::max(static_cast<int>((from - dayStart).count()), kOpenMinute);
    // Limits the span to 09:00-16:50, minutes 540 to 1010, with the end left out: 10:00 to 10:05
    // gives the five bars 10:00 to 10:04, while 16:45 to 18:00 stops after 16:49.
    const int end = std::min(static_cast<int>((until - dayStart).count()), kOpenMinute + kSessionMinutes);
    std::vector<PriceBar> bars;
    if (end <= first || !IsWeekday(m_anchor))
        return bars;
    const TickSizeTable& ticks = SimInstrument::TicksFor(m_catalogue.At(instrument).kind);
    bars.reserve(static_cast<std::size_t>(end - first));
    MinutePath(instrument, m_anchor, std::max(open, ticks.MinimumPrice()), std::max(close, ticks.MinimumPrice()), first,
               end - first, bars);
    SpreadOpenInterest(instrument, m_anchor, openInterest, openInterest, bars);
    return bars;
}
