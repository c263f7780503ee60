/*
 * Computes statistics for one index at a time, using NaN for an undefined result. IsWindowFull
 * guards the window functions, which then walk s[i + 1 - n] to s[i]; StdDev, MeanDeviation and
 * LinearRegression take their mean from Sma. Smooth, behind Ema and Rma, is recursive: it reads
 * the previous result from the caller's own output series, so callers must go through the indexes
 * in ascending order and store each result before asking for the next.
 */
#include "platform/modules/indicators/SeriesMath.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
}

bool SeriesMath::IsValue(double x)
{
    // Infinity is refused as well as NaN, so an overflowed value breaks a window just as a gap
    // does.
    return std::isfinite(x);
}

bool SeriesMath::IsWindowFull(const Series& s, std::size_t i, std::size_t n)
{
    // Testing i + 1 < n keeps the unsigned i + 1 - n below from wrapping: with n = 5, index 3 is
    // refused and index 4 gives the window 0 to 4.
    if (n == 0 || i >= s.size() || i + 1 < n)
        return false;
    for (std::size_t j = i + 1 - n; j <= i; ++j)
        if (!IsValue(s[j]))
            return false;
    return true;
}

double SeriesMath::At(const Series& s, std::size_t i, std::size_t back)
{
    return back <= i && i < s.size() ? s[i - back] : kNaN;
}

double SeriesMath::Change(const Series& s, std::size_t i, std::size_t n)
{
    // Only the older value is bounds-checked, so i must lie inside the series.
    return s[i] - At(s, i, n);
}

double SeriesMath::Sum(const Series& s, std::size_t i, std::size_t n)
{
    if (!IsWindowFull(s, i, n))
        return kNaN;
    double sum = 0.0;
    for (std::size_t j = i + 1 - n; j <= i; ++j)
        sum += s[j];
    return sum;
}

double SeriesMath::Sma(const Series& s, std::size_t i, std::size_t n)
{
    return Sum(s, i, n) / static_cast<double>(n);
}

double SeriesMath::Wma(const Series& s, std::size_t i, std::size_t n)
{
    if (!IsWindowFull(s, i, n))
        return kNaN;
    double sum = 0.0;
    for (std::size_t k = 0; k < n; ++k)
        sum += s[i + 1 - n + k] * static_cast<double>(k + 1);
    // The divisor is the sum of the weights 1 to n: values 1, 2, 3 give (1 + 4 + 9) / 6 = 2.33.
    return sum / (static_cast<double>(n) * static_cast<double>(n + 1) / 2.0);
}

double SeriesMath::StdDev(const Series& s, std::size_t i, std::size_t n, bool sample)
{
    // A sample deviation divides by n - 1, which would be zero for a single value.
    if (sample && n < 2)
        return kNaN;
    const double mean = Sma(s, i, n);
    if (!IsValue(mean))
        return kNaN;
    double squares = 0.0;
    for (std::size_t j = i + 1 - n; j <= i; ++j)
        squares += (s[j] - mean) * (s[j] - mean);
    return std::sqrt(squares / static_cast<double>(sample ? n - 1 : n));
}

double SeriesMath::MeanDeviation(const Series& s, std::size_t i, std::size_t n)
{
    const double mean = Sma(s, i, n);
    if (!IsValue(mean))
        return kNaN;
    double sum = 0.0;
    for (std::size_t j = i + 1 - n; j <= i; ++j)
        sum += std::fabs(s[j] - mean);
    return sum / static_cast<double>(n);
}

double SeriesMath::Median(const Series& s, std::size_t i, std::size_t n)
{
    if (!IsWindowFull(s, i, n))
        return kNaN;
    std::vector<double> window(s.begin() + static_cast<std::ptrdiff_t>(i + 1 - n),
                               s.begin() + static_cast<std::ptrdiff_t>(i + 1));
    std::sort(window.begin(), window.end());
    // An even window averages its two middle values: 1, 2, 3, 10 gives 2.5.
    return n % 2 ? window[n / 2] : (window[n / 2 - 1] + window[n / 2]) / 2.0;
}

double SeriesMath::Highest(const Series& s, std::size_t i, std::size_t n)
{
    if (!IsWindowFull(s, i, n))
        return kNaN;
    return *std::max_element(s.begin() + static_cast<std::ptrdiff_t>(i + 1 - n),
                             s.begin() + static_cast<std::ptrdiff_t>(i + 1));
}

double SeriesMath::Lowest(const Series& s, std::size_t i, std::size_t n)
{
    if (!IsWindowFull(s, i, n))
        return kNaN;
    return *std::min_element(s.begin() + static_cast<std::ptrdiff_t>(i + 1 - n),
                             s.begin() + static_cast<std::ptrdiff_t>(i + 1));
}

double SeriesMath::BarsSinceHighest(const Series& s, std::size_t i, std::size_t n)
{
    if (!IsWindowFull(s, i, n))
        return kNaN;
    // The first pass finds the oldest of equal highs, the second moves on to the newest. For 5, 7,
    // 7, 6 best goes from 3 to 1 to 2, so the answer is 1.
    std::size_t best = i;
    for (std::size_t j = i + 1 - n; j < i; ++j)
        if (s[j] > s[best])
            best = j;
    for (std::size_t j = best + 1; j <= i; ++j) // newest of equal highs
        if (s[j] == s[best])
            best = j;
    return static_cast<double>(i - best);
}

double SeriesMath::BarsSinceLowest(const Series& s, std::size_t i, std::size_t n)
{
    if (!IsWindowFull(s, i, n))
        return kNaN;
    std::size_t best = i;
    for (std::size_t j = i + 1 - n; j < i; ++j)
        if (s[j] < s[best])
            best = j;
    for (std::size_t j = best + 1; j <= i; ++j)
        if (s[j] == s[best])
            best = j;
    return static_cast<double>(i - best);
}

bool SeriesMath::LinearRegression(const Series& s, std::size_t i, std::size_t n, double& end, double& slope,
                                  double& deviation)
{
    // One point would leave sxx at zero. On false the three outputs are left untouched, so the
    // caller's initial values stand.
    if (n < 2 || !IsWindowFull(s, i, n))
        return false;
    const double count = static_cast<double>(n);
    const double meanX = (count - 1.0) / 2.0;
    const double meanY = Sma(s, i, n);
    double sxy = 0.0;
    double sxx = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double dx = static_cast<double>(k) - meanX;
        sxy += dx * (s[i + 1 - n + k] - meanY);
        sxx += dx * dx;
    }
    slope = sxy / sxx;
    const double intercept = meanY - slope * meanX;
    end = intercept + slope * (count - 1.0);
    double squares = 0.0;
    for (std::size_t k = 0; k < n; ++k) {
        const double residual = s[i + 1 - n + k] - (intercept + slope * static_cast<double>(k));
        squares += residual * residual;
    }
    // Divides by n, without a correction for the two fitted coefficients.
    deviation = std::sqrt(squares / count);
    return true;
}

void SeriesMath::ExtendRange(const Series& s, std::size_t from, std::size_t to, double& min, double& max, bool& any)
{
    to = std::min(to, s.size());
    for (std::size_t i = from; i < to; ++i) {
        if (!IsValue(s[i]))
            continue;
        // Until any is set, min and max are overwritten, so their initial contents do not matter.
        min = any ? std::min(min, s[i]) : s[i];
        max = any ? std::max(max, s[i]) : s[i];
        any = true;
    }
}

double SeriesMath::Smooth(const Series& out, const Series& s, std::size_t i, std::size_t n, double alpha)
{
    if (!IsValue(s[i]))
        return kNaN;
    const double previous = At(out, i, 1);
    // An undefined input yields NaN, which also breaks the chain: the average then restarts from
    // Sma once a full window of defined values is available again.
    if (IsValue(previous))
        return previous + alpha * (s[i] - previous);
    return Sma(s, i, n);
}

double SeriesMath::Ema(const Series& out, const Series& s, std::size_t i, std::size_t n)
{
    return Smooth(out, s, i, n, 2.0 / (static_cast<double>(n) + 1.0));
}

double SeriesMath::Rma(const Series& out, const Series& s, std::size_t i, std::size_t n)
{
    return Smooth(out, s, i, n, 1.0 / static_cast<double>(n));
}
