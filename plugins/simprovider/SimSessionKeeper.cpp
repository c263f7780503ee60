/*
 * Carries one day of simulated trading over from one program start to the next. Load needs no
 * keeper: it turns the file into a record for the wanted day and seed, or into nothing. While the
 * market runs, OnMarketAdvanced compares market time with m_nextSave and calls Save, which joins
 * the engine's quotes and the recorder's bars in a Snapshot and writes its bytes. The engine and
 * the recorder are held by reference, so both must outlive the keeper.
 */
#include "plugins/simprovider/SimSessionKeeper.h"

#include "plugins/simprovider/SimBarRecorder.h"
#include "plugins/simprovider/SimHistory.h"
#include "plugins/simprovider/SimMarketEngine.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/WarsawClock.h"

using namespace std::chrono;

namespace {

// A day's size with a bar a minute for every instrument, and room to spare.
constexpr std::size_t kMostBytes = 64u << 20;

void TellUser(const std::wstring& source, const std::wstring& text)
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->ShowError(source, text);
}

std::wstring DayText(local_days day)
{
    return SimHistory::ToMarketTime(local_time<minutes>{day}).FormatDate();
}

}   // namespace

SimSessionKeeper::SimSessionKeeper(std::wstring path, std::wstring source, std::uint64_t seed,
                                   const SimMarketEngine& engine, const SimBarRecorder& recorder)
    : m_path(std::move(path)), m_source(std::move(source)), m_seed(seed), m_engine(engine), m_recorder(recorder),
      m_nextSave(engine.Now() + kSaveEvery)
{
}

std::optional<SimSessionRecord> SimSessionKeeper::Load(const std::wstring& path, const std::wstring& source,
                                                       std::uint64_t seed, local_days day)
{
    if (path.empty() || !OFiles::FileExists(path))
        return std::nullopt;
    std::string bytes;
    // This reason stands when the read itself fails; FromBytes replaces it with its own when it
    // refuses the bytes.
    std::wstring error = L"nie można go odczytać";
    std::optional<SimSessionRecord> record;
    if (OFiles::ReadFile(path, bytes, kMostBytes))
        record = SimSessionRecord::FromBytes(bytes, error);
    if (!record) {
        const std::wstring text = L"Zapis dzisiejszej sesji symulacji (" + path + L") pominięty: " + error +
                                  L". Sesja dnia zaczyna się od nowa.";
        PluginBase::LogError(source, L"SimSessionKeeper::Load", __LINE__, text);
        TellUser(source, text);
        return std::nullopt;
    }
    // A sound record can still be the wrong one, such as yesterday's on the first start of a new
    // day. That is expected, so it goes to the log without a message to the user.
    if (record->day != day || record->seed != seed) {
        PluginBase::LogInfo(source, L"SimSessionKeeper::Load", __LINE__,
                            L"Zapis sesji z dnia " + DayText(record->day) + L" (ziarno " +
                                std::to_wstring(record->seed) + L") nie dotyczy dzisiejszej sesji; dzień od nowa.");
        return std::nullopt;
    }
    PluginBase::LogInfo(source, L"SimSessionKeeper::Load", __LINE__,
                        L"Sesja dnia " + DayText(day) + L" wznowiona z zapisu.");
    return record;
}

SimSessionRecord SimSessionKeeper::Snapshot() const
{
    SimSessionRecord record;
    record.seed = m_seed;
    record.time = m_engine.Now();
    // The day must come from local time: 22:30 UTC on a summer evening is 00:30 in Warsaw, already
    // the next day.
    record.day = floor<days>(WarsawClock::ToLocal(record.time));
    const NDateTime dayStart = SimHistory::ToMarketTime(local_time<minutes>{record.day});
    record.instruments.reserve(m_engine.InstrumentCount());
    // One index serves both the engine and the recorder, so the two must number the instruments
    // alike.
    for (std::uint32_t i = 0; i < m_engine.InstrumentCount(); ++i) {
        SimSessionRecord::Instrument& instrument = record.instruments.emplace_back();
        instrument.ticker = m_engine.Instrument(i).Def().ticker;
        instrument.quote = m_engine.Instrument(i).Quote();
        m_recorder.AppendBars(i, dayStart, instrument.bars);
    }
    return record;
}

bool SimSessionKeeper::Save()
{
    // The tests stop at the first failure: an empty path creates no folder, and no snapshot is
    // built until the folder exists.
    const bool saved = !m_path.empty() && OFiles::CreateFolders(OPath::GetFolder(m_path)) &&
                       OFiles::WriteFileAtomic(m_path, Snapshot().ToBytes());
    // The flag is never cleared, so after one reported failure later ones only return false.
    if (saved || m_failureTold)
        return saved;
    const std::wstring text = L"Nie udało się zapisać dzisiejszej sesji symulacji (" + m_path +
                              L"); następny start zacznie dzień od nowa.";
    PluginBase::LogError(m_source, L"SimSessionKeeper::Save", __LINE__, text);
    TellUser(m_source, text);
    m_failureTold = true;
    return false;
}

void SimSessionKeeper::OnMarketAdvanced(SimTime now)
{
    if (now < m_nextSave)
        return;
    Save();
    // Counted from now and not from the missed mark, so a jump of an hour in market time costs one
    // save, not sixty. A failed save waits the same minute.
    m_nextSave = now + kSaveEvery;
}
