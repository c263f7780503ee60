/*
 * Stores pushed states, trades and session changes under one mutex, and wakes a test that waits
 * for states. The fields are public and carry no lock of their own, so a test should read them
 * directly only when no push can be running; StateCount and WaitForStates can be called at any
 * time.
 */
#pragma once
#include "platform/core/Asset.h"
#include "platform/core/CurrentState.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/NDateTime.h"
#include "platform/core/TradeRecord.h"

#include <chrono>
#include <condition_variable>
#include <mutex>
#include <vector>

// Keeps what a provider pushes, for tests on any thread.
class RecordingQuotesReceiver : public IQuotesReceiver {
public:
    void OnCurrentState(const Asset& asset, const CurrentState& changes) override
    {
        std::lock_guard lock(m_mutex);
        EXPECT_FALSE(changes.IsEmpty());
        shortName = asset.GetShortName();
        states.push_back(changes);
        merged.Merge(changes);
        m_changed.notify_all();
    }
    void OnTrade(const Asset&, const TradeRecord& trade) override
    {
        std::lock_guard lock(m_mutex);
        trades.push_back(trade);
        m_changed.notify_all();
    }
    void OnSessionChange(const Asset&, const NDateTime& time) override
    {
        std::lock_guard lock(m_mutex);
        // Needs no wake-up, as the only wait here is for the number of states.
        sessions.push_back(time);
    }

    // Waits (bounded) until at least `count` states arrived.
    bool WaitForStates(std::size_t count)
    {
        std::unique_lock lock(m_mutex);
        // The condition is tested before waiting, so states that came before the call count. After
        // 20 s without enough of them the result is false.
        return m_changed.wait_for(lock, std::chrono::seconds{20}, [&] { return states.size() >= count; });
    }
    std::size_t StateCount()
    {
        std::lock_guard lock(m_mutex);
        return states.size();
    }

    std::wstring shortName;
    std::vector<CurrentState> states;
    std::vector<TradeRecord> trades;
    std::vector<NDateTime> sessions;
    CurrentState merged;

private:
    std::mutex m_mutex;
    std::condition_variable m_changed;
};
