/*
 * Reduces batches of market events to two atomics, the session phase and the newest quote time,
 * from which the state, the tooltip and the last time are read without a lock. Each batch is gone
 * through to its end before the application is told, so a batch of many quotes causes at most one
 * round of calls. Whether the simulation runs is not kept here; callers pass it in.
 */
#include "plugins/simprovider/SimStatusMonitor.h"

#include "plugins/simprovider/SimSeries.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/NDateTime.h"
#include "platform/core/ProviderBase.h"

using namespace std::chrono;

SimStatusMonitor::SimStatusMonitor(ProviderBase& provider, SessionPhase phase, bool demo)
    : m_provider(provider), m_demo(demo), m_phase(phase)
{
}

void SimStatusMonitor::OnMarketEvents(std::span<const SimEvent> events)
{
    bool phaseChanged = false;
    SimTime last{};
    for (const SimEvent& event : events) {
        if (event.kind == SimEventKind::Phase)
            phaseChanged |= m_phase.exchange(event.phase) != event.phase;
        else
            last = std::max(last, event.quote.time);
    }
    // Read before the store below, which would otherwise hide the change of second.
    const auto lastSecond = floor<seconds>(SimTime{microseconds{m_lastTime.load()}});
    // Whole seconds are compared: data at 10:00:00.900 after 10:00:00.200 stays quiet,
    // 10:00:01.000 notifies. A batch with only phase events leaves last at the epoch, which stands
    // for no data.
    const bool secondChanged = last != SimTime{} && floor<seconds>(last) > lastSecond;
    if (last != SimTime{})
        m_lastTime.store(std::max(m_lastTime.load(), last.time_since_epoch().count()));

    IAppMediator* mediator = PluginBase::GetAppMediator();
    if (!mediator)
        return;
    if (phaseChanged)
        mediator->RefreshStatusBar();
    if (!secondChanged)
        return;
    // Once a second, since the frame that shows the pane may come later
    // than the first data.
    mediator->ShowProviderStatusPane(&m_provider, true);
    if (m_provider.IsTimeSource())
        mediator->NotifyLastTimeChanged(&m_provider);
}

NDateTime SimStatusMonitor::GetLastTime() const
{
    return SimSeries::MarketTime(SimTime{microseconds{m_lastTime.load()}});
}

int SimStatusMonitor::GetState(bool running) const
{
    if (!running)
        return 0;
    return m_phase.load() == SessionPhase::Closed ? 1 : 2;
}

std::wstring SimStatusMonitor::GetTooltip(bool running) const
{
    if (!running)
        return StoppedTooltip(m_provider.GetName());
    std::wstring text = m_provider.GetName() + L" – symulacja rynku: " + SimSeries::PhaseText(m_phase.load(), m_demo);
    const NDateTime last = GetLastTime();
    if (last.IsValid())
        text += L", ostatnie dane " + last.FormatTime();
    return text;
}

std::wstring SimStatusMonitor::StoppedTooltip(const std::wstring& providerName)
{
    return providerName + L" – symulacja rynku zatrzymana";
}
