/*
 * Steps the market engine on a thread of its own, after an optional preparation that must succeed
 * first. Each round waits out a pause, moves the engine to the system clock and then sleeps for
 * one period or until told to stop.
 */
#include "plugins/simprovider/SimDriverThread.h"

#include "plugins/simprovider/SimMarketEngine.h"

namespace {

// Longer gaps are jumped over rather than replayed update by update.
constexpr SimDuration kMaxCatchUp = std::chrono::seconds{5};

}   // namespace

SimDriverThread::SimDriverThread(SimMarketEngine& engine, std::chrono::milliseconds period, Preparation prepare)
    : OThread(L"SimDriverThread"), m_engine(engine), m_period(period), m_prepare(std::move(prepare))
{
}

SimDriverThread::~SimDriverThread()
{
    // The thread uses this class's members, so it must end before they are destroyed.
    Stop();
}

SimTime SimDriverThread::SystemNow()
{
    return std::chrono::time_point_cast<SimDuration>(std::chrono::system_clock::now());
}

void SimDriverThread::Execute()
{
    if (m_prepare && !(WaitWhilePaused() && RunGuarded(L"SimDriverThread::Execute", m_prepare)))
        return;
    do {
        if (!WaitWhilePaused())
            return;
        RunGuarded(L"SimDriverThread::Execute", [this] { Step(SystemNow()); });
    } while (!WaitForStop(m_period));
}

void SimDriverThread::Step(SimTime now)
{
    if (now - m_engine.Now() > kMaxCatchUp)
        m_engine.JumpTo(now);
    else
        m_engine.AdvanceTo(now);
}
