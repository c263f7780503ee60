#pragma once
#include <cstddef>
#include <vector>

// Window functions over a series at one index, the building blocks of the
// indicators. Each reads the series at indexes up to `i` only, so computing
// index i again after the last value changed gives what a computation over
// the whole history would. A window is usable when it lies inside the series
// and holds no NaN; otherwise the answer is NaN.
class SeriesMath {
public:
    using Series = std::vector<double>;

    static bool IsValue(double x);
    static bool IsWindowFull(const Series& s, std::size_t i, std::size_t n);
    static double At(const Series& s, std::size_t i, std::size_t back); // s[i - back] or NaN
    static double Change(const Series& s, std::size_t i, std::size_t n); // s[i] - s[i - n]

    static double Sum(const Series& s, std::size_t i, std::size_t n);
    static double Sma(const Series& s, std::size_t i, std::size_t n);
    static double Wma(const Series& s, std::size_t i, std::size_t n); // weights 1..n, newest heaviest
    static double StdDev(const Series& s, std::size_t i, std::size_t n, bool sample = false);
    static double MeanDeviation(const Series& s, std::size_t i, std::size_t n);
    static double Median(const Series& s, std::size_t i, std::size_t n);
    static double Highest(const Series& s, std::size_t i, std::size_t n);
    static double Lowest(const Series& s, std::size_t i, std::size_t n);
    // Bars back to the highest (lowest) value of the window; ties take the newest.
    static double BarsSinceHighest(const Series& s, std::size_t i, std::size_t n);
    static double BarsSinceLowest(const Series& s, std::size_t i, std::size_t n);
    // Least-squares line through the window (x = 0 .. n-1): its value at the
    // newest bar, its slope and the deviation of the points from it.
    static bool LinearRegression(const Series& s, std::size_t i, std::size_t n, double& end, double& slope,
                                 double& deviation);

    // Widens [min, max] by the defined values of s[from, to); `any` tells
    // whether min and max hold a value yet.
    static void ExtendRange(const Series& s, std::size_t from, std::size_t to, double& min, double& max, bool& any);

    // Exponential smoothing of `s` into `out`: out[i] = out[i-1] + alpha * (s[i] - out[i-1]),
    // seeded with the simple average of the first full window.
    static double Smooth(const Series& out, const Series& s, std::size_t i, std::size_t n, double alpha);
    static double Ema(const Series& out, const Series& s, std::size_t i, std::size_t n); // alpha 2/(n+1)
    static double Rma(const Series& out, const Series& s, std::size_t i, std::size_t n); // Wilder, alpha 1/n
};
