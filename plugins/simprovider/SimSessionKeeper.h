#pragma once
#include "plugins/simprovider/ISimMarketListener.h"
#include "plugins/simprovider/SimSessionRecord.h"

#include <optional>
#include <string>

class SimBarRecorder;
class SimMarketEngine;

// Keeps today's session of the simulated market in the user's folder: the
// record (SimSessionRecord) is written whole, atomically, once a minute of
// market time and when the market stops, so a start later the same day
// goes on from where the market was instead of opening the day again.
// Fed on the engine's thread; Save is also called once the engine stands.
class SimSessionKeeper : public ISimMarketListener {
public:
    static constexpr const wchar_t* kFileName = L"TodaysSession.bin";
    static constexpr SimDuration kSaveEvery = std::chrono::minutes{1};

    // `source` names the market in logs and messages. The first save comes
    // a minute after the engine's time now.
    SimSessionKeeper(std::wstring path, std::wstring source, std::uint64_t seed,
                     const SimMarketEngine& engine, const SimBarRecorder& recorder);

    // The record at `path` when it holds the session of `day` of the market
    // of `seed`. One that does not read is reported to the user (the day
    // then starts afresh); one of another day or seed is passed over.
    static std::optional<SimSessionRecord> Load(const std::wstring& path, const std::wstring& source,
                                                std::uint64_t seed, std::chrono::local_days day);

    // The session as the market stands now.
    SimSessionRecord Snapshot() const;
    // Writes the snapshot over the record; a failure is logged (and told to
    // the user once).
    bool Save();

    void OnMarketEvents(std::span<const SimEvent>) override {}
    void OnMarketAdvanced(SimTime now) override;

private:
    const std::wstring m_path;
    const std::wstring m_source;
    const std::uint64_t m_seed;
    const SimMarketEngine& m_engine;
    const SimBarRecorder& m_recorder;
    SimTime m_nextSave;
    bool m_failureTold = false;
};
