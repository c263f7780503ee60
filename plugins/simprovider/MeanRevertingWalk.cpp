/*
 * Advances a random deviation by one exact step of any length, with a pull towards zero.
 */
#include "plugins/simprovider/MeanRevertingWalk.h"

#include <cmath>

namespace {

// Seconds of continuous trading in a day (09:00-16:50): daily volatilities
// are spread over this time.
constexpr double kSessionSeconds = 7.0 * 3600 + 50 * 60;

}   // namespace

MeanRevertingWalk::MeanRevertingWalk(double dailyVolatility, double maxDrift)
    : m_dailyVolatility(dailyVolatility), m_maxDrift(maxDrift)
{
}

void MeanRevertingWalk::Step(double seconds, double volatilityScale, SimRandom& random)
{
    // Without a drift range the value stays as it is; this also keeps the division below from
    // dividing by zero.
    if (m_maxDrift <= 0.0 || seconds <= 0.0)
        return;
    const double sigma = m_dailyVolatility * volatilityScale / std::sqrt(kSessionSeconds);
    // This pull makes the long-run standard deviation equal to m_maxDrift whatever sigma is, so a
    // larger scale brings only faster movement.
    const double kappa = sigma * sigma / (2.0 * m_maxDrift * m_maxDrift);
    const double decay = std::exp(-kappa * seconds);
    m_value = m_value * decay + m_maxDrift * std::sqrt(1.0 - decay * decay) * random.Normal();
}
