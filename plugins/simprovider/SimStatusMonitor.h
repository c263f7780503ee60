#pragma once
#include "plugins/simprovider/ISimMarketListener.h"

#include <atomic>
#include <string>

class NDateTime;
class ProviderBase;

// Follows the session phase and the time of the latest data for the
// provider's status pane and time source, and tells the application when
// either changes (the time at most once a second).
class SimStatusMonitor : public ISimMarketListener {
public:
    SimStatusMonitor(ProviderBase& provider, SessionPhase phase, bool demo);

    void OnMarketEvents(std::span<const SimEvent> events) override;

    NDateTime GetLastTime() const;
    // 0: the simulation is stopped; 1: it runs outside a session; 2: a
    // session runs. Any thread.
    int GetState(bool running) const;
    std::wstring GetTooltip(bool running) const;
    static std::wstring StoppedTooltip(const std::wstring& providerName);

private:
    ProviderBase& m_provider;
    const bool m_demo;
    std::atomic<SessionPhase> m_phase;
    std::atomic<SimTime::rep> m_lastTime{0};
};
