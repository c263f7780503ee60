// The moving averages ("Średnie"), drawn over the price.
#include "platform/modules/indicators/SeriesMath.h"
#include "platform/modules/indicators/TAKindDefinition.h"

#include <algorithm>
#include <cmath>

using namespace TAShared;
using M = SeriesMath;

namespace {

// Wraps an average that reads just the close and draws one line, which takes the short name as its
// label. An average that needs volume, high or low goes through Kind without CloseOnly instead.
TAKindDefinition Average(ETAPointers type, const wchar_t* name, const wchar_t* shortName,
                         std::vector<PtrParameter> parameters, std::size_t workSeries, TAComputeFn compute)
{
    return CloseOnly(Kind(type, TAGroupAverages, name, shortName, std::move(parameters), {shortName}, workSeries,
                          compute));
}

// Moves from its previous value towards the close by a share that grows with efficiency, the net
// change over n bars divided by the sum of the one-bar moves. With periods 2 and 30 the share runs
// from (2/31)^2, about 0.004, in a directionless market to (2/3)^2, about 0.444, in a straight
// move.
void Kama(TACalc& k, std::size_t i)
{
    const auto& c = k.in.close;
    const std::size_t n = k.N(0);
    auto& move = k.work[0];
    // Written before the early return below, because later bars sum the moves of the bars before
    // the seed too.
    move[i] = i > 0 ? std::fabs(c[i] - c[i - 1]) : kNaN;
    const double previous = M::At(k.out[0], i, 1);
    if (!M::IsValue(previous)) {
        // The seed is the close itself: with n = 10, bars 0 to 8 stay NaN and bar 9 takes its
        // close. Bar 10 then sums the moves of bars 1 to 10, which leaves out the NaN of bar 0.
        k.out[0][i] = i + 1 >= n ? c[i] : kNaN;
        return;
    }
    const double volatility = M::Sum(move, i, n);
    // A flat window has no moves to divide by; efficiency 0 then selects the slow constant.
    const double efficiency = volatility > 0.0 ? std::fabs(M::Change(c, i, n)) / volatility : 0.0;
    const double fast = 2.0 / (k.P(1) + 1.0);
    const double slow = 2.0 / (k.P(2) + 1.0);
    const double constant = std::pow(efficiency * (fast - slow) + slow, 2.0);
    k.out[0][i] = previous + constant * (c[i] - previous);
}

void T3(TACalc& k, std::size_t i)
{
    const std::size_t n = k.N(0);
    const double a = k.P(1);
    const std::vector<double>* source = &k.in.close;
    for (std::size_t level = 0; level < 6; ++level) {
        // The levels run upwards because each one reads the value that the level below has just
        // stored for bar i.
        k.work[level][i] = M::Ema(k.work[level], *source, i, n);
        source = &k.work[level];
    }
    const double c1 = -a * a * a;
    const double c2 = 3 * a * a + 3 * a * a * a;
    const double c3 = -6 * a * a - 3 * a - 3 * a * a * a;
    const double c4 = 1 + 3 * a + a * a * a + 3 * a * a;
    k.out[0][i] = c1 * k.work[5][i] + c2 * k.work[4][i] + c3 * k.work[3][i] + c4 * k.work[2][i];
}

// Divides the step by n and by the fourth power of close / previous, so the average follows falls
// faster than rises. With n = 14 and previous 100, a close of 110 adds about 0.49, while a close
// of 90 takes off about 1.09.
void McGinley(TACalc& k, std::size_t i)
{
    const auto& c = k.in.close;
    const std::size_t n = k.N(0);
    const double previous = M::At(k.out[0], i, 1);
    // A previous value of zero can't be divided by, so the average starts again from the simple
    // one, as it does on the first bars.
    if (M::IsValue(previous) && previous != 0.0)
        k.out[0][i] = previous + (c[i] - previous) / (static_cast<double>(n) * std::pow(c[i] / previous, 4.0));
    else
        k.out[0][i] = M::Sma(c, i, n);
}

void Alma(TACalc& k, std::size_t i)
{
    const auto& c = k.in.close;
    const std::size_t n = k.N(0);
    // Before the window is full, i + 1 - n would wrap round below zero in the unsigned index of
    // the loop.
    if (!M::IsWindowFull(c, i, n))
        return;
    // The centre of the bell curve, counted from the oldest bar of the window. With n = 9, offset
    // 0.85 and sigma 6, m is 6.8 and s is 1.5, so the bars just before the newest weigh most.
    const double m = k.P(1) * static_cast<double>(n - 1);
    const double s = static_cast<double>(n) / k.P(2);
    double sum = 0.0;
    double norm = 0.0;
    for (std::size_t j = 0; j < n; ++j) {
        const double d = static_cast<double>(j) - m;
        const double w = std::exp(-d * d / (2.0 * s * s));
        sum += w * c[i + 1 - n + j];
        norm += w;
    }
    // Dividing by the sum of the weights keeps a constant price unchanged.
    k.out[0][i] = sum / norm;
}

// An EMA whose step is scaled by the size of the momentum over m bars. With n = 14 the full step
// is 2/15; rises of 3 and falls of 1 give a cmo of 0.5 and halve it to 1/15.
void Vidya(TACalc& k, std::size_t i)
{
    const auto& c = k.in.close;
    const std::size_t n = k.N(0);
    const std::size_t m = k.N(1);
    const double change = M::Change(c, i, 1);
    k.work[0][i] = M::IsValue(change) ? std::max(change, 0.0) : kNaN;
    k.work[1][i] = M::IsValue(change) ? std::max(-change, 0.0) : kNaN;
    const double up = M::Sum(k.work[0], i, m);
    const double down = M::Sum(k.work[1], i, m);
    // A flat window gives 0, which makes the average stand still. A NaN sum fails the first test
    // too, so the second check is what keeps it NaN instead of 0.
    const double cmo = up + down > 0.0 ? (up - down) / (up + down) : (M::IsValue(up + down) ? 0.0 : kNaN);
    const double previous = M::At(k.out[0], i, 1);
    if (M::IsValue(previous))
        k.out[0][i] = previous + 2.0 / (static_cast<double>(n) + 1.0) * std::fabs(cmo) * (c[i] - previous);
    else if (M::IsValue(cmo))
        k.out[0][i] = M::Sma(c, i, n);
}

} // namespace

// Each definition states how many work series its function uses, so writing work[w] needs a count
// of at least w + 1. N and P count in the order of the parameter list, and outputs in the order of
// the line names, so reordering a list means changing its function too.
std::vector<TAKindDefinition> AverageKinds()
{
    std::vector<TAKindDefinition> kinds = {
        Average(TA_SMA, L"Średnia krocząca prosta", L"SMA", {Period(L"Okres", 20)}, 0,
                [](TACalc& k, std::size_t i) { k.out[0][i] = M::Sma(k.in.close, i, k.N(0)); }),
        Average(TA_EMA, L"Średnia krocząca wykładnicza", L"EMA", {Period(L"Okres", 20)}, 0,
                [](TACalc& k, std::size_t i) { k.out[0][i] = M::Ema(k.out[0], k.in.close, i, k.N(0)); }),
        Average(TA_WMA, L"Średnia krocząca ważona", L"WMA", {Period(L"Okres", 20)}, 0,
                [](TACalc& k, std::size_t i) { k.out[0][i] = M::Wma(k.in.close, i, k.N(0)); }),
        Average(TA_SMMA, L"Średnia krocząca wygładzona", L"SMMA", {Period(L"Okres", 14)}, 0,
                [](TACalc& k, std::size_t i) { k.out[0][i] = M::Rma(k.out[0], k.in.close, i, k.N(0)); }),
        Average(TA_DEMA, L"Średnia podwójnie wykładnicza", L"DEMA", {Period(L"Okres", 20)}, 2,
                [](TACalc& k, std::size_t i) {
                    k.work[0][i] = M::Ema(k.work[0], k.in.close, i, k.N(0));
                    k.work[1][i] = M::Ema(k.work[1], k.work[0], i, k.N(0));
                    // On a steady rise the EMA settles a distance d behind the price and the
                    // second EMA 2d behind, so the doubling cancels the lag: 2d - 2d = 0.
                    k.out[0][i] = 2.0 * k.work[0][i] - k.work[1][i];
                }),
        Average(TA_TEMA, L"Średnia potrójnie wykładnicza", L"TEMA", {Period(L"Okres", 20)}, 3,
                [](TACalc& k, std::size_t i) {
                    k.work[0][i] = M::Ema(k.work[0], k.in.close, i, k.N(0));
                    k.work[1][i] = M::Ema(k.work[1], k.work[0], i, k.N(0));
                    k.work[2][i] = M::Ema(k.work[2], k.work[1], i, k.N(0));
                    // The same cancelling with three levels: lags of d, 2d and 3d give 3d - 6d +
                    // 3d = 0.
                    k.out[0][i] = 3.0 * k.work[0][i] - 3.0 * k.work[1][i] + k.work[2][i];
                }),
        // Two simple averages in a row spanning the period together.
        Average(TA_TRIMA, L"Średnia trójkątna", L"TRIMA", {Period(L"Okres", 20)}, 1,
                [](TACalc& k, std::size_t i) {
                    const std::size_t n = k.N(0);
                    // With n = 20 the windows are 11 and 10, with n = 5 they are 3 and 3; two
                    // chained windows reach back over their sum less one bar, which is n both
                    // times.
                    k.work[0][i] = M::Sma(k.in.close, i, n / 2 + 1);
                    k.out[0][i] = M::Sma(k.work[0], i, (n + 1) / 2);
                }),
        Average(TA_HMA, L"Średnia Hulla", L"HMA", {Period(L"Okres", 16)}, 3,
                [](TACalc& k, std::size_t i) {
                    const std::size_t n = k.N(0);
                    // The lower limit of 1 matters for n = 1, where n / 2 would ask for an empty
                    // window.
                    k.work[0][i] = M::Wma(k.in.close, i, std::max<std::size_t>(1, n / 2));
                    k.work[1][i] = M::Wma(k.in.close, i, n);
                    k.work[2][i] = 2.0 * k.work[0][i] - k.work[1][i];
                    // The root is cut down, not rounded: n = 16 and n = 20 both smooth over 4
                    // bars.
                    const auto root = static_cast<std::size_t>(std::sqrt(static_cast<double>(n)));
                    k.out[0][i] = M::Wma(k.work[2], i, std::max<std::size_t>(1, root));
                }),
        Average(TA_KAMA, L"Średnia adaptacyjna Kaufmana", L"KAMA",
                {Period(L"Okres", 10), Period(L"Szybka", 2), Period(L"Wolna", 30)}, 1, Kama),
        Average(TA_ZLEMA, L"Średnia wykładnicza bez opóźnienia", L"ZLEMA", {Period(L"Okres", 20)}, 1,
                [](TACalc& k, std::size_t i) {
                    const auto& c = k.in.close;
                    // Adds the change over the lag to the close before smoothing; n = 20 looks
                    // back (20 - 1) / 2 = 9 bars. The period must be at least 1, as the
                    // subtraction is unsigned.
                    k.work[0][i] = c[i] + M::Change(c, i, (k.N(0) - 1) / 2);
                    k.out[0][i] = M::Ema(k.out[0], k.work[0], i, k.N(0));
                }),
        Average(TA_LSMA, L"Średnia regresji liniowej", L"LSMA", {Period(L"Okres", 25)}, 0,
                [](TACalc& k, std::size_t i) {
                    // Starting from NaN leaves a gap where the regression sets no end point.
                    double end = kNaN, slope = 0.0, deviation = 0.0;
                    M::LinearRegression(k.in.close, i, std::max<std::size_t>(2, k.N(0)), end, slope, deviation);
                    k.out[0][i] = end;
                }),
        Average(TA_T3, L"Średnia T3 Tillsona", L"T3", {Period(L"Okres", 5), Factor(L"Współczynnik", 0.7, 0.0, 1.0)},
                6, T3),
        Average(TA_MCGINLEY, L"Średnia dynamiczna McGinleya", L"MCGINLEY", {Period(L"Okres", 14)}, 0, McGinley),
        Average(TA_ALMA, L"Średnia Arnauda Legoux", L"ALMA",
                {Period(L"Okres", 9), Factor(L"Przesunięcie", 0.85, 0.0, 1.0), Factor(L"Sigma", 6.0, 0.1, 100.0)}, 0,
                Alma),
        Average(TA_VIDYA, L"Średnia VIDYA", L"VIDYA", {Period(L"Okres", 14), Period(L"Okres CMO", 9)}, 2, Vidya),
        Average(TA_MEDIAN, L"Mediana krocząca", L"MEDIAN", {Period(L"Okres", 20)}, 0,
                [](TACalc& k, std::size_t i) { k.out[0][i] = M::Median(k.in.close, i, k.N(0)); }),
        Average(TA_GMA, L"Średnia geometryczna", L"GMA", {Period(L"Okres", 20)}, 1,
                [](TACalc& k, std::size_t i) {
                    const double c = k.in.close[i];
                    // The mean of logarithms gives the geometric mean without a product that could
                    // overflow: 2 and 8 come out as 4. A close of zero or less has no logarithm
                    // and becomes NaN.
                    k.work[0][i] = c > 0.0 ? std::log(c) : kNaN;
                    k.out[0][i] = std::exp(M::Sma(k.work[0], i, k.N(0)));
                }),
    };
    // Volume and the whole bar are read by these.
    kinds.push_back(Kind(TA_VWMA, TAGroupAverages, L"Średnia ważona wolumenem", L"VWMA", {Period(L"Okres", 20)},
                         {L"VWMA"}, 1, [](TACalc& k, std::size_t i) {
                             k.work[0][i] = k.in.close[i] * k.in.volume[i];
                             const double volume = M::Sum(k.in.volume, i, k.N(0));
                             // Closes 10 and 20 with volumes 1 and 3 give 70 / 4 = 17.5. A window
                             // without volume, or with a NaN sum, fails the test and leaves a gap.
                             k.out[0][i] = volume > 0.0 ? M::Sum(k.work[0], i, k.N(0)) / volume : kNaN;
                         }));
    kinds.push_back(CloseOnly(Kind(TA_TWO_MA, TAGroupAverages, L"Dwie średnie", L"TWOMA",
                                   {Period(L"Szybka", 10), Period(L"Wolna", 30)}, {L"Szybka", L"Wolna"}, 0,
                                   [](TACalc& k, std::size_t i) {
                                       k.out[0][i] = M::Sma(k.in.close, i, k.N(0));
                                       k.out[1][i] = M::Sma(k.in.close, i, k.N(1));
                                   })));
    kinds.push_back(Kind(TA_TYPICAL_MA, TAGroupAverages, L"Średnia ceny typowej", L"TPMA", {Period(L"Okres", 20)},
                         {L"TPMA"}, 1, [](TACalc& k, std::size_t i) {
                             // Kept in a work series because the average needs the typical prices
                             // of earlier bars as well.
                             k.work[0][i] = TypicalPrice(k.in, i);
                             k.out[0][i] = M::Sma(k.work[0], i, k.N(0));
                         }));
    return kinds;
}
