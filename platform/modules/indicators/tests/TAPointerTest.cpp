/*
 * Compares indicator lines with tables of expected values for ten fixed bars, then checks that
 * bars fed live, with early versions replaced, end in the same lines as one full calculation. The
 * longer series come from a seeded generator, so each run sees the same data. Further tests cover
 * the pane range, the contents of the gallery and the factory's handling of kind numbers and
 * parameters.
 */
#include "platform/modules/indicators/TAPointerFactory.h"

#include "platform/modules/indicators/testing/PriceBarFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>

namespace {

// Ten sessions small enough to check by hand.
std::vector<PriceBar> TenBars()
{
    // The expected tables below are tied to these prices and volumes, so changing a bar here means
    // working out the affected rows again.
    return {MakeBar(10, 11, 9, 10.5, 1000),       MakeBar(10.5, 12, 10, 11.5, 1500),  MakeBar(11.5, 12.5, 11, 12, 1200),
            MakeBar(12, 12.2, 10.8, 11, 1800),    MakeBar(11, 11.5, 10, 10.2, 2000),  MakeBar(10.2, 11, 9.8, 10.8, 1300),
            MakeBar(10.8, 12, 10.5, 11.9, 1700),  MakeBar(11.9, 13, 11.5, 12.8, 2100), MakeBar(12.8, 13.2, 12, 12.1, 1600),
            MakeBar(12.1, 12.5, 11.2, 11.5, 1400)};
}

// One row of the table: a kind with its parameters, the output line to read and one expected value
// per bar. The label becomes part of the test name, so GoogleTest needs it to be unique and
// alphanumeric.
struct HandCase {
    const char* label;
    ETAPointers kind;
    std::vector<double> params;
    std::size_t line;
    std::vector<double> expected;
};

class HandComputed : public ::testing::TestWithParam<HandCase> {};

TEST_P(HandComputed, MatchesTheTable)
{
    const HandCase& c = GetParam();
    auto pointer = TAPointerFactory::Create(c.kind, c.params);
    // An assertion rather than an expectation, because the next statement dereferences the
    // pointer.
    ASSERT_TRUE(pointer);
    pointer->Calculate(TenBars());
    const std::vector<double>& line = pointer->GetLine(c.line);
    // Equal lengths are required before the loop indexes both vectors with the same i.
    ASSERT_EQ(line.size(), c.expected.size());
    for (std::size_t i = 0; i < line.size(); ++i) {
        // NaN compares unequal even to itself, so an undefined bar needs its own test. For the
        // rest, 1e-7 leaves room for the rounding of the tables, which carry at most ten decimals.
        if (std::isnan(c.expected[i]))
            EXPECT_TRUE(std::isnan(line[i])) << "bar " << i << " gives " << line[i];
        else
            EXPECT_NEAR(line[i], c.expected[i], 1e-7) << "bar " << i;
    }
}

// The first defined bar and the seed are part of what the rows check. Sma over 3 starts at bar 2
// with (10.5 + 11.5 + 12) / 3 = 11.3333; Ema takes that as its seed and moves halfway to each new
// close, so a close of 11 gives 11.1667. Macd needs five closes for its slow average and starts at
// bar 4; its signal over 2 starts one bar later with the mean of -0.356667 and -0.218333, which is
// -0.2875, and the histogram is the difference, 0.069167.
INSTANTIATE_TEST_SUITE_P(
    Indicators, HandComputed,
    ::testing::Values(
        HandCase{"Sma", TA_SMA, {3}, 0, {kUndefined, kUndefined, 11.3333333333, 11.5, 11.0666666667, 10.6666666667, 10.9666666667, 11.8333333333, 12.2666666667, 12.1333333333}},
        HandCase{"Ema", TA_EMA, {3}, 0, {kUndefined, kUndefined, 11.3333333333, 11.1666666667, 10.6833333333, 10.7416666667, 11.3208333333, 12.0604166667, 12.0802083333, 11.7901041667}},
        HandCase{"Wma", TA_WMA, {3}, 0, {kUndefined, kUndefined, 11.5833333333, 11.4166666667, 10.7666666667, 10.6333333333, 11.25, 12.1666666667, 12.3, 11.9166666667}},
        HandCase{"Rsi", TA_RSI, {3}, 0, {kUndefined, kUndefined, kUndefined, 60.0, 40.5405405405, 56.4356435644, 74.8930099857, 83.4819333646, 59.667952373, 43.6564417178}},
        HandCase{"BollingerUpper", TA_BOLLINGER, {3, 2}, 1, {kUndefined, kUndefined, 12.5805524623, 12.3164965809, 12.539381469, 11.3465359351, 12.3745808055, 13.4690458862, 13.0383891269, 13.1958251634}},
        HandCase{"BollingerLower", TA_BOLLINGER, {3, 2}, 2, {kUndefined, kUndefined, 10.0861142044, 10.6835034191, 9.5939518644, 9.9867973982, 9.5587525279, 10.1976207805, 11.4949442065, 11.0708415033}},
        HandCase{"StochasticK", TA_STOCHASTIC, {3, 1, 2}, 0, {kUndefined, kUndefined, 85.7142857143, 40.0, 8.0, 41.6666666667, 95.4545454545, 93.75, 59.2592592593, 15.0}},
        HandCase{"StochasticD", TA_STOCHASTIC, {3, 1, 2}, 1, {kUndefined, kUndefined, kUndefined, 62.8571428571, 24.0, 24.8333333333, 68.5606060606, 94.6022727273, 76.5046296296, 37.1296296296}},
        HandCase{"WilliamsR", TA_WILLIAMS_R, {3}, 0, {kUndefined, kUndefined, -14.2857142857, -60.0, -92.0, -58.3333333333, -4.5454545455, -6.25, -40.7407407407, -85.0}},
        HandCase{"TrueRange", TA_TRUE_RANGE, {}, 0, {2, 2, 1.5, 1.4, 1.5, 1.2, 1.5, 1.5, 1.2, 1.3}},
        HandCase{"Atr", TA_ATR, {3}, 0, {kUndefined, kUndefined, 1.8333333333, 1.6888888889, 1.6259259259, 1.4839506173, 1.4893004115, 1.492866941, 1.3952446273, 1.3634964182}},
        HandCase{"Obv", TA_OBV, {}, 0, {0, 1500, 2700, 900, -1100, 200, 1900, 4000, 2400, 1000}},
        HandCase{"Momentum", TA_MOMENTUM, {2}, 0, {kUndefined, kUndefined, 1.5, -0.5, -1.8, -0.2, 1.7, 2.0, 0.2, -1.3}},
        HandCase{"Roc", TA_ROC, {2}, 0, {kUndefined, kUndefined, 14.2857142857, -4.347826087, -15.0, -1.8181818182, 16.6666666667, 18.5185185185, 1.6806722689, -10.15625}},
        HandCase{"Cci", TA_CCI, {3}, 0, {kUndefined, kUndefined, 87.5, -28.5714285714, -100.0, -53.1914893617, 100.0, 100.0, 50.0, -100.0}},
        HandCase{"Macd", TA_MACD, {3, 5, 2}, 0, {kUndefined, kUndefined, kUndefined, kUndefined, -0.3566666667, -0.2183333333, 0.0475, 0.2781944444, 0.1920601852, 0.0313387346}},
        HandCase{"MacdSignal", TA_MACD, {3, 5, 2}, 1, {kUndefined, kUndefined, kUndefined, kUndefined, kUndefined, -0.2875, -0.0641666667, 0.1640740741, 0.1827314815, 0.0818029835}},
        HandCase{"MacdHistogram", TA_MACD, {3, 5, 2}, 2, {kUndefined, kUndefined, kUndefined, kUndefined, kUndefined, 0.0691666667, 0.1116666667, 0.1141203704, 0.0093287037, -0.050464249}},
        HandCase{"Adx", TA_ADX, {3}, 0, {kUndefined, kUndefined, kUndefined, kUndefined, kUndefined, 30.1222084305, 35.0752765001, 46.2537898477, 54.9003659264, 37.3343764665}},
        HandCase{"PlusDi", TA_ADX, {3}, 1, {kUndefined, kUndefined, kUndefined, 29.6052631579, 20.5011389522, 14.9750415973, 32.3293727549, 43.8298263347, 36.0424723078, 24.5877999978}},
        HandCase{"AroonUp", TA_AROON, {3}, 0, {kUndefined, kUndefined, kUndefined, 66.6666666667, 33.3333333333, 0.0, 0.0, 100.0, 100.0, 66.6666666667}},
        HandCase{"AroonDown", TA_AROON, {3}, 1, {kUndefined, kUndefined, kUndefined, 0.0, 100.0, 100.0, 66.6666666667, 33.3333333333, 0.0, 0.0}},
        HandCase{"DonchianMiddle", TA_DONCHIAN, {3}, 0, {kUndefined, kUndefined, 10.75, 11.25, 11.25, 11.0, 10.9, 11.4, 11.85, 12.2}},
        HandCase{"Mfi", TA_MFI, {3}, 0, {kUndefined, kUndefined, kUndefined, 60.2726387537, 25.4784688995, 0.0, 35.8861070201, 76.9070774074, 100.0, 61.3823368075}},
        HandCase{"AccumulationDistribution", TA_AD, {}, 0, {500.0, 1250.0, 1650.0, 364.2857142857, -1102.380952381, -235.7142857143, 1237.619047619, 2777.619047619, 1444.2857142857, 690.4395604396}},
        HandCase{"Cmf", TA_CMF, {3}, 0, {kUndefined, kUndefined, 0.4459459459, -0.0301587302, -0.4704761905, -0.3697478992, 0.1746666667, 0.7607843137, 0.3111111111, -0.1072900955}},
        HandCase{"MinusDi", TA_ADX, {3}, 2, {kUndefined, kUndefined, kUndefined, 3.9473684211, 19.1343963554, 18.46921797, 12.2685824813, 8.1595148397, 5.8202792161, 23.52809667}}),
    [](const ::testing::TestParamInfo<HandCase>& info) { return std::string(info.param.label); });

// A deterministic random walk long enough for every default period.
std::vector<PriceBar> Walk(std::size_t count, unsigned seed)
{
    std::vector<PriceBar> bars;
    double close = 100.0;
    unsigned state = seed;
    auto next = [&state] {
        // Unsigned arithmetic wraps on overflow by definition, so the same seed gives the same
        // sequence wherever unsigned has the same width.
        state = state * 1103515245u + 12345u;
        // The lowest bits of such a generator repeat after short cycles, so they are shifted out
        // first. The result lies in [0, 1) in steps of 0.0001.
        return static_cast<double>((state >> 8) % 10000) / 10000.0;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const double open = close;
        // The factor 0.06 around a centre of 0.5 limits a move to 3% of the open, and the floor of
        // 1 keeps prices positive.
        close = std::max(1.0, open * (1.0 + (next() - 0.5) * 0.06));
        // High and low are pushed outward from the open and close by up to 2%, so each bar
        // contains both. Every draw has its own statement, which keeps the order of draws, and so
        // the data, independent of how a compiler orders arguments.
        const double high = std::max(open, close) * (1.0 + next() * 0.02);
        const double low = std::min(open, close) * (1.0 - next() * 0.02);
        bars.push_back(MakeBar(open, high, low, close, 1000.0 + std::floor(next() * 5000.0)));
    }
    return bars;
}

// The bar as a live tick first showed it: a partial version of the final one.
PriceBar EarlyVersion(const PriceBar& bar, double fraction)
{
    // A fraction above 1 overshoots instead: 1.7 on a bar from 100 to 102 gives a close of 103.4
    // and 1.7 times the volume. High and low are rebuilt from the open and the early close, so the
    // early extremes can lie inside or outside the final ones.
    PriceBar early = bar;
    early.close = bar.open + (bar.close - bar.open) * fraction;
    early.high = std::max(bar.open, early.close);
    early.low = std::min(bar.open, early.close);
    early.volume = std::floor(bar.volume * fraction);
    return early;
}

// Checks two indicators of the same kind line by line; the name only serves the failure message. A
// failed assertion leaves this helper but not the calling test, which goes on to its next kind.
void ExpectSameLines(const TAPointer& a, const TAPointer& b, const std::wstring& name)
{
    ASSERT_EQ(a.GetSize(), b.GetSize());
    for (std::size_t line = 0; line < a.GetLineCount(); ++line)
        for (std::size_t i = 0; i < a.GetSize(); ++i) {
            const double x = a.GetLine(line)[i];
            const double y = b.GetLine(line)[i];
            // If either value is NaN both must be, since a plain comparison would fail on two
            // undefined values. ASSERT_DOUBLE_EQ otherwise allows only a few units in the last
            // place, far tighter than the table test.
            if (std::isnan(x) || std::isnan(y))
                ASSERT_EQ(std::isnan(x), std::isnan(y)) << std::string(name.begin(), name.end()) << " line " << line
                                                        << " bar " << i;
            else
                ASSERT_DOUBLE_EQ(x, y) << std::string(name.begin(), name.end()) << " line " << line << " bar " << i;
        }
}

} // namespace

// Every kind, fed bar by bar with each bar first appended as an early tick and
// then replaced twice, ends with what a computation over the final bars gives,
// and defines every line somewhere.
TEST(TAPointer, IncrementalUpdatesEqualFullRecomputationForEveryKind)
{
    const std::vector<PriceBar> bars = Walk(300, 7);
    for (int kind = 0; kind < kTAPointersCount; ++kind) {
        // Two separate instances are needed because each keeps its own prices and running values.
        auto live = TAPointerFactory::Create(kind);
        auto full = TAPointerFactory::Create(kind);
        ASSERT_TRUE(live && full) << kind;
        const std::wstring& name = live->GetDescription().name;
        for (const PriceBar& bar : bars) {
            live->Append(EarlyVersion(bar, 0.3));
            // This tick overshoots the final close and volume, so a running sum or extreme that
            // kept it would differ from the full result.
            live->ReplaceLast(EarlyVersion(bar, 1.7));
            live->ReplaceLast(bar);
        }
        full->Calculate(bars);
        ExpectSameLines(*live, *full, name);
        // Only the last bar is looked at: a default period that 300 bars cannot fill would still
        // show NaN there.
        for (std::size_t line = 0; line < full->GetLineCount(); ++line)
            EXPECT_TRUE(std::isfinite(full->GetLine(line).back()))
                << std::string(name.begin(), name.end()) << " line " << line;
    }
}

// Flat sessions without volume, then a price of zero: divisions by a zero
// range or volume stay defined or undefined the same way live and in full.
TEST(TAPointer, DegenerateBarsGiveTheSameLiveAndInFull)
{
    // Sixty bars with high equal to low and no volume give windows whose range and volume sums are
    // both zero.
    std::vector<PriceBar> bars(60, MakeBar(5, 5, 5, 5, 0));
    // From bar 41 on, look-backs can meet a previous close of zero, which matters to kinds that
    // divide by an earlier price.
    bars[40] = MakeBar(0, 0, 0, 0, 10);
    const std::vector<PriceBar> walk = Walk(60, 3);
    // Ordinary bars follow so that whatever the flat stretch left in the running values is carried
    // on and compared too.
    bars.insert(bars.end(), walk.begin(), walk.end());
    for (int kind = 0; kind < kTAPointersCount; ++kind) {
        auto live = TAPointerFactory::Create(kind);
        auto full = TAPointerFactory::Create(kind);
        for (const PriceBar& bar : bars) {
            // For the flat bars the early version equals the final one; at bar 40 only the volume
            // differs, 5 instead of 10. In the walk the prices differ as well.
            live->Append(EarlyVersion(bar, 0.5));
            live->ReplaceLast(bar);
        }
        full->Calculate(bars);
        ExpectSameLines(*live, *full, live->GetDescription().name);
    }
}

TEST(TAPointer, ReplacingTheLastBarUndoesItsEffectOnRunningValues)
{
    // OBV and the parabolic SAR carry state from bar to bar: replacing the
    // last bar must not count its earlier version.
    const std::vector<PriceBar> bars = TenBars();
    // The 3 goes to a kind's first parameter, if it has one, and is fitted to that parameter's
    // range; the others take their defaults.
    for (ETAPointers kind : {TA_OBV, TA_SAR, TA_EMA, TA_SUPERTREND}) {
        auto pointer = TAPointerFactory::Create(kind, {3});
        // The last bar is left out here, as it arrives below as a replacement.
        for (std::size_t i = 0; i + 1 < bars.size(); ++i)
            pointer->Append(bars[i]);
        // This bar lies far outside the others, so a trace of it would stand out. OBV is 2400
        // before it and must end at 2400 - 1400 = 1000; had the 90000 been counted, the result
        // would be 91000.
        pointer->Append(MakeBar(20, 40, 1, 35, 90000));
        pointer->ReplaceLast(bars.back());
        auto fresh = TAPointerFactory::Create(kind, {3});
        fresh->Calculate(bars);
        ExpectSameLines(*pointer, *fresh, pointer->GetDescription().name);
    }
}

TEST(TAPointer, ReplaceLastWithoutBarsDoesNothing)
{
    auto pointer = TAPointerFactory::Create(TA_SMA);
    pointer->ReplaceLast(MakeBar(1, 1, 1, 1, 1));
    // A size of zero shows that the call did not turn into an append.
    EXPECT_EQ(pointer->GetSize(), 0u);
}

TEST(TAPointer, ValueRangeIsFixedForBoundedOscillatorsElseFitsTheVisibleValues)
{
    auto rsi = TAPointerFactory::Create(TA_RSI, {3});
    rsi->Calculate(TenBars());
    double min = 0, max = 0;
    // The values themselves run from about 40.5 to 83.5 here, so 0 and 100 can only come from the
    // kind's fixed range.
    ASSERT_TRUE(rsi->GetValueRange(0, 10, min, max));
    EXPECT_EQ(min, 0.0);
    EXPECT_EQ(max, 100.0);
    EXPECT_FALSE(rsi->IsOverPrice());

    auto momentum = TAPointerFactory::Create(TA_MOMENTUM, {2});
    momentum->Calculate(TenBars());
    EXPECT_FALSE(momentum->GetValueRange(0, 2, min, max)); // nothing defined yet
    // Bars 2 to 5 hold 1.5, -0.5, -1.8 and -0.2. The end is exclusive, so the 1.7 at bar 6 must
    // not raise the maximum.
    ASSERT_TRUE(momentum->GetValueRange(2, 6, min, max));
    EXPECT_DOUBLE_EQ(min, -1.8);
    EXPECT_DOUBLE_EQ(max, 1.5);

    EXPECT_TRUE(TAPointerFactory::Create(TA_BOLLINGER)->IsOverPrice());
}

TEST(TAPointerFactory, DescribesSeventyFourKindsInThreeGroups)
{
    TAPointerFactory::DescriptionMap map;
    TAPointerFactory::GetMapDescriptions(map);
    // A group enters the map only when one of its kinds is added, so this also shows that no group
    // is empty.
    ASSERT_EQ(map.size(), 3u);
    std::size_t total = 0;
    std::set<std::wstring> names, shortNames;
    for (const auto& [group, descriptions] : map) {
        for (const auto& description : descriptions) {
            EXPECT_EQ(description->group, group);
            EXPECT_FALSE(description->lines.empty());
            names.insert(description->name);
            shortNames.insert(description->shortName);
            // Averages sit on the price, oscillators in their own pane.
            if (group == TAGroupAverages) {
                EXPECT_TRUE(description->placement == EPtrPlacement::OverPrice);
            }
            if (group == TAGroupOscillators) {
                EXPECT_TRUE(description->placement == EPtrPlacement::OwnPane);
            }
        }
        total += descriptions.size();
    }
    EXPECT_EQ(total, 74u);
    // Sets drop repeats, so 74 entries mean that no two kinds share a name or a short name.
    EXPECT_EQ(names.size(), 74u);
    EXPECT_EQ(shortNames.size(), 74u);
    // 20 + 31 + 23 make up the 74 above; moving a kind between groups changes two of these counts
    // but not the total.
    EXPECT_EQ(map[TAGroupAverages].size(), 20u);
    EXPECT_EQ(map[TAGroupStandard].size(), 31u);
    EXPECT_EQ(map[TAGroupOscillators].size(), 23u);
}

TEST(TAPointerFactory, RefusesUnknownKindsAndClampsParameters)
{
    // -1 and 74 are the nearest values outside the valid range on either side.
    EXPECT_EQ(TAPointerFactory::Create(-1), nullptr);
    EXPECT_EQ(TAPointerFactory::Create(74), nullptr);
    EXPECT_EQ(TAPointerFactory::GetDescription(74), nullptr);

    // A period of 0 is raised to the minimum of 1.
    auto sma = TAPointerFactory::Create(TA_SMA, {0.0});
    EXPECT_EQ(sma->GetParams(), std::vector<double>{1.0});
    // 14.6 is rounded to 15 because the period is a whole number, and the missing second parameter
    // takes its default of 2.
    auto bollinger = TAPointerFactory::Create(TA_BOLLINGER, {14.6});
    EXPECT_EQ(bollinger->GetParams(), (std::vector<double>{15.0, 2.0}));
    // NaN is treated like a missing parameter, so the default of 14 is used.
    auto nan = TAPointerFactory::Create(TA_RSI, {kUndefined});
    EXPECT_EQ(nan->GetParams(), std::vector<double>{14.0});

    EXPECT_EQ(TAPointerFactory::FindByShortName(L"rsi"), TA_RSI);
    // -1 cannot be mistaken for a kind, since the kinds start at 0.
    EXPECT_EQ(TAPointerFactory::FindByShortName(L"nic"), -1);
}
