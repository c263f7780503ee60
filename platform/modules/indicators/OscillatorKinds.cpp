// The oscillators ("Oscylatory"), each in its own pane.
#include "platform/modules/indicators/SeriesMath.h"
#include "platform/modules/indicators/TAKindDefinition.h"

#include <algorithm>
#include <cmath>

using namespace TAShared;
using M = SeriesMath;

namespace {

// Fixes the group and the separate pane for the oscillators. The line names follow the order of
// k.out, and callers add CloseOnly when the function reads just the close, and InRange when the
// scale has fixed ends and marked levels.
TAKindDefinition Oscillator(ETAPointers type, const wchar_t* name, const wchar_t* shortName,
                            std::vector<PtrParameter> parameters, std::vector<std::wstring> lines,
                            std::size_t workSeries, TAComputeFn compute)
{
    return InPane(
        Kind(type, TAGroupOscillators, name, shortName, std::move(parameters), std::move(lines), workSeries, compute));
}

// a / b, or `whenZero` when b is zero (NaN stays NaN).
double Ratio(double a, double b, double whenZero)
{
    // Checked before the zero test, or a NaN over zero would come back as whenZero and a series
    // that hasn't started would look like a real value.
    if (!M::IsValue(a) || !M::IsValue(b))
        return kNaN;
    return b != 0.0 ? a / b : whenZero;
}

// Rises and falls of `source` into work[first] and work[first+1].
void Moves(TACalc& k, const std::vector<double>& source, std::size_t i, std::size_t first)
{
    // Falls are stored as positive sizes: from 10 to 7 gives a rise of 0 and a fall of 3. Without
    // an earlier bar both are NaN, not 0, so the first bar doesn't count as a flat one.
    const double change = M::Change(source, i, 1);
    k.work[first][i] = M::IsValue(change) ? std::max(change, 0.0) : kNaN;
    k.work[first + 1][i] = M::IsValue(change) ? std::max(-change, 0.0) : kNaN;
}

// Wilder's RSI of `source`; uses work[first .. first+3].
double Rsi(TACalc& k, const std::vector<double>& source, std::size_t i, std::size_t n, std::size_t first)
{
    // Bars must be computed in order, since gain and loss are handed to Rma as their own history.
    // Moves comes first because both averages read its values for bar i.
    Moves(k, source, i, first);
    auto& gain = k.work[first + 2];
    auto& loss = k.work[first + 3];
    gain[i] = M::Rma(gain, k.work[first], i, n);
    loss[i] = M::Rma(loss, k.work[first + 1], i, n);
    if (!M::IsValue(gain[i]) || !M::IsValue(loss[i]))
        return kNaN;
    // Without losses the division below is impossible: gains alone mean 100, and no movement at
    // all means the middle, 50.
    if (loss[i] == 0.0)
        return gain[i] == 0.0 ? 50.0 : 100.0;
    // An average gain of 2 against an average loss of 1 gives 100 - 100 / 3, about 66.7.
    return 100.0 - 100.0 / (1.0 + gain[i] / loss[i]);
}

// Where `value` lies in the range of the window, 0..100 (50 on a flat range).
double PercentOfRange(double value, double low, double high)
{
    // A value of 18 in a range of 10 to 20 gives 80.
    return Ratio(100.0 * (value - low), high - low, 50.0);
}

// Fast and slow EMAs of the close into work[0] and work[1]; the difference in
// out[0] (as a percent of the slow one when `percent`), its signal EMA in
// out[1] and the histogram in out[2].
void MovingAverageConvergence(TACalc& k, std::size_t i, bool percent)
{
    k.work[0][i] = M::Ema(k.work[0], k.in.close, i, k.N(0));
    k.work[1][i] = M::Ema(k.work[1], k.in.close, i, k.N(1));
    const double difference = k.work[0][i] - k.work[1][i];
    // A fast average of 51 over a slow one of 50 gives 1 as a difference and 2 as a percent. A
    // slow average of zero leaves a gap, as there is nothing to take a percent of.
    k.out[0][i] = percent ? Ratio(100.0 * difference, k.work[1][i], kNaN) : difference;
    // The signal smooths out[0], so the difference for this bar must be stored first.
    k.out[1][i] = M::Ema(k.out[1], k.out[0], i, k.N(2));
    k.out[2][i] = k.out[0][i] - k.out[1][i];
}

// Compares how far the close stands above the bar's low with the bar's full range, both stretched
// to the previous close, summed over three windows and mixed with weights 4, 2 and 1.
void Ultimate(TACalc& k, std::size_t i)
{
    // The first bar has no previous close, so nothing is written for it.
    if (i > 0) {
        const double previousClose = k.in.close[i - 1];
        // Taking in the previous close counts gaps: after a close of 10, a bar with low 11, high
        // 13 and close 12 gives 2 out of a range of 3.
        const double low = std::min(k.in.low[i], previousClose);
        k.work[0][i] = k.in.close[i] - low;
        k.work[1][i] = std::max(k.in.high[i], previousClose) - low;
    }
    auto average = [&](std::size_t n) { return Ratio(M::Sum(k.work[0], i, n), M::Sum(k.work[1], i, n), 0.0); };
    // The weights add up to 7, so window ratios between 0 and 1 stay within 0 to 100: 0.6, 0.5 and
    // 0.4 give 100 * 3.8 / 7, about 54.3.
    k.out[0][i] = 100.0 * (4.0 * average(k.N(0)) + 2.0 * average(k.N(1)) + average(k.N(2))) / 7.0;
}

// Places the middle of the bar within its n-bar range, smooths that position and stretches it with
// a logarithm, so that values near the ends of the range stand out. Both the position and the
// result feed on their own previous bar, so bars must run in order.
void Fisher(TACalc& k, std::size_t i)
{
    const std::size_t n = k.N(0);
    auto& middle = k.work[0];
    auto& smoothed = k.work[1];
    middle[i] = (k.in.high[i] + k.in.low[i]) / 2.0;
    const double high = M::Highest(middle, i, n);
    const double low = M::Lowest(middle, i, n);
    if (!M::IsValue(high))
        return;
    // Maps the range to -1..1: a middle of 18 between 10 and 20 gives 2 * (0.8 - 0.5) = 0.6. A
    // flat range counts as the centre, 0.
    const double position = high > low ? 2.0 * ((middle[i] - low) / (high - low) - 0.5) : 0.0;
    // The recursion starts from 0; a NaN taken over here would carry on into every later bar.
    const double previous = M::IsValue(M::At(smoothed, i, 1)) ? smoothed[i - 1] : 0.0;
    // The limits keep 1 - smoothed and 1 + smoothed away from zero, where the logarithm would have
    // no finite value.
    smoothed[i] = std::clamp(0.33 * position + 0.67 * previous, -0.999, 0.999);
    const double previousFisher = M::IsValue(M::At(k.out[0], i, 1)) ? k.out[0][i - 1] : 0.0;
    // At the limit of 0.999 the first term is about 3.8, and with half of the previous value added
    // the result stays within about 7.6 either way.
    k.out[0][i] = 0.5 * std::log((1.0 + smoothed[i]) / (1.0 - smoothed[i])) + 0.5 * previousFisher;
    // The signal line is the Fisher line one bar late.
    k.out[1][i] = M::At(k.out[0], i, 1);
}

} // namespace

// The work series count of an entry includes those its helpers write, so a change to Rsi, Moves or
// MovingAverageConvergence has to be carried to the entries that call it. The functions keep no
// state of their own: what a later bar needs is in work or out.
std::vector<TAKindDefinition> OscillatorKinds()
{
    return {
        CloseOnly(InRange(Oscillator(TA_RSI, L"Wskaźnik siły względnej (RSI)", L"RSI", {Period(L"Okres", 14)},
                                     {L"RSI"}, 4,
                                     [](TACalc& k, std::size_t i) {
                                         k.out[0][i] = Rsi(k, k.in.close, i, k.N(0), 0);
                                     }),
                          0, 100, {30, 70})),
        InRange(Oscillator(TA_STOCHASTIC, L"Oscylator stochastyczny", L"STOCH",
                           {Period(L"Okres %K", 14), Period(L"Wygładzanie %K", 3), Period(L"Okres %D", 3)},
                           {L"%K", L"%D"}, 1,
                           [](TACalc& k, std::size_t i) {
                               const std::size_t n = k.N(0);
                               // The raw position uses the lows and highs of the window, not its
                               // closes. It is stored because %K is its average over several bars,
                               // and %D in turn averages %K.
                               k.work[0][i] = PercentOfRange(k.in.close[i], M::Lowest(k.in.low, i, n),
                                                             M::Highest(k.in.high, i, n));
                               k.out[0][i] = M::Sma(k.work[0], i, k.N(1));
                               k.out[1][i] = M::Sma(k.out[0], i, k.N(2));
                           }),
                0, 100, {20, 80}),
        CloseOnly(InRange(Oscillator(TA_STOCH_RSI, L"Stochastyczny RSI", L"STOCHRSI",
                                     {Period(L"Okres RSI", 14), Period(L"Okres stochastyczny", 14),
                                      Period(L"Wygładzanie %K", 3), Period(L"Okres %D", 3)},
                                     {L"%K", L"%D"}, 6,
                                     [](TACalc& k, std::size_t i) {
                                         // Rsi fills work[0] to work[3], so the RSI line goes to
                                         // work[4] and its raw position to work[5], six in all.
                                         auto& rsi = k.work[4];
                                         rsi[i] = Rsi(k, k.in.close, i, k.N(0), 0);
                                         const std::size_t n = k.N(1);
                                         // Here the range is that of the RSI itself, so a window
                                         // in which the RSI doesn't move gives 50.
                                         k.work[5][i] =
                                             PercentOfRange(rsi[i], M::Lowest(rsi, i, n), M::Highest(rsi, i, n));
                                         k.out[0][i] = M::Sma(k.work[5], i, k.N(2));
                                         k.out[1][i] = M::Sma(k.out[0], i, k.N(3));
                                     }),
                          0, 100, {20, 80})),
        CloseOnly(Oscillator(TA_MACD, L"MACD", L"MACD",
                             {Period(L"Szybka", 12), Period(L"Wolna", 26), Period(L"Sygnał", 9)},
                             {L"MACD", L"Sygnał", L"Histogram"}, 2,
                             [](TACalc& k, std::size_t i) { MovingAverageConvergence(k, i, false); })),
        CloseOnly(Oscillator(TA_PPO, L"Procentowy oscylator ceny (PPO)", L"PPO",
                             {Period(L"Szybka", 12), Period(L"Wolna", 26), Period(L"Sygnał", 9)},
                             {L"PPO", L"Sygnał", L"Histogram"}, 2,
                             [](TACalc& k, std::size_t i) { MovingAverageConvergence(k, i, true); })),
        CloseOnly(Oscillator(TA_MOMENTUM, L"Momentum", L"MOM", {Period(L"Okres", 10)}, {L"Momentum"}, 0,
                             [](TACalc& k, std::size_t i) { k.out[0][i] = M::Change(k.in.close, i, k.N(0)); })),
        CloseOnly(Oscillator(TA_ROC, L"Wskaźnik zmiany ceny (ROC)", L"ROC", {Period(L"Okres", 12)}, {L"ROC"}, 0,
                             [](TACalc& k, std::size_t i) {
                                 // From 50 to 55 gives 10. An old price of zero leaves a gap
                                 // instead of a false reading.
                                 k.out[0][i] =
                                     Ratio(100.0 * M::Change(k.in.close, i, k.N(0)), M::At(k.in.close, i, k.N(0)), kNaN);
                             })),
        Oscillator(TA_CCI, L"Wskaźnik kanału towarowego (CCI)", L"CCI", {Period(L"Okres", 20)}, {L"CCI"}, 1,
                   [](TACalc& k, std::size_t i) {
                       const std::size_t n = k.N(0);
                       // Stored first, as both the mean and the deviation below read this bar's
                       // value from the window.
                       k.work[0][i] = TypicalPrice(k.in, i);
                       const double deviation = M::MeanDeviation(k.work[0], i, n);
                       // A typical price of 12 with mean 10 and mean deviation 2 gives 2 / 0.03,
                       // about 66.7. A window without deviation gives 0.
                       k.out[0][i] = Ratio(k.work[0][i] - M::Sma(k.work[0], i, n), 0.015 * deviation, 0.0);
                   }),
        InRange(Oscillator(TA_WILLIAMS_R, L"Williams %R", L"WILLR", {Period(L"Okres", 14)}, {L"%R"}, 0,
                           [](TACalc& k, std::size_t i) {
                               const std::size_t n = k.N(0);
                               // Shifts the 0..100 position down to -100..0: a close at the
                               // window's high gives 0, one at its low -100, and a flat window
                               // -50.
                               k.out[0][i] = PercentOfRange(k.in.close[i], M::Lowest(k.in.low, i, n),
                                                            M::Highest(k.in.high, i, n)) -
                                             100.0;
                           }),
                -100, 0, {-80, -20}),
        InRange(Oscillator(TA_MFI, L"Wskaźnik przepływu pieniądza (MFI)", L"MFI", {Period(L"Okres", 14)}, {L"MFI"}, 3,
                           [](TACalc& k, std::size_t i) {
                               const std::size_t n = k.N(0);
                               auto& typical = k.work[0];
                               typical[i] = TypicalPrice(k.in, i);
                               // The flow needs an earlier typical price to have a direction. A
                               // bar with an unchanged price counts on neither side, with 0 in
                               // both series.
                               if (i > 0) {
                                   const double flow = typical[i] * k.in.volume[i];
                                   k.work[1][i] = typical[i] > typical[i - 1] ? flow : 0.0;
                                   k.work[2][i] = typical[i] < typical[i - 1] ? flow : 0.0;
                               }
                               const double positive = M::Sum(k.work[1], i, n);
                               // Flows of 300 up and 100 down give 75. If no money moved either
                               // way, the result is the middle, 50.
                               k.out[0][i] = Ratio(100.0 * positive, positive + M::Sum(k.work[2], i, n), 50.0);
                           }),
                0, 100, {20, 80}),
        InRange(Oscillator(TA_ULTIMATE, L"Oscylator ostateczny", L"UO",
                           {Period(L"Krótki", 7), Period(L"Średni", 14), Period(L"Długi", 28)}, {L"UO"}, 2, Ultimate),
                0, 100, {30, 70}),
        CloseOnly(Oscillator(TA_TRIX, L"TRIX", L"TRIX", {Period(L"Okres", 15), Period(L"Sygnał", 9)},
                             {L"TRIX", L"Sygnał"}, 3,
                             [](TACalc& k, std::size_t i) {
                                 const std::size_t n = k.N(0);
                                 k.work[0][i] = M::Ema(k.work[0], k.in.close, i, n);
                                 k.work[1][i] = M::Ema(k.work[1], k.work[0], i, n);
                                 k.work[2][i] = M::Ema(k.work[2], k.work[1], i, n);
                                 const double previous = M::At(k.work[2], i, 1);
                                 // The percent change of the triple EMA over one bar: from 200 to
                                 // 201 gives 0.5. The first bar that has an EMA has no previous
                                 // one, so it stays NaN.
                                 k.out[0][i] = Ratio(100.0 * (k.work[2][i] - previous), previous, kNaN);
                                 k.out[1][i] = M::Ema(k.out[1], k.out[0], i, k.N(1));
                             })),
        Oscillator(TA_AWESOME, L"Oscylator Awesome", L"AO", {Period(L"Szybka", 5), Period(L"Wolna", 34)}, {L"AO"}, 1,
                   [](TACalc& k, std::size_t i) {
                       // Uses the middle of the bar, not its close, and stores it so both averages
                       // read the same series.
                       k.work[0][i] = (k.in.high[i] + k.in.low[i]) / 2.0;
                       k.out[0][i] = M::Sma(k.work[0], i, k.N(0)) - M::Sma(k.work[0], i, k.N(1));
                   }),
        CloseOnly(InRange(Oscillator(TA_CMO, L"Oscylator momentum Chande (CMO)", L"CMO", {Period(L"Okres", 14)},
                                     {L"CMO"}, 2,
                                     [](TACalc& k, std::size_t i) {
                                         Moves(k, k.in.close, i, 0);
                                         const double up = M::Sum(k.work[0], i, k.N(0));
                                         const double down = M::Sum(k.work[1], i, k.N(0));
                                         // Takes plain sums of the moves, where Rsi smooths them:
                                         // rises of 6 and falls of 2 give 100 * 4 / 8 = 50. A
                                         // window without moves gives 0.
                                         k.out[0][i] = Ratio(100.0 * (up - down), up + down, 0.0);
                                     }),
                          -100, 100, {-50, 50})),
        // The close against the average of a half period plus one bar earlier.
        CloseOnly(Oscillator(TA_DPO, L"Oscylator ceny bez trendu (DPO)", L"DPO", {Period(L"Okres", 20)}, {L"DPO"}, 1,
                             [](TACalc& k, std::size_t i) {
                                 const std::size_t n = k.N(0);
                                 // The average is stored for each bar since it is read back later:
                                 // with n = 20 the line below takes the one from 11 bars ago.
                                 k.work[0][i] = M::Sma(k.in.close, i, n);
                                 k.out[0][i] = k.in.close[i] - M::At(k.work[0], i, n / 2 + 1);
                             })),
        InRange(Oscillator(TA_AROON_OSC, L"Oscylator Aroon", L"AROONOSC", {Period(L"Okres", 25)}, {L"Oscylator"}, 0,
                           [](TACalc& k, std::size_t i) {
                               k.out[0][i] = AroonUp(k.in, i, k.N(0)) - AroonDown(k.in, i, k.N(0));
                           }),
                -100, 100, {0}),
        Oscillator(TA_CHAIKIN_OSC, L"Oscylator Chaikina", L"CHAIKIN", {Period(L"Szybka", 3), Period(L"Wolna", 10)},
                   {L"Oscylator"}, 3,
                   [](TACalc& k, std::size_t i) {
                       auto& ad = k.work[0];
                       // A running total from the first bar, so its level depends on where the
                       // data begins. A constant shift moves both EMAs below alike and drops out
                       // of their difference once they have settled.
                       ad[i] = (i > 0 ? ad[i - 1] : 0.0) + MoneyFlowVolume(k.in, i);
                       k.work[1][i] = M::Ema(k.work[1], ad, i, k.N(0));
                       k.work[2][i] = M::Ema(k.work[2], ad, i, k.N(1));
                       k.out[0][i] = k.work[1][i] - k.work[2][i];
                   }),
        Oscillator(TA_FORCE_INDEX, L"Indeks siły", L"FORCE", {Period(L"Okres", 13)}, {L"Indeks siły"}, 1,
                   [](TACalc& k, std::size_t i) {
                       // A rise of 2 on a volume of 500 gives 1000, and a fall of 2 gives -1000.
                       // The first bar has no change and so no force.
                       k.work[0][i] = M::Change(k.in.close, i, 1) * k.in.volume[i];
                       k.out[0][i] = M::Ema(k.out[0], k.work[0], i, k.N(0));
                   }),
        CloseOnly(InRange(Oscillator(TA_TSI, L"Indeks prawdziwej siły (TSI)", L"TSI",
                                     {Period(L"Długi", 25), Period(L"Krótki", 13)}, {L"TSI"}, 6,
                                     [](TACalc& k, std::size_t i) {
                                         const double change = M::Change(k.in.close, i, 1);
                                         k.work[0][i] = change;
                                         k.work[1][i] = std::fabs(change);
                                         // Pass 0 smooths the signed changes and pass 1 their
                                         // sizes, each twice: work[s] to work[2 + s] to work[4 +
                                         // s]. Both need the same periods, or the ratio could
                                         // leave -100..100.
                                         for (std::size_t s = 0; s < 2; ++s) {
                                             k.work[2 + s][i] = M::Ema(k.work[2 + s], k.work[s], i, k.N(0));
                                             k.work[4 + s][i] = M::Ema(k.work[4 + s], k.work[2 + s], i, k.N(1));
                                         }
                                         // Closes that only rise make both series equal and give
                                         // 100. Where nothing has moved the result is 0.
                                         k.out[0][i] = Ratio(100.0 * k.work[4][i], k.work[5][i], 0.0);
                                     }),
                          -100, 100, {0})),
        CloseOnly(Oscillator(TA_COPPOCK, L"Krzywa Coppocka", L"COPPOCK",
                             {Period(L"Okres WMA", 10), Period(L"Długi ROC", 14), Period(L"Krótki ROC", 11)},
                             {L"Coppock"}, 1,
                             [](TACalc& k, std::size_t i) {
                                 const auto& c = k.in.close;
                                 // Gives NaN when there is no close n bars back or that close is
                                 // zero.
                                 auto roc = [&](std::size_t n) {
                                     return Ratio(100.0 * M::Change(c, i, n), M::At(c, i, n), kNaN);
                                 };
                                 // The sum stays NaN until the longer of the two periods has data,
                                 // so the weighted average never starts on half of it.
                                 k.work[0][i] = roc(k.N(1)) + roc(k.N(2));
                                 k.out[0][i] = M::Wma(k.work[0], i, k.N(0));
                             })),
        Oscillator(TA_VOLUME_OSC, L"Oscylator wolumenu", L"VOLOSC", {Period(L"Szybka", 5), Period(L"Wolna", 10)},
                   {L"Oscylator"}, 2,
                   [](TACalc& k, std::size_t i) {
                       k.work[0][i] = M::Ema(k.work[0], k.in.volume, i, k.N(0));
                       k.work[1][i] = M::Ema(k.work[1], k.in.volume, i, k.N(1));
                       // A fast average of 120 over a slow one of 100 gives 20. A slow average of
                       // zero counts as 0 here, where the price oscillators leave a gap.
                       k.out[0][i] = Ratio(100.0 * (k.work[0][i] - k.work[1][i]), k.work[1][i], 0.0);
                   }),
        InRange(Oscillator(TA_BOP, L"Równowaga sił (BOP)", L"BOP", {Period(L"Okres", 14)}, {L"BOP"}, 1,
                           [](TACalc& k, std::size_t i) {
                               // The body of the bar as a share of its range: open 10, close 12,
                               // low 9 and high 13 give 2 / 4 = 0.5. A bar without range gives 0,
                               // so it still counts in the average.
                               k.work[0][i] = Ratio(k.in.close[i] - k.in.open[i], k.in.high[i] - k.in.low[i], 0.0);
                               k.out[0][i] = M::Sma(k.work[0], i, k.N(0));
                           }),
                -1, 1, {0}),
        Oscillator(TA_FISHER, L"Transformata Fishera", L"FISHER", {Period(L"Okres", 10)}, {L"Fisher", L"Sygnał"}, 2,
                   Fisher),
    };
}
