/*
 * Times the simulated market's heavier work: advancing the engine, taking a statistics snapshot,
 * making up a lead-in, and reading and writing a recorded day. Catalogues, engines and byte
 * strings are built ahead of the timed loops, so that only the loop bodies count. The inputs come
 * from the Warsaw catalogue at fixed dates, which keeps the simulated time of a start the same
 * from run to run.
 */
#include "plugins/simprovider/SimHistory.h"
#include "plugins/simprovider/SimInstrumentCatalogue.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "plugins/simprovider/SimSessionRecord.h"
#include "plugins/simprovider/SimStatisticsFeed.h"
#include "platform/util/WarsawClock.h"

#include <benchmark/benchmark.h>

using namespace std::chrono;

namespace {

// Takes each batch and does no work on it, so the engine's delivery is part of the time but no
// listener's own processing is.
class NullListener : public ISimMarketListener {
public:
    void OnMarketEvents(std::span<const SimEvent> events) override { benchmark::DoNotOptimize(events.data()); }
};

// `count` shares made from the catalogue's, each updating 100 times a second.
SimInstrumentCatalogue ManyShares(SimTime start, std::size_t count)
{
    const SimInstrumentCatalogue warsaw = SimInstrumentCatalogue::Warsaw(start);
    std::vector<SimInstrumentDef> shares;
    // i runs ahead of shares.size(), because instruments of other kinds are skipped, and the
    // modulo goes round the catalogue as often as needed. The catalogue must hold at least one
    // share, or the loop would not end.
    for (std::size_t i = 0; shares.size() < count; ++i) {
        SimInstrumentDef def = warsaw.At(i % warsaw.Size());
        if (def.kind != SimInstrumentKind::Share)
            continue;
        // Tells the copies of one share apart once the catalogue is gone through again.
        def.ticker += std::to_wstring(i);
        def.updatesPerSecond = 100.0;
        shares.push_back(def);
    }
    return SimInstrumentCatalogue(std::move(shares));
}

// Simulated seconds of a market of N instruments; the items are updates.
void BM_SimEngineAdvance(benchmark::State& state)
{
    // A Wednesday, 12:00 in Warsaw, so the run starts in continuous trading; 348,000 steps of 50
    // ms fit in before the closing auction at 16:50.
    const SimTime start{sys_days{2025y / February / 12d} + hours{11}};
    const SimInstrumentCatalogue catalogue = ManyShares(start, static_cast<std::size_t>(state.range(0)));
    SimMarketEngine engine(catalogue, SimEngineConfig{});
    NullListener listener;
    engine.AddListener(&listener);
    engine.Start(start);
    SimTime now = start;
    for (auto _ : state) {
        // At 100 updates a second a share has about 5 due in each step, so 400 shares make some
        // 2000 updates per iteration.
        now += milliseconds{50};   // one batch of the real-time driver at 20 Hz
        engine.AdvanceTo(now);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(engine.EventCount()));
}
BENCHMARK(BM_SimEngineAdvance)->Arg(40)->Arg(400)->Arg(4000);

// Ranking and summing the session statistics of N traded shares.
void BM_SimStatisticsSnapshot(benchmark::State& state)
{
    const SimTime start{sys_days{2025y / February / 12d} + hours{11}};
    const SimInstrumentCatalogue catalogue = ManyShares(start, static_cast<std::size_t>(state.range(0)));
    SimMarketEngine engine(catalogue, SimEngineConfig{});
    SimStatisticsFeed feed(catalogue, engine);
    engine.AddListener(&feed);
    engine.Start(start);
    // About 500 updates a share, run before the timing starts and with the feed already listening,
    // so that the snapshot has figures to rank.
    engine.AdvanceTo(start + seconds{5});
    for (auto _ : state)
        benchmark::DoNotOptimize(feed.Snapshot());
}
BENCHMARK(BM_SimStatisticsSnapshot)->Arg(800)->Unit(benchmark::kMicrosecond);

// A start made after the day's session: the lead-in it makes up for every
// instrument of the catalogue (the baseline of the record's read below,
// which a start the same day does instead).
const SimTime kAfterSession = WarsawClock::FromLocal(local_days{2025y / February / 12d} + 16h + 50min);

void BM_LeadInOfTheDay(benchmark::State& state)
{
    const SimInstrumentCatalogue catalogue = SimInstrumentCatalogue::Warsaw(kAfterSession);
    std::vector<SimPrice> references;
    // One reference per instrument in catalogue order, since the loop below uses references[i] for
    // instrument i. A definition without a positive base price gets 100, and each price is put on
    // the grid of its kind.
    for (const SimInstrumentDef& def : catalogue.All())
        references.push_back(SimInstrument::TicksFor(def.kind).RoundToGrid(def.basePrice > 0 ? def.basePrice : 100.0));
    const auto until = floor<minutes>(WarsawClock::ToLocal(kAfterSession));
    for (auto _ : state) {
        // Made anew in each iteration, so the cost of building it is part of the result.
        SimHistory history(catalogue, 1, floor<days>(until), references);
        for (std::uint32_t i = 0; i < catalogue.Size(); ++i)
            benchmark::DoNotOptimize(history.LeadIn(i, until, references[i]));
    }
}
BENCHMARK(BM_LeadInOfTheDay)->Unit(benchmark::kMillisecond);

// The recorded day of the catalogue's instruments with N minute bars each
// (470: a session; 1440: a day the demo market traded through), as bytes.
std::string RecordedDay(std::size_t bars)
{
    const SimInstrumentCatalogue catalogue = SimInstrumentCatalogue::Warsaw(kAfterSession);
    SimSessionRecord record;
    record.day = floor<days>(WarsawClock::ToLocal(kAfterSession));
    record.time = kAfterSession;
    const NDateTime midnight = SimHistory::ToMarketTime(local_time<minutes>{record.day});
    for (const SimInstrumentDef& def : catalogue.All()) {
        SimSessionRecord::Instrument& instrument = record.instruments.emplace_back();
        instrument.ticker = def.ticker;
        // In price units this is 100.00, in line with the bars below, which hold prices in quote
        // units.
        instrument.quote.last = instrument.quote.open = instrument.quote.high = instrument.quote.low = 1'000'000;
        // Bars are laid from local midnight on: 470 of them reach 07:49 and 1440 reach 23:59, so
        // both sizes stay within record.day.
        for (std::size_t minute = 0; minute < bars; ++minute)
            instrument.bars.push_back({midnight.AddMilliseconds(static_cast<std::int64_t>(minute) * 60'000), 100.0,
                                       101.0, 99.0, 100.5, 250.0, 0.0});
    }
    return record.ToBytes();
}

void BM_SessionRecordRead(benchmark::State& state)
{
    const std::string bytes = RecordedDay(static_cast<std::size_t>(state.range(0)));
    std::wstring error;
    for (auto _ : state)
        benchmark::DoNotOptimize(SimSessionRecord::FromBytes(bytes, error));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_SessionRecordRead)->Arg(470)->Arg(1440)->Unit(benchmark::kMillisecond);

void BM_SessionRecordWrite(benchmark::State& state)
{
    std::wstring error;
    // The record comes from a read of the made-up day, and the loop dereferences it unchecked, so
    // RecordedDay has to give bytes that the reader accepts.
    const std::optional<SimSessionRecord> record =
        SimSessionRecord::FromBytes(RecordedDay(static_cast<std::size_t>(state.range(0))), error);
    for (auto _ : state)
        benchmark::DoNotOptimize(record->ToBytes());
}
BENCHMARK(BM_SessionRecordWrite)->Arg(470)->Arg(1440)->Unit(benchmark::kMillisecond);

}   // namespace

BENCHMARK_MAIN();
