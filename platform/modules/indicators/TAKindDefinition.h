#pragma once
#include "platform/modules/indicators/PtrDescription.h"

#include <cmath>
#include <cstddef>
#include <limits>
#include <vector>

// The price columns an indicator computes over.
struct TAInputs {
    std::vector<double> open, high, low, close, volume;
};

// What a kind's computation sees at one index: the inputs, its output lines
// and its own intermediate series (all the same length as the inputs), and
// its parameters. It writes index i of every line and intermediate series,
// reading indexes up to i of the inputs and intermediates written before it.
struct TACalc {
    const TAInputs& in;
    std::vector<std::vector<double>>& out;
    std::vector<std::vector<double>>& work;
    const std::vector<double>& params;

    // A parameter used as a period (at least 1).
    std::size_t N(std::size_t k) const
    {
        const double value = std::round(params[k]);
        return value < 1.0 ? 1u : static_cast<std::size_t>(value);
    }
    double P(std::size_t k) const { return params[k]; }
};

using TAComputeFn = void (*)(TACalc& calc, std::size_t i);

struct TAKindDefinition {
    PtrDescription description;
    std::size_t workSeries = 0;
    TAComputeFn compute = nullptr;
};

// The kinds of each gallery group, defined in their own source files.
std::vector<TAKindDefinition> AverageKinds();
std::vector<TAKindDefinition> StandardKinds();
std::vector<TAKindDefinition> OscillatorKinds();

// Shared pieces of the kind tables.
namespace TAShared {
inline constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

TAKindDefinition Kind(ETAPointers type, ETAPtrGroup group, const wchar_t* name, const wchar_t* shortName,
                      std::vector<PtrParameter> parameters, std::vector<std::wstring> lines, std::size_t workSeries,
                      TAComputeFn compute);
PtrParameter Period(const wchar_t* name, double defaultValue);
PtrParameter Factor(const wchar_t* name, double defaultValue, double minValue, double maxValue);
// The kind is drawn in its own pane (optionally with a fixed range and levels).
TAKindDefinition InPane(TAKindDefinition kind);
TAKindDefinition InRange(TAKindDefinition kind, double min, double max, std::vector<double> levels = {});
TAKindDefinition CloseOnly(TAKindDefinition kind);

// True range at i (high - low on the first bar).
double TrueRange(const TAInputs& in, std::size_t i);
// Accumulation/distribution step: close location value times volume.
double MoneyFlowVolume(const TAInputs& in, std::size_t i);
double TypicalPrice(const TAInputs& in, std::size_t i);
// 100 when the highest high (lowest low) of the last n+1 bars is the newest,
// falling by 100/n for each bar it lies back.
double AroonUp(const TAInputs& in, std::size_t i, std::size_t n);
double AroonDown(const TAInputs& in, std::size_t i, std::size_t n);
} // namespace TAShared
