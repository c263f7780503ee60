/*
 * Builds pitchforks, fans and cycle lines on a linear frame and compares the resulting line ends
 * in pixels. In that frame a record is 10 pixels wide and a value unit 2 pixels high, so At(10,
 * 100) is (100,300) in a pane 1000 by 500. Expected ends follow from the slopes, cut at the pane's
 * edge.
 */
#include "platform/modules/chart/tests/FormationShapesTestHelpers.h"

TEST(LineToolShapesTest, PitchforkMedianAndParallelsRunToThePaneEdge)
{
    LinearFormationFrame frame;
    // Handle (100,300), reactions (200,200) and (200,280): median through (200,240).
    auto fork = Make(AndrewsPitchfork, {At(10, 100), At(20, 150), At(20, 110)});
    auto out = Build(*fork, frame);
    // The median rises 60 pixels per 100, so from y 300 it reaches the top after 500 pixels, at x
    // 600. The parallels keep that slope: 200 / 0.6 = 333 puts the first at x 533.
    EXPECT_EQ(Lines(out, false), (std::vector<LineEnds>{{{100, 300}, {600, 0}},
                                                       {{200, 200}, {533, 0}},
                                                       {{200, 280}, {667, 0}}}));
    EXPECT_EQ(Lines(out, true), (std::vector<LineEnds>{{{200, 200}, {200, 280}}}));

    fork->SetParameter(FormationParam::ShowConnector, SimpleValue(false));
    EXPECT_TRUE(Lines(Build(*fork, frame), true).empty());
}

TEST(LineToolShapesTest, FanRaysThroughThirdsExtendOnlyWhenAsked)
{
    LinearFormationFrame frame;
    // From (100,300) through (200,180), (200,220) and (200,260).
    auto fan = Make(Fan, {At(10, 100), At(20, 160)});
    fan->SetParameter(FormationParam::ExtendAfter, SimpleValue(false));
    auto out = Build(*fan, frame);
    const std::vector<LineEnds> thirds{{{100, 300}, {200, 180}}, {{100, 300}, {200, 220}}, {{100, 300}, {200, 260}}};
    EXPECT_EQ(Lines(out, false), thirds);
    EXPECT_TRUE(Lines(out, true).empty());

    fan->SetParameter(FormationParam::ExtendAfter, SimpleValue(true));
    out = Build(*fan, frame);
    EXPECT_EQ(Lines(out, false), thirds);
    // Extensions are separate lines that start where the solid parts end: the steepest climbs 120
    // per 100, so the remaining 180 pixels take 150 and end at x 350.
    EXPECT_EQ(Lines(out, true), (std::vector<LineEnds>{{{200, 180}, {350, 0}},
                                                      {{200, 220}, {475, 0}},
                                                      {{200, 260}, {850, 0}}}));
}

TEST(LineToolShapesTest, CycleLinesRepeatFromPointOneToTheRightEdge)
{
    const struct {
        double start;
        unsigned length;
        std::vector<int> xs;
    } cases[] = {
        {5, 20, {50, 250, 450, 650, 850}},
        {-100, 30, {200, 500, 800}},      // cycles left of the pane are skipped
        {150, 10, {}},                   // starts past the right edge
    };
    LinearFormationFrame frame;
    for (const auto& c : cases) {
        // Point 2 is three records away in each case, which shows that the spacing comes from
        // CycleLength and not from the points.
        auto cycles = Make(CycleLines, {At(c.start, 100), At(c.start + 3, 120)});
        cycles->SetParameter(FormationParam::CycleLength, SimpleValue(c.length));
        std::vector<int> xs;
        for (const auto& [from, to] : Lines(Build(*cycles, frame), false)) {
            EXPECT_EQ(from.x, to.x);
            xs.push_back(from.x);
        }
        EXPECT_EQ(xs, c.xs) << c.start;
    }
}

TEST(LineToolShapesTest, CycleLinesNeverOutnumberThePanesColumns)
{
    // A record of a hundredth of a pixel: lines would be far denser than pixels.
    struct DenseFrame : LinearFormationFrame {
        double TimeToX(double time) const override { return time / kInterval * 0.01; }
        double XToTime(double x) const override { return x / 0.01 * kInterval; }
    } dense;
    dense.pane = CRect{0, 0, 101, 501};
    auto cycles = Make(CycleLines, {At(0, 100), At(1, 100)});
    cycles->SetParameter(FormationParam::CycleLength, SimpleValue(1u));
    // One line per record would be about 10,100 lines over 101 pixel columns; the limit is one per
    // column plus one.
    EXPECT_LE(Build(*cycles, dense).size(), 102u);
}
