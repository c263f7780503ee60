#pragma once
#include "plugins/simprovider/SimTime.h"
#include "platform/threading/OThread.h"

#include <chrono>
#include <functional>

class SimMarketEngine;

// Drives the engine in real time: every period it advances the market to
// the system clock, so the feeds push one batch per period. After a long
// stall (the machine slept) it jumps instead of replaying the missed time.
// A preparation given (the market's build) runs first on the thread, once
// resumed; an exception it throws is logged and the market stays still.
class SimDriverThread : public OThread {
public:
    using Preparation = std::function<void()>;

    SimDriverThread(SimMarketEngine& engine, std::chrono::milliseconds period, Preparation prepare = {});
    ~SimDriverThread() override;

    static SimTime SystemNow();

protected:
    void Execute() override;

private:
    void Step(SimTime now);

    SimMarketEngine& m_engine;
    const std::chrono::milliseconds m_period;
    const Preparation m_prepare;
};
