// The standard indicators ("Standardowe"): bands and channels over the price,
// trend, volatility and volume in their own panes.
#include "platform/modules/indicators/SeriesMath.h"
#include "platform/modules/indicators/TAKindDefinition.h"

#include <algorithm>
#include <cmath>

using namespace TAShared;
using M = SeriesMath;

namespace {

// Middle line in out[0], bands at middle +- width in out[1] and out[2].
void Bands(TACalc& k, std::size_t i, double middle, double width)
{
    // An undefined width blanks only the two bands; the middle line is still written when it is
    // known.
    k.out[0][i] = middle;
    k.out[1][i] = middle + width;
    k.out[2][i] = middle - width;
}

// Wilder's average true range of period n into work[atr], true range in work[tr].
double Atr(TACalc& k, std::size_t i, std::size_t n, std::size_t tr, std::size_t atr)
{
    // The true range must be stored first, because Rma reads it both as the new value and as part
    // of its seed window. The average continues from its own previous entry, so tr and atr must be
    // different slots and the call is needed on every bar.
    k.work[tr][i] = TrueRange(k.in, i);
    k.work[atr][i] = M::Rma(k.work[atr], k.work[tr], i, n);
    return k.work[atr][i];
}

// A running total starting at `start` on the first bar.
void Cumulate(TACalc& k, std::size_t i, double start, double step)
{
    // Adding to the previous bar's total, not to the current entry, lets the newest bar be
    // recomputed without counting its step twice. A NaN step makes all later totals NaN.
    const double previous = M::At(k.out[0], i, 1);
    k.out[0][i] = i == 0 ? start : previous + step;
}

// Trails a stop behind the price and flips sides when the price crosses it. The stop is in out[0];
// work[0] holds the direction (1 or -1), work[1] the extreme price of the current run and work[2]
// the acceleration factor. Each bar starts from the entries of the bar before it.
void ParabolicSar(TACalc& k, std::size_t i)
{
    const auto& h = k.in.high;
    const auto& l = k.in.low;
    auto& direction = k.work[0];
    auto& extreme = k.work[1];
    auto& factor = k.work[2];
    const double step = k.P(0);
    const double limit = k.P(1);
    if (i == 0)
        return;
    if (i == 1) {
        // The first two bars choose the side, an unchanged close counting as up. A rising run
        // takes the higher high as its extreme and the lower low as its stop.
        const bool up = k.in.close[1] >= k.in.close[0];
        direction[1] = up ? 1.0 : -1.0;
        extreme[1] = up ? std::max(h[0], h[1]) : std::min(l[0], l[1]);
        factor[1] = step;
        k.out[0][1] = up ? std::min(l[0], l[1]) : std::max(h[0], h[1]);
        return;
    }
    // The stop covers a fraction of its distance to the extreme: stop 100, extreme 110 and factor
    // 0.02 give 100.2.
    double sar = k.out[0][i - 1] + factor[i - 1] * (extreme[i - 1] - k.out[0][i - 1]);
    double ep = extreme[i - 1];
    double af = factor[i - 1];
    double dir = direction[i - 1];
    if (dir > 0) {
        // A rising stop may not stand above the lows of the two preceding bars. The clamp comes
        // before the crossing test, so the current low is compared with the final stop.
        sar = std::min({sar, l[i - 1], l[i - 2]});
        if (l[i] < sar) {
            // On a flip the stop jumps to the extreme of the finished run. It must take ep before
            // ep is replaced by this bar's low.
            dir = -1.0, sar = ep, ep = l[i], af = step;
        } else if (h[i] > ep) {
            // The factor grows only on a new extreme: with step 0.02 and limit 0.2 it goes 0.02,
            // 0.04 and so on, and stays at 0.2.
            ep = h[i], af = std::min(af + step, limit);
        }
    } else {
        // The falling case mirrors the rising one, holding the stop at or above the two preceding
        // highs.
        sar = std::max({sar, h[i - 1], h[i - 2]});
        if (h[i] > sar) {
            dir = 1.0, sar = ep, ep = h[i], af = step;
        } else if (l[i] < ep) {
            ep = l[i], af = std::min(af + step, limit);
        }
    }
    // Only entries at i are written, so the newest bar can be computed again from the same
    // starting state when its prices change.
    direction[i] = dir;
    extreme[i] = ep;
    factor[i] = af;
    k.out[0][i] = sar;
}

// Each line is the midpoint between the highest high and lowest low of a window, or an average of
// two such midpoints. The second parameter serves both as a window length and as the forward shift
// of the cloud.
void Ichimoku(TACalc& k, std::size_t i)
{
    const auto& h = k.in.high;
    const auto& l = k.in.low;
    auto midpoint = [&](std::size_t at, std::size_t n) { return (M::Highest(h, at, n) + M::Lowest(l, at, n)) / 2.0; };
    const std::size_t shift = k.N(1);
    k.out[0][i] = midpoint(i, k.N(0));
    k.out[1][i] = midpoint(i, shift);
    // The cloud is drawn `shift` bars ahead of where it is computed.
    if (i >= shift) {
        // Reads the first two lines as stored `shift` bars ago, so earlier bars must already be
        // computed. With 9, 26 and 52 this line can start at bar 25 + 26 = 51 and the next one at
        // bar 51 + 26 = 77.
        k.out[2][i] = (k.out[0][i - shift] + k.out[1][i - shift]) / 2.0;
        k.out[3][i] = midpoint(i - shift, k.N(2));
    }
}

// Places a band on each side of the bar's midpoint at a multiple of the average true range, lets
// each band only tighten until the close breaks it, and shows the one on the side of the current
// direction. The bands are kept in work[2] and work[3], the direction in work[4].
void SuperTrend(TACalc& k, std::size_t i)
{
    // Runs before the early return below, because the average needs its true range stored on the
    // warm-up bars too.
    const double atr = Atr(k, i, k.N(0), 0, 1);
    auto& upper = k.work[2];
    auto& lower = k.work[3];
    auto& direction = k.work[4];
    const double middle = (k.in.high[i] + k.in.low[i]) / 2.0;
    const double basicUpper = middle + k.P(1) * atr;
    const double basicLower = middle - k.P(1) * atr;
    if (!M::IsValue(atr))
        return;
    const double previousUpper = M::At(upper, i, 1);
    // Without a previous band there is nothing to tighten, so the run starts from the basic bands
    // and in the rising direction, whatever the price is doing.
    if (!M::IsValue(previousUpper)) {
        upper[i] = basicUpper, lower[i] = basicLower, direction[i] = 1.0;
    } else {
        const double previousClose = k.in.close[i - 1];
        const double previousLower = lower[i - 1];
        // The upper band moves down freely but up only after the previous close went above it.
        // With a previous band of 110 and a basic one of 112, a previous close of 108 keeps 110,
        // while 111 lets it move to 112. The lower band mirrors this.
        upper[i] = basicUpper < previousUpper || previousClose > previousUpper ? basicUpper : previousUpper;
        lower[i] = basicLower > previousLower || previousClose < previousLower ? basicLower : previousLower;
        // The close is tested against this bar's band, so the bands must be updated first. A close
        // exactly on the band keeps the direction.
        if (direction[i - 1] > 0)
            direction[i] = k.in.close[i] < lower[i] ? -1.0 : 1.0;
        else
            direction[i] = k.in.close[i] > upper[i] ? 1.0 : -1.0;
    }
    k.out[0][i] = direction[i] > 0 ? lower[i] : upper[i];
}

// Splits each bar's movement into an upward and a downward part, smooths both and the true range
// with the same period, and expresses the parts as percentages of the range. The relative
// difference of those two lines, smoothed once more, becomes out[0].
void Adx(TACalc& k, std::size_t i)
{
    const auto& h = k.in.high;
    const auto& l = k.in.low;
    const std::size_t n = k.N(0);
    auto& plusMove = k.work[1];
    auto& minusMove = k.work[2];
    if (i > 0) {
        // Only the larger move counts, and only if positive: up 3 and down 1 store 3 and 0. Equal
        // moves, or a bar inside the previous one, store zero for both.
        const double up = h[i] - h[i - 1];
        const double down = l[i - 1] - l[i];
        plusMove[i] = up > down && up > 0.0 ? up : 0.0;
        minusMove[i] = down > up && down > 0.0 ? down : 0.0;
    }
    // Slots 0 and 3 are passed because 1 and 2 already hold the moves.
    const double range = Atr(k, i, n, 0, 3);
    k.work[4][i] = M::Rma(k.work[4], plusMove, i, n);
    k.work[5][i] = M::Rma(k.work[5], minusMove, i, n);
    // Without a positive range the line is 0 once the smoothed move is defined, which avoids
    // dividing by zero and keeps a flat market from putting a gap into the later smoothing.
    const double plus = range > 0.0 ? 100.0 * k.work[4][i] / range : (M::IsValue(k.work[4][i]) ? 0.0 : kNaN);
    const double minus = range > 0.0 ? 100.0 * k.work[5][i] / range : (M::IsValue(k.work[5][i]) ? 0.0 : kNaN);
    k.out[1][i] = plus;
    k.out[2][i] = minus;
    // Lines at 30 and 10 give 100 * 20 / 40 = 50. Two zero lines count as no trend, not as
    // undefined.
    k.work[6][i] = plus + minus > 0.0 ? 100.0 * std::fabs(plus - minus) / (plus + minus)
                                      : (M::IsValue(plus + minus) ? 0.0 : kNaN);
    // This smoothing needs its own full window of defined inputs, so the ADX line starts n - 1
    // bars after the other two: 13 bars at the default period of 14.
    k.out[0][i] = M::Rma(k.out[0], k.work[6], i, n);
}

// Volume index: moves with the close's relative change on bars whose volume
// rose (positive index) or fell (negative index).
void VolumeIndex(TACalc& k, std::size_t i, bool onRise)
{
    // The starting level only sets the scale, since later bars multiply it.
    if (i == 0) {
        k.out[0][0] = 1000.0;
        return;
    }
    const double previous = k.out[0][i - 1];
    const double v = k.in.volume[i];
    const double pv = k.in.volume[i - 1];
    // Equal volumes satisfy neither test, so both indexes carry their value over.
    const bool counts = onRise ? v > pv : v < pv;
    const double change = k.in.close[i - 1] != 0.0 ? (k.in.close[i] - k.in.close[i - 1]) / k.in.close[i - 1] : 0.0;
    // A qualifying bar on which the close goes from 50 to 51 lifts 1000 to 1020.
    k.out[0][i] = counts ? previous * (1.0 + change) : previous;
}

} // namespace

// Builds the table of standard kinds. The position of a parameter in its list is the index the
// calculation passes to k.N or k.P, so reordering a list means changing the calculation too. The
// lambdas capture nothing; whatever they carry from bar to bar lives in k.out and k.work.
std::vector<TAKindDefinition> StandardKinds()
{
    // The number after the line names equals the count of work slots the calculation uses, such as
    // 5 for SuperTrend with work[0] to work[4]; keep the two in step. CloseOnly belongs only on
    // calculations that read no price or volume series except k.in.close.
    return {
        CloseOnly(Kind(TA_BOLLINGER, TAGroupStandard, L"Wstęgi Bollingera", L"BOLL", {Period(L"Okres", 20), Factor(L"Odchylenia", 2, 0.1, 10)},
                 {L"Środkowa", L"Górna", L"Dolna"}, 0,
                 [](TACalc& k, std::size_t i) {
                     // Uses the population deviation: closes 10 and 12 with period 2 and factor 2
                     // give a middle of 11 and bands at 13 and 9.
                     Bands(k, i, M::Sma(k.in.close, i, k.N(0)), k.P(1) * M::StdDev(k.in.close, i, k.N(0)));
                 })),
        Kind(TA_KELTNER, TAGroupStandard, L"Kanał Keltnera", L"KELTNER",
                 {Period(L"Okres", 20), Period(L"Okres ATR", 10), Factor(L"Mnożnik", 2, 0.1, 10)},
                 {L"Środkowa", L"Górna", L"Dolna"}, 2,
                 [](TACalc& k, std::size_t i) {
                     const double atr = Atr(k, i, k.N(1), 0, 1);
                     // The middle line is also the memory of its own average, as Ema reads the
                     // previous entry of out[0].
                     Bands(k, i, M::Ema(k.out[0], k.in.close, i, k.N(0)), k.P(2) * atr);
                 }),
        Kind(TA_DONCHIAN, TAGroupStandard, L"Kanał Donchiana", L"DONCHIAN", {Period(L"Okres", 20)},
                 {L"Środkowa", L"Górna", L"Dolna"}, 0,
                 [](TACalc& k, std::size_t i) {
                     const double high = M::Highest(k.in.high, i, k.N(0));
                     const double low = M::Lowest(k.in.low, i, k.N(0));
                     // Passing half the range as the width puts the bands exactly on the extremes:
                     // 110 and 100 give 105 plus and minus 5.
                     Bands(k, i, (high + low) / 2.0, (high - low) / 2.0);
                 }),
        CloseOnly(Kind(TA_ENVELOPE, TAGroupStandard, L"Koperta", L"ENVELOPE", {Period(L"Okres", 20), Factor(L"Procent", 2.5, 0.01, 100)},
                 {L"Środkowa", L"Górna", L"Dolna"}, 0,
                 [](TACalc& k, std::size_t i) {
                     const double middle = M::Sma(k.in.close, i, k.N(0));
                     // With 2.5 percent, a middle of 200 gets bands at 205 and 195.
                     Bands(k, i, middle, middle * k.P(1) / 100.0);
                 })),
        Kind(TA_SAR, TAGroupStandard, L"Parabolic SAR", L"SAR", {Factor(L"Krok", 0.02, 0.001, 1), Factor(L"Maksimum", 0.2, 0.001, 1)},
                 {L"SAR"}, 3, ParabolicSar),
        Kind(TA_ICHIMOKU, TAGroupStandard, L"Ichimoku", L"ICHIMOKU",
                 {Period(L"Tenkan", 9), Period(L"Kijun", 26), Period(L"Senkou", 52)},
                 {L"Tenkan-sen", L"Kijun-sen", L"Senkou Span A", L"Senkou Span B"}, 0, Ichimoku),
        Kind(TA_SUPERTREND, TAGroupStandard, L"SuperTrend", L"SUPERTREND", {Period(L"Okres ATR", 10), Factor(L"Mnożnik", 3, 0.1, 20)},
                 {L"SuperTrend"}, 5, SuperTrend),
        CloseOnly(Kind(TA_LINREG_CHANNEL, TAGroupStandard, L"Kanał regresji liniowej", L"LRC",
                           {Period(L"Okres", 20), Factor(L"Odchylenia", 2, 0.1, 10)},
                           {L"Środkowa", L"Górna", L"Dolna"}, 0,
                           [](TACalc& k, std::size_t i) {
                               // These NaN values are what gets drawn while the regression returns
                               // false, because it then leaves its outputs alone.
                               double end = kNaN, slope = 0.0, deviation = kNaN;
                               // A line needs two points, so a period of 1 is computed as 2.
                               M::LinearRegression(k.in.close, i, std::max<std::size_t>(2, k.N(0)), end, slope,
                                                   deviation);
                               // Each bar stores only the end point of its own fitted line, so the
                               // plotted middle is a curve of end points, not one straight line.
                               Bands(k, i, end, k.P(1) * deviation);
                           })),
        Kind(TA_TYPICAL_PRICE, TAGroupStandard, L"Cena typowa", L"TYPICAL", {}, {L"Cena typowa"}, 0,
                 [](TACalc& k, std::size_t i) { k.out[0][i] = TypicalPrice(k.in, i); }),
        Kind(TA_MEDIAN_PRICE, TAGroupStandard, L"Cena medianowa", L"MEDPRICE", {}, {L"Cena medianowa"}, 0,
                 [](TACalc& k, std::size_t i) { k.out[0][i] = (k.in.high[i] + k.in.low[i]) / 2.0; }),
        Kind(TA_WEIGHTED_CLOSE, TAGroupStandard, L"Cena ważona zamknięciem", L"WCLOSE", {}, {L"Cena ważona"}, 0,
                 [](TACalc& k, std::size_t i) {
                     // The close counts twice: high 12, low 8 and close 11 give 42 / 4 = 10.5.
                     k.out[0][i] = (k.in.high[i] + k.in.low[i] + 2.0 * k.in.close[i]) / 4.0;
                 }),
        InPane(Kind(TA_ATR, TAGroupStandard, L"Średni rzeczywisty zasięg (ATR)", L"ATR", {Period(L"Okres", 14)}, {L"ATR"}, 1,
                        [](TACalc& k, std::size_t i) {
                            k.work[0][i] = TrueRange(k.in, i);
                            // The output itself holds the smoothing state, so one work slot is
                            // enough here.
                            k.out[0][i] = M::Rma(k.out[0], k.work[0], i, k.N(0));
                        })),
        InPane(Kind(TA_TRUE_RANGE, TAGroupStandard, L"Rzeczywisty zasięg", L"TR", {}, {L"TR"}, 0,
                        [](TACalc& k, std::size_t i) { k.out[0][i] = TrueRange(k.in, i); })),
        InPane(Kind(TA_NATR, TAGroupStandard, L"Znormalizowany ATR", L"NATR", {Period(L"Okres", 14)}, {L"NATR"}, 2,
                        [](TACalc& k, std::size_t i) {
                            const double atr = Atr(k, i, k.N(0), 0, 1);
                            // An average range of 2 at a close of 50 gives 4 percent.
                            k.out[0][i] = k.in.close[i] != 0.0 ? 100.0 * atr / k.in.close[i] : kNaN;
                        })),
        CloseOnly(InPane(Kind(TA_STDDEV, TAGroupStandard, L"Odchylenie standardowe", L"STDDEV", {Period(L"Okres", 20)},
                                  {L"Odchylenie"}, 0,
                                  [](TACalc& k, std::size_t i) {
                                      k.out[0][i] = M::StdDev(k.in.close, i, k.N(0));
                                  }))),
        CloseOnly(InPane(Kind(TA_HIST_VOLATILITY, TAGroupStandard, L"Zmienność historyczna", L"HV",
                                  {Period(L"Okres", 20), Period(L"Sesje w roku", 252)}, {L"Zmienność"}, 1,
                                  [](TACalc& k, std::size_t i) {
                                      const auto& c = k.in.close;
                                      // The logarithm needs two positive closes. Bar 0 has no
                                      // return, so a period of 20 gives its first value at bar 20.
                                      k.work[0][i] = i > 0 && c[i] > 0.0 && c[i - 1] > 0.0 ? std::log(c[i] / c[i - 1])
                                                                                           : kNaN;
                                      // The deviation of the returns is scaled by the square root
                                      // of the sessions per year: 0.01 with 252 sessions gives
                                      // about 15.87 percent. A sample deviation needs at least two
                                      // returns, hence the lower bound on the period.
                                      k.out[0][i] = 100.0 * std::sqrt(k.P(1)) *
                                                    M::StdDev(k.work[0], i, std::max<std::size_t>(2, k.N(0)), true);
                                  }))),
        InRange(Kind(TA_ADX, TAGroupStandard, L"ADX", L"ADX", {Period(L"Okres", 14)}, {L"ADX", L"+DI", L"-DI"}, 7, Adx), 0, 100,
                {25}),
        InRange(Kind(TA_AROON, TAGroupStandard, L"Aroon", L"AROON", {Period(L"Okres", 25)}, {L"Aroon w górę", L"Aroon w dół"}, 0,
                         [](TACalc& k, std::size_t i) {
                             k.out[0][i] = AroonUp(k.in, i, k.N(0));
                             k.out[1][i] = AroonDown(k.in, i, k.N(0));
                         }),
                0, 100, {30, 70}),
        InPane(Kind(TA_OBV, TAGroupStandard, L"Wolumen narastająco (OBV)", L"OBV", {}, {L"OBV"}, 0,
                        [](TACalc& k, std::size_t i) {
                            const auto& c = k.in.close;
                            // The whole volume takes the sign of the close's change. Closes 10,
                            // 11, 11, 9 with volumes 5, 7, 4, 3 give totals 0, 7, 7, 4.
                            const double step = i == 0 ? 0.0
                                                : c[i] > c[i - 1] ? k.in.volume[i]
                                                : c[i] < c[i - 1] ? -k.in.volume[i]
                                                                  : 0.0;
                            Cumulate(k, i, 0.0, step);
                        })),
        InPane(Kind(TA_AD, TAGroupStandard, L"Akumulacja/dystrybucja", L"AD", {}, {L"A/D"}, 0,
                        [](TACalc& k, std::size_t i) {
                            // Passing the first bar's value as the start includes that bar in the
                            // total, whereas OBV and PVT begin at zero.
                            Cumulate(k, i, MoneyFlowVolume(k.in, i), MoneyFlowVolume(k.in, i));
                        })),
        InRange(Kind(TA_CMF, TAGroupStandard, L"Przepływ pieniądza Chaikina (CMF)", L"CMF", {Period(L"Okres", 20)}, {L"CMF"}, 1,
                         [](TACalc& k, std::size_t i) {
                             k.work[0][i] = MoneyFlowVolume(k.in, i);
                             const double volume = M::Sum(k.in.volume, i, k.N(0));
                             // Dividing the two sums weights bars by their volume; a window
                             // without volume has no ratio and stays undefined.
                             k.out[0][i] = volume > 0.0 ? M::Sum(k.work[0], i, k.N(0)) / volume : kNaN;
                         }),
                -1, 1, {0}),
        InPane(Kind(TA_PVT, TAGroupStandard, L"Trend ceny i wolumenu (PVT)", L"PVT", {}, {L"PVT"}, 0,
                        [](TACalc& k, std::size_t i) {
                            const auto& c = k.in.close;
                            // A volume of 1000 on a rise from 50 to 51 adds 20. A zero previous
                            // close adds nothing, so the running total does not break.
                            const double step =
                                i > 0 && c[i - 1] != 0.0 ? k.in.volume[i] * (c[i] - c[i - 1]) / c[i - 1] : 0.0;
                            Cumulate(k, i, 0.0, step);
                        })),
        InPane(Kind(TA_NVI, TAGroupStandard, L"Indeks ujemnego wolumenu (NVI)", L"NVI", {}, {L"NVI"}, 0,
                        [](TACalc& k, std::size_t i) { VolumeIndex(k, i, false); })),
        InPane(Kind(TA_PVI, TAGroupStandard, L"Indeks dodatniego wolumenu (PVI)", L"PVI", {}, {L"PVI"}, 0,
                        [](TACalc& k, std::size_t i) { VolumeIndex(k, i, true); })),
        // Ease of movement: midpoint move per 10,000 shares of volume per
        // unit of range, averaged.
        InPane(Kind(TA_EOM, TAGroupStandard, L"Łatwość ruchu (EOM)", L"EOM", {Period(L"Okres", 14)}, {L"EOM"}, 1,
                        [](TACalc& k, std::size_t i) {
                            const auto& h = k.in.high;
                            const auto& l = k.in.low;
                            const double v = k.in.volume[i];
                            // A midpoint move of 1 with range 2 and volume 20,000 gives 1. A bar
                            // without volume counts as 0 instead of a gap, which keeps the
                            // averaging window full.
                            if (i > 0 && v > 0.0)
                                k.work[0][i] = ((h[i] + l[i]) - (h[i - 1] + l[i - 1])) / 2.0 * (h[i] - l[i]) *
                                               10000.0 / v;
                            else if (i > 0)
                                k.work[0][i] = 0.0;
                            k.out[0][i] = M::Sma(k.work[0], i, k.N(0));
                        })),
        InPane(Kind(TA_MASS_INDEX, TAGroupStandard, L"Indeks masy", L"MASS", {Period(L"Okres EMA", 9), Period(L"Okres sumy", 25)},
                        {L"Indeks masy"}, 4,
                        [](TACalc& k, std::size_t i) {
                            k.work[0][i] = k.in.high[i] - k.in.low[i];
                            // The second average takes the first as its input, so the order of
                            // these lines matters.
                            k.work[1][i] = M::Ema(k.work[1], k.work[0], i, k.N(0));
                            k.work[2][i] = M::Ema(k.work[2], k.work[1], i, k.N(0));
                            // NaN passes this test, so warm-up bars store a NaN ratio; only a zero
                            // divisor is held back.
                            if (k.work[2][i] != 0.0)
                                k.work[3][i] = k.work[1][i] / k.work[2][i];
                            // With a constant nonzero range each ratio is 1 and the sum equals its
                            // period. With 9 and 25 the first value comes at bar 8 + 8 + 24 = 40.
                            k.out[0][i] = M::Sum(k.work[3], i, k.N(1));
                        })),
        InRange(Kind(TA_CHOPPINESS, TAGroupStandard, L"Indeks wahań (Choppiness)", L"CHOP", {Period(L"Okres", 14)}, {L"CHOP"}, 1,
                         [](TACalc& k, std::size_t i) {
                             // The logarithm of 1 is zero and would end up as the divisor below.
                             const std::size_t n = std::max<std::size_t>(2, k.N(0));
                             k.work[0][i] = TrueRange(k.in, i);
                             const double span = M::Highest(k.in.high, i, n) - M::Lowest(k.in.low, i, n);
                             // The logarithm of n sets the scale: a true range sum of n times the
                             // span gives 100, a sum equal to the span gives 0.
                             k.out[0][i] = span > 0.0 ? 100.0 * std::log10(M::Sum(k.work[0], i, n) / span) /
                                                            std::log10(static_cast<double>(n))
                                                      : kNaN;
                         }),
                0, 100, {38.2, 61.8}),
        InPane(Kind(TA_VORTEX, TAGroupStandard, L"Vortex", L"VORTEX", {Period(L"Okres", 14)}, {L"+VI", L"-VI"}, 3,
                        [](TACalc& k, std::size_t i) {
                            const auto& h = k.in.high;
                            const auto& l = k.in.low;
                            const std::size_t n = k.N(0);
                            k.work[0][i] = TrueRange(k.in, i);
                            // Both cross distances need the previous bar, so nothing is stored for
                            // bar 0.
                            if (i > 0) {
                                k.work[1][i] = std::fabs(h[i] - l[i - 1]);
                                k.work[2][i] = std::fabs(l[i] - h[i - 1]);
                            }
                            const double range = M::Sum(k.work[0], i, n);
                            // Both lines share one divisor: sums of 30 and 20 over a range sum of
                            // 25 give 1.2 and 0.8. An undefined range fails the test too.
                            k.out[0][i] = range > 0.0 ? M::Sum(k.work[1], i, n) / range : kNaN;
                            k.out[1][i] = range > 0.0 ? M::Sum(k.work[2], i, n) / range : kNaN;
                        })),
        CloseOnly(InPane(Kind(TA_ULCER, TAGroupStandard, L"Indeks Ulcer", L"ULCER", {Period(L"Okres", 14)}, {L"Ulcer"}, 1,
                                  [](TACalc& k, std::size_t i) {
                                      const double peak = M::Highest(k.in.close, i, k.N(0));
                                      const double drawdown =
                                          peak > 0.0 ? 100.0 * (k.in.close[i] - peak) / peak : kNaN;
                                      // Squaring drops the sign and weighs deep falls more: a
                                      // close of 90 under a peak of 100 stores 100. Each entry
                                      // keeps the peak of its own window, so with period 14 the
                                      // result starts at bar 13 + 13 = 26.
                                      k.work[0][i] = drawdown * drawdown;
                                      k.out[0][i] = std::sqrt(M::Sma(k.work[0], i, k.N(0)));
                                  }))),
        InPane(Kind(TA_ELDER_RAY, TAGroupStandard, L"Siła byków i niedźwiedzi", L"ELDER", {Period(L"Okres", 13)},
                        {L"Siła byków", L"Siła niedźwiedzi"}, 1,
                        [](TACalc& k, std::size_t i) {
                            // The average needs a work slot because neither output holds it.
                            k.work[0][i] = M::Ema(k.work[0], k.in.close, i, k.N(0));
                            k.out[0][i] = k.in.high[i] - k.work[0][i];
                            k.out[1][i] = k.in.low[i] - k.work[0][i];
                        })),
        InPane(Kind(TA_VOLUME_MA, TAGroupStandard, L"Średnia wolumenu", L"VOLMA", {Period(L"Okres", 20)}, {L"Średnia wolumenu"}, 0,
                        [](TACalc& k, std::size_t i) { k.out[0][i] = M::Sma(k.in.volume, i, k.N(0)); })),
    };
}
