/*
 * Exercises the formula parser, the evaluator and the strategy evaluator through short scripts,
 * most of them run over five bars small enough to work out by hand. Two tables drive parametrised
 * tests, one of plotted values and one of parse errors, and name each case by its index because a
 * script is no valid test name. The remaining tests cover expression depth, live against full
 * calculation, agreement with the indicator library and the trades of a strategy. The usual path
 * is to parse into a FormulaProgram, move it into an evaluator, calculate, and only then read the
 * series.
 */
#include "platform/modules/formula/FormulaEvaluator.h"
#include "platform/modules/formula/FormulaParser.h"
#include "platform/modules/formula/StrategyEvaluator.h"
#include "platform/modules/formula/testing/LiveAndFullRun.h"
#include "platform/modules/indicators/TAPointerFactory.h"

#include "platform/modules/indicators/testing/PriceBarFixture.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

// Five sessions: closes 10, 12, 11, 13, 9.
std::vector<PriceBar> FiveBars()
{
    // The arguments run open, high, low, close, volume. The expected values in the table below and
    // in the strategy tests are worked out from these numbers, so changing a bar means
    // recalculating them.
    return {MakeBar(9, 11, 8, 10, 100), MakeBar(10, 13, 10, 12, 200), MakeBar(12, 12, 10, 11, 150), MakeBar(11, 14, 11, 13, 300),
            MakeBar(13, 13, 8, 9, 250)};
}

// Cuts each wide character down to a char, so only plain ASCII comes through; meant for the text
// of failure messages, not for comparing.
std::string Narrow(const std::wstring& text)
{
    return std::string(text.begin(), text.end());
}

void ExpectSameSeries(const std::vector<double>& a, const std::vector<double>& b, const std::string& what)
{
    // Undefined values match each other here, so two series without a single defined value also
    // pass.
    EXPECT_TRUE(SameSeries(a, b)) << what;
}

// The first plot of a script over the five bars.
std::vector<double> PlotOf(const wchar_t* script)
{
    FormulaProgram program;
    FormulaError error;
    // EXPECT rather than ASSERT, because the fatal form returns without a value and does not
    // compile in a function that returns one.
    EXPECT_TRUE(FormulaParser::Parse(script, program, error)) << Narrow(error.ToString());
    FormulaEvaluator evaluator(std::move(program));
    evaluator.Calculate(FiveBars());
    EXPECT_EQ(evaluator.GetPlotCount(), 1u);
    // The count is checked again since a failed EXPECT lets the function go on; the empty vector
    // then fails the caller's comparison instead of a plot being read that is not there.
    return evaluator.GetPlotCount() ? evaluator.GetPlot(0) : std::vector<double>{};
}

// One expected value per bar of FiveBars; a NaN entry demands that the plot be undefined on that
// bar.
struct ValueCase {
    const wchar_t* script;
    std::vector<double> expected;
};

class FormulaValues : public ::testing::TestWithParam<ValueCase> {};

TEST_P(FormulaValues, GivesTheTable)
{
    const std::vector<double> plot = PlotOf(GetParam().script);
    const std::vector<double>& expected = GetParam().expected;
    // Fatal, because the loop indexes both vectors by the same i.
    ASSERT_EQ(plot.size(), expected.size());
    for (std::size_t i = 0; i < plot.size(); ++i) {
        // NaN equals nothing, itself included, so undefined bars need a check of their own.
        if (std::isnan(expected[i]))
            EXPECT_TRUE(std::isnan(plot[i])) << "bar " << i << " gives " << plot[i];
        else
            EXPECT_NEAR(plot[i], expected[i], 1e-9) << "bar " << i;
    }
}

// Two rows worked through. In "THIS = 100; plot: THIS * 0.5 + C" THIS is the plot's previous
// value, starting from 100: 50 + 10 = 60, then 30 + 12 = 42, 21 + 11 = 32 and so on. RSI(C, 2)
// sees changes +2, -1, +2, -4: the average gain and loss start at 1 and 0.5, which gives 200 / 3,
// then each is smoothed as (previous + new) / 2, giving 1.5 and 0.25 for 600 / 7, and 0.75 and
// 2.125 on the last bar.
INSTANTIATE_TEST_SUITE_P(
    Scripts, FormulaValues,
    ::testing::Values(
        ValueCase{L"plot: 2 + 3 * 4 - 6 / 3", {12, 12, 12, 12, 12}},
        ValueCase{L"plot: (H + L) / 2", {9.5, 11.5, 11, 12.5, 10.5}},
        ValueCase{L"plot: -C + o", {-1, -2, 1, -2, 4}},
        ValueCase{L"plot: C[1]", {kUndefined, 10, 12, 11, 13}},
        ValueCase{L"plot: (C - C[2])[1]", {kUndefined, kUndefined, kUndefined, 1, 1}},
        ValueCase{L"plot: C > O and V >= 200", {0, 1, 0, 1, 0}},
        ValueCase{L"plot: C < 11 or not (V != 150)", {1, 0, 1, 0, 1}},
        ValueCase{L"plot: C = 12", {0, 1, 0, 0, 0}},
        ValueCase{L"plot: C / (C - 11)", {-10, 12, kUndefined, 6.5, -4.5}},
        ValueCase{L"plot: MA(C, 2)", {kUndefined, 11, 11.5, 12, 11}},
        ValueCase{L"plot: ma(c, 2)[1] + 0", {kUndefined, kUndefined, 11, 11.5, 12}},
        ValueCase{L"plot: MA(MA(C, 2), 2)", {kUndefined, kUndefined, 11.25, 11.75, 11.5}},
        ValueCase{L"plot: MA((H + L) / 2, 3)", {kUndefined, kUndefined, 32.0 / 3, 35.0 / 3, 34.0 / 3}},
        ValueCase{L"plot: RSI(C, 2)", {kUndefined, kUndefined, 200.0 / 3, 600.0 / 7, 100.0 - 100.0 / (1.0 + 0.75 / 2.125)}},
        ValueCase{L"plot: MOM(C)", {kUndefined, kUndefined, kUndefined, kUndefined, kUndefined}},
        ValueCase{L"plot: BOLL(C, 2, 1).2", {kUndefined, 12, 12, 13, 13}},
        ValueCase{L"plot: TR()", {3, 3, 2, 3, 5}},
        ValueCase{L"plot: ABS(C - 11) + MAX(O, C) - MIN(O, C)", {2, 3, 1, 4, 6}},
        ValueCase{L"plot: IF(C > O, H, L)", {11, 13, 10, 14, 8}},
        ValueCase{L"plot: CROSS(C, 11.5)", {kUndefined, 1, 0, 1, 0}},
        ValueCase{L"plot: SUM(V, 2) + HHV(H, 3) - LLV(L, 3)", {kUndefined, kUndefined, 355, 454, 556}},
        ValueCase{L"x = C - O\nplot Różnica: x * 2", {2, 4, -2, 4, -8}},
        ValueCase{L"plot: THIS + C", {10, 22, 33, 46, 55}},
        ValueCase{L"THIS = 100; plot: THIS * 0.5 + C", {60, 42, 32, 29, 23.5}},
        ValueCase{L"a = C +\n  O  // the sum\nplot: MAX(a,\n 20)", {20, 22, 23, 24, 22}}),
    [](const ::testing::TestParamInfo<ValueCase>& info) { return std::to_string(info.index); });

// Line and column count from 1, and the message is compared in full, so rewording one in the
// parser means changing it here too.
struct ErrorCase {
    const wchar_t* script;
    int line;
    int column;
    const wchar_t* message;
};

class FormulaErrors : public ::testing::TestWithParam<ErrorCase> {};

TEST_P(FormulaErrors, ReportsThePosition)
{
    FormulaProgram program;
    FormulaError error;
    // Fatal, since an accepted script would leave no error to compare.
    ASSERT_FALSE(FormulaParser::Parse(GetParam().script, program, error));
    EXPECT_EQ(error.line, GetParam().line);
    EXPECT_EQ(error.column, GetParam().column);
    EXPECT_EQ(error.message, GetParam().message);
    // A refused script must not leave statements behind in the program.
    EXPECT_TRUE(program.statements.empty());
}

INSTANTIATE_TEST_SUITE_P(
    Scripts, FormulaErrors,
    ::testing::Values(
        ErrorCase{L"plot: C $ 2", 1, 9, L"Nieoczekiwany znak '$'"},
        ErrorCase{L"plot: 12abc", 1, 7, L"Nieprawidłowa liczba"},
        ErrorCase{L"x = 1\nplot: x +", 2, 10, L"Oczekiwano wyrażenia"},
        ErrorCase{L"plot: (C + 1", 1, 13, L"Oczekiwano ')'"},
        ErrorCase{L"plot: C[1", 1, 10, L"Oczekiwano ']'"},
        ErrorCase{L"plot C", 1, 7, L"Oczekiwano ':'"},
        ErrorCase{L"plot: C C", 1, 9, L"Oczekiwano końca instrukcji"},
        ErrorCase{L"C + 1", 1, 1, L"Oczekiwano instrukcji: przypisania, plot, buy lub sell"},
        ErrorCase{L"plot: y + 1", 1, 7, L"Nieznana nazwa 'y'"},
        ErrorCase{L"plot: FOO(C)", 1, 7, L"Nieznana funkcja 'FOO'"},
        ErrorCase{L"plot: RSI", 1, 7, L"Po nazwie funkcji 'RSI' oczekiwano '('"},
        ErrorCase{L"x = 1\nx = 2", 2, 1, L"Zmienna 'x' jest już określona"},
        ErrorCase{L"c = 1", 1, 1, L"Nazwa 'c' jest zastrzeżona"},
        ErrorCase{L"rsi = 1", 1, 1, L"Nazwa 'rsi' jest zastrzeżona"},
        ErrorCase{L"plot: C[-1]", 1, 9, L"Przesunięcie musi być nieujemną liczbą całkowitą nie większą niż 1000000"},
        ErrorCase{L"plot: C[1.5]", 1, 9, L"Przesunięcie musi być nieujemną liczbą całkowitą nie większą niż 1000000"},
        ErrorCase{L"plot: C[1000001]", 1, 9, L"Przesunięcie musi być nieujemną liczbą całkowitą nie większą niż 1000000"},
        ErrorCase{L"plot: MA(C, C)", 1, 13, L"Parametr funkcji 'MA' musi być liczbą"},
        // Counts beyond any size: refused before they become one.
        ErrorCase{L"a = LLV(L, 1e20)", 1, 5,
                  L"Długość okna funkcji 'LLV' musi być dodatnią liczbą całkowitą nie większą niż 1000000"},
        ErrorCase{L"plot: HHV(H, 1000001)", 1, 7,
                  L"Długość okna funkcji 'HHV' musi być dodatnią liczbą całkowitą nie większą niż 1000000"},
        ErrorCase{L"plot: MA(C, 1e20)", 1, 13, L"Parametr 'Okres' funkcji 'MA' musi być liczbą całkowitą od 1 do 1000"},
        ErrorCase{L"plot: MA(C, 2.5)", 1, 13, L"Parametr 'Okres' funkcji 'MA' musi być liczbą całkowitą od 1 do 1000"},
        ErrorCase{L"plot: ATR(-3)", 1, 11, L"Parametr 'Okres' funkcji 'ATR' musi być liczbą całkowitą od 1 do 1000"},
        ErrorCase{L"plot: BOLL(C, 20, 0)", 1, 19, L"Parametr 'Odchylenia' funkcji 'BOLL' musi być liczbą od 0.1 do 10"},
        ErrorCase{L"plot: MA(C, 2, 3)", 1, 7, L"Funkcja 'MA' przyjmuje parametrów: 1"},
        ErrorCase{L"plot: RSI()", 1, 7, L"Funkcja 'RSI' wymaga serii danych jako pierwszego argumentu"},
        ErrorCase{L"plot: ABS(1, 2)", 1, 7, L"Funkcja 'ABS' przyjmuje argumentów: 1"},
        ErrorCase{L"plot: SUM(C, 0)", 1, 7,
                  L"Długość okna funkcji 'SUM' musi być dodatnią liczbą całkowitą nie większą niż 1000000"},
        ErrorCase{L"plot: C.1", 1, 8, L"Numer linii można podać tylko po wskaźniku"},
        ErrorCase{L"plot: MACD(C).4", 1, 15, L"Wskaźnik ma linie od 1 do 3"},
        ErrorCase{L"buy: C > O\nbuy: C < O", 2, 1, L"Warunek buy jest już określony"},
        ErrorCase{L"THIS = C", 1, 8, L"THIS przyjmuje tylko liczbę: wartość na pierwszej sesji"},
        ErrorCase{L"\n\n  plot: 1 +\n\n", 5, 1, L"Oczekiwano wyrażenia"}),
    [](const ::testing::TestParamInfo<ErrorCase>& info) { return std::to_string(info.index); });

// Parsing, evaluating and freeing recurse per level: deep scripts are refused
// with an error instead of running out of stack.
TEST(FormulaParser, RefusesExpressionsTooDeepToRecurseSafely)
{
    auto repeat = [](const wchar_t* part, int times) {
        std::wstring text;
        for (int i = 0; i < times; ++i)
            text += part;
        return text;
    };
    // The first three scripts nest by parentheses or prefix operators and get the message about
    // nesting. The last two open no level in the text, being chains of additions or offsets, yet
    // must be refused as well, with the message about complexity.
    const std::pair<std::wstring, const wchar_t*> cases[] = {
        {L"plot: " + repeat(L"(", 100000) + L"1", L"Wyrażenie jest zbyt głęboko zagnieżdżone"},
        {L"plot: " + repeat(L"-", 100000) + L"1", L"Wyrażenie jest zbyt głęboko zagnieżdżone"},
        {L"plot: " + repeat(L"not ", 100000) + L"1", L"Wyrażenie jest zbyt głęboko zagnieżdżone"},
        {L"plot: 1" + repeat(L" + 1", 100000), L"Wyrażenie jest zbyt złożone"},
        {L"plot: C" + repeat(L"[1]", 100000), L"Wyrażenie jest zbyt złożone"},
    };
    for (const auto& [script, message] : cases) {
        FormulaProgram program;
        FormulaError error;
        ASSERT_FALSE(FormulaParser::Parse(script, program, error));
        EXPECT_EQ(error.message, message);
        EXPECT_EQ(error.line, 1);
    }
    // An ordinary nesting stays well inside the limit.
    EXPECT_EQ(PlotOf((L"plot: " + repeat(L"(", 60) + L"C" + repeat(L")", 60) + repeat(L" + 0", 100)).c_str()),
              (std::vector<double>{10, 12, 11, 13, 9}));
}

TEST(FormulaEvaluator, LiveTicksGiveWhatAFullRunGives)
{
    // Combines indicators fed by other variables, a reference to the plot itself, an indicator on
    // top of an indicator and both conditions, so that each must survive a last bar being
    // replaced.
    const wchar_t* script = L"fast = EMA(C, 3)\nslow = MA(C, 5)\nplot: fast - slow + THIS[0] * 0\n"
                            L"plot Sygnał: RSI(fast, 4)\nbuy: CROSS(fast, slow)\nsell: C < slow";
    std::vector<PriceBar> bars;
    // Prices follow remainders of 7, 5 and 11, which share no factor, so their combination does
    // not repeat within the 60 bars; the values are the same at each run.
    for (int i = 0; i < 60; ++i)
        bars.push_back(MakeBar(100 + i % 7, 102 + i % 7, 98 + i % 5, 100 + (i * 37 % 11), 1000 + i));
    FormulaProgram live, full;
    FormulaError error;
    ASSERT_TRUE(FormulaParser::Parse(script, live, error)) << Narrow(error.ToString());
    ASSERT_TRUE(FormulaParser::Parse(script, full, error));
    FormulaEvaluator liveEvaluator(std::move(live));
    FormulaEvaluator fullEvaluator(std::move(full));
    RunLiveAndFull(liveEvaluator, fullEvaluator, bars);
    // Fatal, because plot 1 is read below without another check.
    ASSERT_EQ(liveEvaluator.GetPlotCount(), 2u);
    double min = 0, max = 0;
    EXPECT_FALSE(liveEvaluator.GetValueRange(0, 1, min, max)); // nothing defined on the first bar
    ASSERT_TRUE(liveEvaluator.GetValueRange(0, bars.size(), min, max));
    EXPECT_LE(min, max);
    EXPECT_LE(max, 100.0); // the RSI line bounds it
    // A plot without a name is called after its number, counted from 1; the second keeps the name
    // the script gives it.
    EXPECT_EQ(liveEvaluator.GetPlotName(0), L"Linia 1");
    EXPECT_EQ(liveEvaluator.GetPlotName(1), L"Sygnał");
    for (std::size_t plot = 0; plot < 2; ++plot)
        ExpectSameSeries(liveEvaluator.GetPlot(plot), fullEvaluator.GetPlot(plot), "plot " + std::to_string(plot));
    // The pointers can be followed because the script has a buy condition; an evaluator without
    // one returns null.
    ExpectSameSeries(*liveEvaluator.GetBuy(), *fullEvaluator.GetBuy(), "buy");
    // Guards the comparisons above: two RSI lines undefined throughout would also have counted as
    // equal.
    EXPECT_TRUE(std::isfinite(liveEvaluator.GetPlot(1).back()));
}

TEST(FormulaEvaluator, IndicatorFunctionsMatchTheIndicatorLibrary)
{
    std::vector<PriceBar> bars;
    for (int i = 0; i < 80; ++i)
        bars.push_back(MakeBar(50 + i % 9, 53 + i % 9, 47 + i % 4, 50 + (i * 13 % 17), 500 + 10 * i));
    // Each entry holds a script, the indicator's kind and the line to compare. Scripts count lines
    // from 1 and GetLine from 0, so ".2" goes with 1, and ATR, written without a number, with 0.
    for (const auto& [script, kind, line] : {std::tuple{L"plot: ATR(5)", TA_ATR, 0}, std::tuple{L"plot: MACD(C, 4, 9, 3).2", TA_MACD, 1},
                                             std::tuple{L"plot: STOCH(5, 2, 2).2", TA_STOCHASTIC, 1}}) {
        FormulaProgram program;
        FormulaError error;
        ASSERT_TRUE(FormulaParser::Parse(script, program, error));
        FormulaEvaluator evaluator(std::move(program));
        evaluator.Calculate(bars);
        // Repeats the numbers written in the scripts above; the two have to be changed together.
        auto pointer = TAPointerFactory::Create(kind, kind == TA_ATR ? std::vector<double>{5}
                                                      : kind == TA_MACD ? std::vector<double>{4, 9, 3}
                                                                        : std::vector<double>{5, 2, 2});
        pointer->Calculate(bars);
        // Compares without a tolerance: the function in a script has to give exactly the library's
        // values, and be undefined on the same bars.
        ExpectSameSeries(evaluator.GetPlot(0), pointer->GetLine(line), Narrow(script));
    }
}

// Results are compared exactly, which works because the closes are whole numbers and their
// differences carry no rounding.
void ExpectTrade(const StrategyTrade& trade, std::size_t entryBar, std::size_t exitBar, double result, bool open)
{
    EXPECT_EQ(trade.entryBar, entryBar);
    EXPECT_EQ(trade.exitBar, exitBar);
    EXPECT_EQ(trade.result, result);
    EXPECT_EQ(trade.open, open);
}

TEST(StrategyEvaluator, ListsTradesAtTheClosesOfTheSignalBars)
{
    // Closes 10, 12, 11, 13, 9: buy when the close rises, sell when it falls.
    StrategyReport report;
    FormulaError error;
    std::vector<PriceBar> bars = FiveBars();
    // Bar i is dated i days after the first, so the times of a trade can be checked against its
    // bar numbers.
    for (std::size_t i = 0; i < bars.size(); ++i)
        bars[i].time = NDateTime(2026, 1, 5 + static_cast<int>(i));
    ASSERT_TRUE(StrategyEvaluator::Run(L"buy: C > C[1]\nsell: C < C[1]", bars, report, error));
    ASSERT_EQ(report.trades.size(), 2u);
    // Bought at 12 on bar 1 and sold at 11 on bar 2, hence -1; the second trade buys at 13 on bar
    // 3 and sells at 9 on bar 4, hence -4, and the total is -5 with no winner.
    ExpectTrade(report.trades[0], 1, 2, -1.0, false);
    EXPECT_EQ(report.trades[0].entryPrice, 12.0);
    EXPECT_EQ(report.trades[0].exitPrice, 11.0);
    // -1 / 12 has no exact binary form, hence the tolerance here and not for the prices.
    EXPECT_NEAR(report.trades[0].resultPercent, -100.0 / 12.0, 1e-12);
    EXPECT_EQ(report.trades[0].entryTime, NDateTime(2026, 1, 6));
    EXPECT_EQ(report.trades[0].exitTime, NDateTime(2026, 1, 7));
    ExpectTrade(report.trades[1], 3, 4, -4.0, false);
    EXPECT_EQ(report.totalResult, -5.0);
    EXPECT_EQ(report.winningTrades, 0u);
}

TEST(StrategyEvaluator, KeepsATradeOpenAtTheEndAndIgnoresUndefinedConditions)
{
    StrategyReport report;
    FormulaError error;
    // C[1] is undefined on the first bar: no buy there although 10 > nothing.
    ASSERT_TRUE(StrategyEvaluator::Run(L"buy: C >= C[1] or C[1] = 0\nsell: C > 100", FiveBars(), report, error));
    // Bar 1 buys since 12 >= 10, and no close exceeds 100, so nothing sells. The trade is valued
    // at the last close: 9 - 12 = -3 on bar 4, marked open.
    ASSERT_EQ(report.trades.size(), 1u);
    ExpectTrade(report.trades[0], 1, 4, -3.0, true);

    // This script parses and is refused for its missing sell condition; the next one already fails
    // in the parser.
    EXPECT_FALSE(StrategyEvaluator::Run(L"buy: C > O", FiveBars(), report, error));
    EXPECT_EQ(error.message, L"Strategia wymaga warunków buy i sell");
    EXPECT_FALSE(StrategyEvaluator::Run(L"buy: C >\nsell: 1", FiveBars(), report, error));
    EXPECT_EQ(error.line, 2);
}

} // namespace
