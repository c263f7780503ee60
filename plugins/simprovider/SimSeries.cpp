/*
 * Maps a SimQuote to the numbered, labelled series of the terminal. kEntries and DepthEntries are
 * the two tables that the listing functions and FillChanges all walk, so a row added there is both
 * listed and filled. Each row reads its value as an optional, empty when the field has no value
 * now, and FillChanges compares two such readings to find what changed. The session phase is text
 * and therefore handled apart from the tables. Market times and phase texts for the quotes feed
 * are made here too.
 */
#include "plugins/simprovider/SimSeries.h"

#include "platform/util/WarsawClock.h"
#include "platform/core/CurrentState.h"
#include "platform/core/DSProp.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/NDateTime.h"

#include <array>
#include <cmath>
#include <optional>
#include <string>
#include <vector>

namespace {

using Value = std::optional<double>;

// Zero or less counts as no price, so the series becomes empty instead of showing 0.
Value Price(SimPrice price)
{
    return price > 0 ? Value(TickSizeTable::ToQuote(price)) : std::nullopt;
}

Value Count(std::int64_t count)
{
    return count > 0 ? Value(static_cast<double>(count)) : std::nullopt;
}

// Days since 1899-12-30 of the Warsaw local time.
Value OleTime(SimTime time)
{
    if (time == SimTime{})
        return std::nullopt;
    // 25569 days lie between 1899-12-30 and 1970-01-01; noon on 1970-01-02 local time gives 1.5 +
    // 25569 = 25570.5.
    constexpr double kOleDaysAtUnixEpoch = 25569.0;
    const auto local = WarsawClock::ToLocal(time).time_since_epoch();
    return std::chrono::duration<double, std::ratio<86400>>(local).count() + kOleDaysAtUnixEpoch;
}

enum class Kind { Price, Volume, Count, Money, Percent, Time };

struct Entry {
    int id;
    const wchar_t* label;
    Kind kind;
    Value (*read)(const SimQuote&);
};

const std::array<Entry, 18> kEntries{{
    {dsiTime, L"Czas", Kind::Time, [](const SimQuote& q) { return OleTime(q.tradeTime); }},
    {dsiPrice, L"Kurs", Kind::Price, [](const SimQuote& q) { return Price(q.last); }},
    {dsiVolume, L"Wolumen", Kind::Volume, [](const SimQuote& q) { return Count(q.lastVolume); }},
    {dsiTheoreticalOpen, L"TKO", Kind::Price, [](const SimQuote& q) { return Price(q.theoretical); }},
    {dsiOpen, L"Otwarcie", Kind::Price, [](const SimQuote& q) { return Price(q.open); }},
    {dsiHigh, L"Maksimum", Kind::Price, [](const SimQuote& q) { return Price(q.high); }},
    {dsiLow, L"Minimum", Kind::Price, [](const SimQuote& q) { return Price(q.low); }},
    {dsiClose, L"Zamknięcie", Kind::Price, [](const SimQuote& q) { return Price(q.last); }},
    {dsiReference, L"Odniesienie", Kind::Price, [](const SimQuote& q) { return Price(q.reference); }},
    {dsiTurnover, L"Obrót", Kind::Money, [](const SimQuote& q) { return q.turnover > 0 ? Value(q.turnover) : std::nullopt; }},
    {dsiTotalVolume, L"Wolumen razem", Kind::Volume, [](const SimQuote& q) { return Count(q.volume); }},
    {dsiBidPrice1, L"Oferta kupna 1", Kind::Price, [](const SimQuote& q) { return Price(q.bid); }},
    {dsiAskPrice1, L"Oferta sprzedaży 1", Kind::Price, [](const SimQuote& q) { return Price(q.ask); }},
    {dsiBidVolume1, L"Wolumen oferty kupna 1", Kind::Volume, [](const SimQuote& q) { return Count(q.bidVolume); }},
    {dsiAskVolume1, L"Wolumen oferty sprzedaży 1", Kind::Volume, [](const SimQuote& q) { return Count(q.askVolume); }},
    {SimSeries::ssiChangePercent, L"Zmiana %", Kind::Percent,
     [](const SimQuote& q) { return q.reference > 0 && q.last > 0 ? Value(q.ChangePercent()) : std::nullopt; }},
    {SimSeries::ssiTradeCount, L"Liczba transakcji", Kind::Volume, [](const SimQuote& q) { return Count(q.trades); }},
    {dsiOpenInterest, L"LOP", Kind::Volume, [](const SimQuote& q) { return Count(q.openInterest); }},
}};

// The offers' order counts of level 1 and the levels 2 to 5 of each side.
struct DepthEntry {
    int id;
    std::wstring label;
    Kind kind;
    bool bid;
    int level;   // 1 to 5
};

// Level 1 gets only its order count here, since kEntries already has its price and volume. Ids are
// computed by adding level - 1, which needs consecutive ids within each group: the ask price of
// level 3 is dsiAskPrice1 + 2. With five levels that makes 13 rows a side.
std::vector<DepthEntry> MakeDepthEntries()
{
    std::vector<DepthEntry> entries;
    for (const bool bid : {true, false}) {
        const std::wstring side = bid ? L"kupna " : L"sprzedaży ";
        for (int level = 1; level <= SimQuote::kDeeperLevels + 1; ++level) {
            const std::wstring number = std::to_wstring(level);
            if (level > 1) {
                entries.push_back({(bid ? dsiBidPrice1 : dsiAskPrice1) + level - 1, L"Oferta " + side + number,
                                   Kind::Price, bid, level});
                entries.push_back({(bid ? dsiBidVolume1 : dsiAskVolume1) + level - 1,
                                   L"Wolumen oferty " + side + number, Kind::Volume, bid, level});
            }
            entries.push_back({(bid ? dsiBidCount1 : dsiAskCount1) + level - 1, L"Liczba zleceń " + side + number,
                               Kind::Count, bid, level});
        }
    }
    return entries;
}

const std::vector<DepthEntry>& DepthEntries()
{
    // Built on the first call; the language makes this initialization thread-safe, and the list
    // does not change afterwards.
    static const std::vector<DepthEntry> entries = MakeDepthEntries();
    return entries;
}

Value Read(const DepthEntry& entry, const SimQuote& q)
{
    // Level 1 must be handled first: its only row here is the order count, and it has no slot in
    // the deeper arrays, where level 2 is index 0 and level 5 is index 3.
    if (entry.level == 1)
        return Count(entry.bid ? q.bidOrders : q.askOrders);
    const SimOfferLevel& level = (entry.bid ? q.deeperBids : q.deeperAsks)[entry.level - 2];
    switch (entry.kind) {
    case Kind::Price:
        return Price(level.price);
    case Kind::Volume:
        return Count(level.volume);
    default:
        return Count(level.orders);
    }
}

const wchar_t* const kPhaseLabel = L"Faza sesji";

// Divides one quote unit by ten until it is no larger than the tick. If a quote had 10000 units, a
// tick of 500 (0.05) would stop the loop at 100 after two steps, giving 2 decimals; a tick of a
// whole quote or more gives 0.
int Decimals(SimPrice tick)
{
    int decimals = 0;
    for (SimPrice unit = TickSizeTable::kUnitsPerQuote; unit > tick; unit /= 10)
        ++decimals;
    return decimals;
}

// Prices show at least two decimals for shares, and as many as the
// instrument's tick needs.
int PricePrecision(const SimInstrumentDef& instrument, const TickSizeTable& ticks)
{
    // The tick is taken at the base price, so an instrument's precision stays the same while its
    // price moves.
    const int needed = Decimals(ticks.TickAt(TickSizeTable::FromQuote(instrument.basePrice)));
    return instrument.kind == SimInstrumentKind::Share ? std::max(2, needed) : needed;
}

int Precision(Kind kind, int pricePrecision)
{
    switch (kind) {
    case Kind::Price:
        return pricePrecision;
    case Kind::Money:
    case Kind::Percent:
        return 2;
    case Kind::Volume:
    case Kind::Count:
        return 0;
    case Kind::Time:
        break;
    }
    return DSProp::DefaultPrecision;
}

}   // namespace

void SimSeries::GetAll(std::set<DSProp>& series)
{
    for (const Entry& entry : kEntries)
        series.emplace(entry.id, entry.label);
    for (const DepthEntry& entry : DepthEntries())
        series.emplace(entry.id, entry.label);
    series.emplace(ssiSessionPhase, kPhaseLabel);
}

void SimSeries::GetForInstrument(const SimInstrumentDef& instrument, std::set<DSProp>& series)
{
    const int pricePrecision = PricePrecision(instrument, SimInstrument::TicksFor(instrument.kind));
    for (const Entry& entry : kEntries) {
        // Only futures have open interest.
        if (entry.id == dsiOpenInterest && instrument.openInterest <= 0.0)
            continue;
        const int precision = Precision(entry.kind, pricePrecision);
        series.emplace(entry.id, entry.label, precision, DSProp::DefaultAggregationType, precision);
    }
    for (const DepthEntry& entry : DepthEntries()) {
        const int precision = Precision(entry.kind, pricePrecision);
        series.emplace(entry.id, entry.label, precision, DSProp::DefaultAggregationType, precision);
    }
    series.emplace(ssiSessionPhase, kPhaseLabel);
}

// Sets the fields whose reading differs from previous, or all of them when previous is null; the
// phase follows the same rule with its own previous value. Nothing is cleared here, so Deliver
// empties its reused object first. When an ask goes from 12.50 to none, the readings are 12.5 and
// empty, and an empty ValueCS is set to replace the old price.
void SimSeries::FillChanges(const SimQuote& quote, const SimQuote* previous, const std::wstring& phase,
                            const std::wstring* previousPhase, CurrentState& changes)
{
    for (const Entry& entry : kEntries) {
        const Value value = entry.read(quote);
        // Two empty readings compare equal, so a field that stays without a value is not sent
        // again.
        if (previous && value == entry.read(*previous))
            continue;
        changes.Set(DSProp(entry.id, entry.label), value ? ValueCS(*value) : ValueCS());
    }
    for (const DepthEntry& entry : DepthEntries()) {
        const Value value = Read(entry, quote);
        if (previous && value == Read(entry, *previous))
            continue;
        changes.Set(DSProp(entry.id, entry.label), value ? ValueCS(*value) : ValueCS());
    }
    if (!previousPhase || phase != *previousPhase)
        changes.Set(DSProp(ssiSessionPhase, kPhaseLabel), ValueCS(phase));
}

// An unset time becomes a default NDateTime. Otherwise the milliseconds count Warsaw local time,
// not UTC, and finer fractions are cut off.
NDateTime SimSeries::MarketTime(SimTime time)
{
    if (time == SimTime{})
        return {};
    const auto local = WarsawClock::ToLocal(time).time_since_epoch();
    return NDateTime::FromMilliseconds(std::chrono::duration_cast<std::chrono::milliseconds>(local).count());
}

// In demo mode all phases but Continuous share one text, so a step from PreOpen to Closed leaves
// it unchanged and FillChanges reports no new phase.
std::wstring SimSeries::PhaseText(SessionPhase phase, bool demo)
{
    if (demo && phase != SessionPhase::Continuous)
        return L"Tryb pokazowy poza sesją";
    switch (phase) {
    case SessionPhase::PreOpen:
        return L"Przed otwarciem";
    case SessionPhase::Continuous:
        return L"Notowania ciągłe";
    case SessionPhase::ClosingAuction:
        return L"Przed zamknięciem";
    case SessionPhase::Closed:
        break;
    }
    return L"Sesja zamknięta";
}
