/*
 * Turns a 64-bit seed into a repeatable stream of raw words, which Next produces and the other
 * draws scale. The sequence depends on the order and number of calls, so an extra draw shifts all
 * later ones.
 */
#include "plugins/simprovider/SimRandom.h"

#include <cmath>
#include <numbers>

namespace {

std::uint64_t SplitMix(std::uint64_t& x)
{
    std::uint64_t z = (x += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

std::uint64_t Rotl(std::uint64_t x, int k)
{
    return (x << k) | (x >> (64 - k));
}

}   // namespace

// SplitMix advances this local copy of the seed, and its four outputs are distinct, so even seed 0
// cannot give the all-zero state, in which Next would return 0 forever.
SimRandom::SimRandom(std::uint64_t seed)
{
    for (auto& word : m_state)
        word = SplitMix(seed);
}

std::uint64_t SimRandom::Next()
{
    const std::uint64_t result = Rotl(m_state[1] * 5, 7) * 9;
    const std::uint64_t t = m_state[1] << 17;
    m_state[2] ^= m_state[0];
    m_state[3] ^= m_state[1];
    m_state[1] ^= m_state[2];
    m_state[0] ^= m_state[3];
    m_state[2] ^= t;
    m_state[3] = Rotl(m_state[3], 45);
    return result;
}

double SimRandom::Uniform()
{
    return static_cast<double>(Next() >> 11) * 0x1.0p-53;
}

std::uint32_t SimRandom::Below(std::uint32_t bound)
{
    // Scales a 32-bit value by multiplication instead of a remainder: with bound 6, a draw of
    // 0x80000000 gives 3.
    return static_cast<std::uint32_t>(((Next() >> 32) * bound) >> 32);
}

double SimRandom::Normal()
{
    if (m_hasSpare) {
        m_hasSpare = false;
        return m_spare;
    }
    // 1 - Uniform() lies in (0, 1], so the logarithm is finite.
    const double radius = std::sqrt(-2.0 * std::log(1.0 - Uniform()));
    const double angle = 2.0 * std::numbers::pi * Uniform();
    m_spare = radius * std::sin(angle);
    m_hasSpare = true;
    return radius * std::cos(angle);
}

double SimRandom::Exponential(double mean)
{
    return -mean * std::log(1.0 - Uniform());
}

// The multiplier is odd, so for one seed different streams start from different values.
std::uint64_t SimRandom::Derive(std::uint64_t seed, std::uint64_t stream)
{
    std::uint64_t x = seed ^ (stream * 0xD1B54A32D192ED03ull);
    SplitMix(x);
    return SplitMix(x);
}
