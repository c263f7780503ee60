#pragma once
#include <chrono>

// The simulation's clock: UTC instants in microseconds. The engine never reads
// the system clock itself; the driver thread (or a test) hands it the time.
using SimDuration = std::chrono::microseconds;
using SimTime = std::chrono::sys_time<SimDuration>;
