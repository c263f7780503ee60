#pragma once
// What the benchmarks that keep their rounds' figures report of them.
#include <algorithm>
#include <cstddef>
#include <vector>

// The value below which the fraction `p` of the sorted values lie.
inline double Percentile(const std::vector<double>& sorted, double p)
{
    return sorted[std::min(sorted.size() - 1, static_cast<std::size_t>(p * static_cast<double>(sorted.size())))];
}
