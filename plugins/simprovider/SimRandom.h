#pragma once
#include <cstdint>

// A small, fast random source with the same sequence on every platform and
// library (the standard distributions are not specified bit for bit, and the
// simulation must replay exactly for a seed): xoshiro256** seeded through
// splitmix64.
class SimRandom {
public:
    explicit SimRandom(std::uint64_t seed = 0);

    std::uint64_t Next();
    // Uniform in [0, 1).
    double Uniform();
    // Uniform integer in [0, bound); bound > 0.
    std::uint32_t Below(std::uint32_t bound);
    bool Chance(double probability) { return Uniform() < probability; }
    // Standard normal (Box-Muller; the spare value is kept for the next call).
    double Normal();
    // Exponential with the given mean.
    double Exponential(double mean);

    // A seed for an independent stream, e.g. one per instrument.
    static std::uint64_t Derive(std::uint64_t seed, std::uint64_t stream);

private:
    std::uint64_t m_state[4];
    double m_spare = 0.0;
    bool m_hasSpare = false;
};
