#pragma once
// Benchmarks run once for each build of the vector code (the pixel path, a
// chart's range pass) that this processor runs, side by side in one run:
// on an AVX-512 machine the AVX2 and plain x86-64 figures are measured too.
// See bench/README.md for how to read them.
#include "platform/util/VectorBuild.h"

#include <benchmark/benchmark.h>

#include <string>

// Registers `run` as "<name>/avx512", "<name>/avx2" and "<name>/baseline"
// (those the processor runs), each run with its build forced; `configure`
// sets each up as BENCHMARK's chain would (->Arg, ->Unit). Answers 0, so
// that a benchmark program registers them as it starts:
//   const int chartFrames = EachVectorBuild("BM_ChartFrame", BM_ChartFrame, [](auto* b) { b->Arg(0); });
template <class Configure>
int EachVectorBuild(const char* name, void (*run)(benchmark::State&), Configure configure)
{
    for (const VectorBuild::Kind kind : VectorBuild::Supported()) {
        const std::string named = std::string(name) + "/" + VectorBuild::Name(kind);
        configure(benchmark::RegisterBenchmark(named.c_str(), [run, kind](benchmark::State& state) {
            const VectorBuild::Forced build(kind);
            run(state);
        }));
    }
    return 0;
}
