/*
 * Tests the regression channel in two layers: first the fit computed from a plain list of prices,
 * then the lines drawn for a channel placed on a frame. The drawing tests go from points to a
 * range of records, from their prices to a fit, and from the fit to three lines in the order
 * upper, centre, lower. Solid lines are read with Lines(out, false), dashed joins and extensions
 * with Lines(out, true).
 */
#include "platform/modules/chart/RegressionChannelShape.h"
#include "platform/modules/chart/tests/FormationShapesTestHelpers.h"

#include <cmath>
#include <limits>

namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

} // namespace

TEST(RegressionChannelShapeTest, ComputesTheLineAndEachKindOfWidth)
{
    // 1, 3, 1, 3: slope 0.4, 1.4 at the first record; residuals -0.4,
    // 1.2, -1.2, 0.4 (largest 1.2, RMS sqrt(0.8), mean 0.8).
    const struct {
        std::vector<double> prices;
        unsigned kind;
        // Multiplies the RMS or the mean residual, so 2.0 turns 0.8 into 1.6. The Raff width is
        // the largest residual itself and stays 1.2 with a deviation of 2.0.
        double deviation;
        // The line's value at index 0 of the prices. In the row with a gap the prices sit at 0, 1,
        // 3 and 4, giving slope 2 / 10 = 0.2 and intercept 2 - 2 * 0.2 = 1.6; closing the gap
        // would give 0.4 and 1.4.
        double intercept;
        double slope;
        double halfWidth;
    } cases[] = {
        {{1, 3, 1, 3}, RegressionChannelShape::Raff, 2.0, 1.4, 0.4, 1.2},
        {{1, 3, 1, 3}, RegressionChannelShape::StandardDeviation, 2.0, 1.4, 0.4, 2.0 * std::sqrt(0.8)},
        {{1, 3, 1, 3}, RegressionChannelShape::MeanDeviation, 2.0, 1.4, 0.4, 1.6},
        {{1, 3, 1, 3}, RegressionChannelShape::StandardDeviation, 0.0, 1.4, 0.4, 0.0},
        {{1, 3, kNaN, 1, 3}, RegressionChannelShape::Raff, 1.0, 1.6, 0.2, 1.2}, // a gap keeps the indices
        {{5, 6, 7}, RegressionChannelShape::Raff, 1.0, 5.0, 1.0, 0.0},
        {{42}, RegressionChannelShape::StandardDeviation, 2.0, 42.0, 0.0, 0.0},
        // Large prices lose nothing to cancellation.
        {{1e9 + 1, 1e9 + 3, 1e9 + 1, 1e9 + 3}, RegressionChannelShape::MeanDeviation, 1.0, 1e9 + 1.4, 0.4, 0.8},
    };
    for (const auto& c : cases) {
        const auto fit = RegressionChannelShape::Compute(c.prices, c.kind, c.deviation);
        ASSERT_TRUE(fit);
        // Near 1e9 neighbouring doubles are about 1.2e-7 apart, so the intercept cannot be held to
        // the slope's tolerance.
        EXPECT_NEAR(fit->intercept, c.intercept, 1e-6);
        EXPECT_NEAR(fit->slope, c.slope, 1e-9);
        EXPECT_NEAR(fit->halfWidth, c.halfWidth, 1e-6) << c.kind;
    }
    // Without a single usable price there is no fit at all, unlike the one-price case above, which
    // gives a flat line.
    EXPECT_FALSE(RegressionChannelShape::Compute({}, 0, 1.0));
    EXPECT_FALSE(RegressionChannelShape::Compute({kNaN}, 0, 1.0));
}

TEST(RegressionChannelShapeTest, DrawsTheLineAndChannelOverTheRecordsBetweenThePoints)
{
    LinearFormationFrame frame;
    // Records 2..5 close 10, 30, 10, 30: line 14 + 4 a record, Raff width 12.
    frame.closes = {99, 99, 10, 30, 10, 30, 99};
    // The points are given right to left and their values lie off the line: only the span of
    // records they mark may count. The closes of 99 outside it would shift the fit if they were
    // included.
    auto channel = Make(RegressionChannel, {At(5, 20), At(2, 40)});
    channel->SetParameter(FormationParam::RegressionKind, SimpleValue(0u));
    const auto out = Build(*channel, frame);
    EXPECT_EQ(Lines(out, false), (std::vector<LineEnds>{{{20, 448}, {50, 424}},    // +12: 26 .. 38
                                                       {{20, 472}, {50, 448}},    // centre 14 .. 26
                                                       {{20, 496}, {50, 472}}})); // -12: 2 .. 14
    EXPECT_TRUE(Lines(out, true).empty());
}

TEST(RegressionChannelShapeTest, UsesTheChosenPrice)
{
    LinearFormationFrame frame;
    frame.closes = {10, 10, 10};
    // Highs differ from the closes of 10, so the drawn height tells which price was fitted: 20 ..
    // 40 gives y 460 .. 420, while 10 gives 480.
    frame.otherPrices[FormationFrame::Price::High] = {20, 30, 40};
    auto channel = Make(RegressionChannel, {At(0, 0), At(2, 0)});
    channel->SetParameter(FormationParam::RegressionPrice, SimpleValue(2u));
    // Highs fit exactly: the three lines coincide on 20 .. 40.
    EXPECT_EQ(Lines(Build(*channel, frame), false), (std::vector<LineEnds>(3, LineEnds{{0, 460}, {20, 420}})));
    // On a series of closes alone the close is fitted whatever was chosen.
    channel->SetOhlcAvailable(false);
    EXPECT_EQ(Lines(Build(*channel, frame), false), (std::vector<LineEnds>(3, LineEnds{{0, 480}, {20, 480}})));
}

TEST(RegressionChannelShapeTest, ExtensionsRunEachLineToThePaneEdges)
{
    LinearFormationFrame frame;
    frame.closes.assign(100, 100.0); // flat: lines at y 300 (+-0)
    auto channel = Make(RegressionChannel, {At(40, 0), At(60, 0)});
    channel->SetParameter(FormationParam::ExtendBefore, SimpleValue(true));
    const auto before = Lines(Build(*channel, frame), true);
    EXPECT_EQ(before, (std::vector<LineEnds>(3, LineEnds{{0, 300}, {400, 300}})));
    // Switched off first, so that the list below holds the right-hand extensions alone.
    channel->SetParameter(FormationParam::ExtendBefore, SimpleValue(false));
    channel->SetParameter(FormationParam::ExtendAfter, SimpleValue(true));
    EXPECT_EQ(Lines(Build(*channel, frame), true), (std::vector<LineEnds>(3, LineEnds{{600, 300}, {1000, 300}})));
}

TEST(RegressionChannelShapeTest, DegenerateRangesStayDrawable)
{
    LinearFormationFrame frame;
    frame.closes = {50};
    // One record under the points: three flat lines at its price.
    auto one = Make(RegressionChannel, {At(0, 0), At(8, 0)});
    // Only record 0 has a price, yet the lines still run to the second point at x 80.
    EXPECT_EQ(Lines(Build(*one, frame), false), (std::vector<LineEnds>(3, LineEnds{{0, 400}, {80, 400}})));
    // Both points on one record: one record wide.
    auto same = Make(RegressionChannel, {At(0, 0), At(0, 0)});
    EXPECT_EQ(Lines(Build(*same, frame), false).size(), 3u);
    // No record between the points, or none at all: only the dashed join.
    auto past = Make(RegressionChannel, {At(3, 10), At(9, 20)});
    for (const auto& closes : {std::vector<double>{50}, std::vector<double>{}}) {
        frame.closes = closes;
        const auto out = Build(*past, frame);
        EXPECT_TRUE(Lines(out, false).empty());
        EXPECT_EQ(Lines(out, true), (std::vector<LineEnds>{{{30, 480}, {90, 460}}}));
    }
}
