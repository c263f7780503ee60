#pragma once
// The offscreen Qt application of the benchmarks that paint or open windows.
// It is made on first use and destroyed by RunOffscreenBenchmarks before main
// returns: a static one would be destroyed by the exit handlers, after Qt's
// thread storage is gone, and the benchmark would die at exit.
#include "platform/qt/QtUIHost.h"

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>

inline std::unique_ptr<QtUIHost>& OffscreenBenchHostSlot()
{
    static std::unique_ptr<QtUIHost> host;
    return host;
}

inline QtUIHost& OffscreenBenchHost()
{
    std::unique_ptr<QtUIHost>& host = OffscreenBenchHostSlot();
    if (!host) {
        // Qt keeps the arguments it was given for the application's life.
        static int argc = 1;
        static char name[] = "bench_offscreen";
        static char* argv[] = {name, nullptr};
        setenv("QT_QPA_PLATFORM", "offscreen", 0);
        host = std::make_unique<QtUIHost>(argc, argv);
    }
    return *host;
}

// The main of such a benchmark program.
inline int RunOffscreenBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    OffscreenBenchHostSlot().reset();
    return 0;
}
