/*
 * Builds Fibonacci drawings from two or three points and compares the lines, arcs and labels they
 * yield with positions worked out by hand. A test makes a drawing, gives it its own level list,
 * builds the primitives and reads them back through the line and text filters. In the frame used
 * here record r lies at x = 10r and value v at y = 500 - 2v, on a pane 1000 wide and 500 high, so
 * record 10 at value 100 is (100, 300). Expected coordinates are whole pixels, rounded to the
 * nearest.
 */
#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/ui/Graphics.h"
#include "platform/modules/chart/tests/FormationShapesTestHelpers.h"

#include <cmath>

namespace {

// Replaces the drawing's levels with `levels` (value, enabled).
void SetLevels(Formation& formation, std::initializer_list<std::pair<double, int>> levels)
{
    // Levels keep the order of the list, and the label checks rely on it because labels are not
    // sorted.
    auto container = std::make_shared<FiboLevelsContainer>();
    for (const auto& [value, enabled] : levels)
        container->AddLevel(std::make_shared<FiboLevel>(value, enabled));
    // A failed ASSERT returns from this helper only, so the calling test goes on with the levels
    // the drawing had before.
    ASSERT_TRUE(formation.SetParameter(FormationParam::FiboLevels,
                                       SimpleValue(std::shared_ptr<SimpleValueObject>(
                                           std::make_shared<FiboFormationParamValue>(container)))));
}

// The defaulted comparison lets whole vectors of labels be compared at once, position and text
// together.
struct Label {
    CPoint at;
    std::wstring text;
    bool operator==(const Label&) const = default;
};

// Copies anchor and text out of the primitives, so the result stays valid when `out` is a
// temporary, as in Labels(Build(...)).
std::vector<Label> Labels(const std::vector<FormationPrimitive>& out)
{
    std::vector<Label> labels;
    for (const auto* text : Texts(out))
        labels.push_back({text->points[0], text->text});
    return labels;
}

} // namespace

TEST(FiboShapesTest, RetracementLevelsLieBetweenThePointsWithZeroAtPointTwo)
{
    LinearFormationFrame frame;
    // From 100 up to 200: 0% at 200 (y 100), 38.2% at 161.8 (y 176.4),
    // 61.8% at 138.2 (y 223.6), 100% at 100 (y 300); 23.6% is hidden.
    auto fibo = Make(FiboRetracement, {At(10, 100), At(20, 200)});
    SetLevels(*fibo, {{0, 1}, {23.6, 0}, {38.2, 1}, {61.8, 1}, {100, 1}});
    const auto out = Build(*fibo, frame);
    // The level lines start at the earlier point, x 100, and run to the right pane edge. The
    // hidden 23.6% must leave neither a line here nor a label below.
    EXPECT_EQ(Lines(out, false), (std::vector<LineEnds>{{{100, 100}, {1000, 100}},
                                                       {{100, 176}, {1000, 176}},
                                                       {{100, 224}, {1000, 224}},
                                                       {{100, 300}, {1000, 300}}}));
    // The line joining the two points is drawn with the extension pen, which keeps it out of the
    // level lines above.
    EXPECT_EQ(Lines(out, true), (std::vector<LineEnds>{{{100, 300}, {200, 100}}}));
    EXPECT_EQ(Labels(out), (std::vector<Label>{{{100, 100}, L"0% (200,00)"},
                                               {{100, 176}, L"38,2% (161,80)"},
                                               {{100, 224}, L"61,8% (138,20)"},
                                               {{100, 300}, L"100% (100,00)"}}));
    EXPECT_EQ(Texts(out)[0]->textFormat, DT_LEFT | DT_BOTTOM | DT_SINGLELINE);
}

TEST(FiboShapesTest, LevelTextsFollowTheDescriptionAndValueSwitches)
{
    // The case with both switches on is covered by the previous test, whose labels read like
    // "38,2% (161,80)".
    const struct {
        bool descriptions;
        bool values;
        std::vector<std::wstring> texts;
    } cases[] = {
        {true, false, {L"61,8%", L"161,8%"}},
        {false, true, {L"138,20", L"38,20"}},
        {false, false, {}},
    };
    LinearFormationFrame frame;
    for (const auto& c : cases) {
        auto fibo = Make(FiboRetracement, {At(10, 100), At(20, 200)});
        // With 0% at 200 and 100% at 100, 61.8% is 200 - 61.8 = 138.2 and 161.8% is 200 - 161.8 =
        // 38.2, a level beyond point 1.
        SetLevels(*fibo, {{61.8, 1}, {161.8, 1}});
        fibo->SetParameter(FormationParam::ShowDescriptions, SimpleValue(c.descriptions));
        fibo->SetParameter(FormationParam::ShowValues, SimpleValue(c.values));
        std::vector<std::wstring> texts;
        for (const auto& label : Labels(Build(*fibo, frame)))
            texts.push_back(label.text);
        EXPECT_EQ(texts, c.texts) << c.descriptions << c.values;
    }
}

TEST(FiboShapesTest, RetracementDrawnRightToLeftStartsAtTheEarlierPointAndKeepsNegativeLevels)
{
    LinearFormationFrame frame;
    // Point 1 is the later one here, record 40 against 20, so the lines must start at x 200 and
    // not at x 400.
    auto fibo = Make(FiboRetracement, {At(40, 200), At(20, 100)});
    SetLevels(*fibo, {{0, 1}, {-50, 1}});
    // 0% at point 2 (100), -50% half the move beyond it (50).
    EXPECT_EQ(Lines(Build(*fibo, frame), false),
              (std::vector<LineEnds>{{{200, 300}, {1000, 300}}, {{200, 400}, {1000, 400}}}));
}

TEST(FiboShapesTest, ProjectionRepeatsTheMoveFromPointThree)
{
    LinearFormationFrame frame;
    // The move 100 -> 200 laid from 150: 61.8% at 211.8 (y 76.4), 100% at 250 (y 0).
    auto fibo = Make(FiboProjection, {At(10, 100), At(20, 200), At(30, 150)});
    SetLevels(*fibo, {{0, 1}, {61.8, 1}, {100, 1}});
    const auto out = Build(*fibo, frame);
    // The lines begin at point 3, x 300. Lines() sorts by y when x is equal, so 100% at y 0 comes
    // first and 0% at y 200 last.
    EXPECT_EQ(Lines(out, false), (std::vector<LineEnds>{{{300, 0}, {1000, 0}},
                                                       {{300, 76}, {1000, 76}},
                                                       {{300, 200}, {1000, 200}}}));
    // Both legs, point 1 to 2 and point 2 to 3, use the extension pen.
    EXPECT_EQ(Lines(out, true), (std::vector<LineEnds>{{{100, 300}, {200, 100}}, {{200, 100}, {300, 200}}}));
}

TEST(FiboShapesTest, FanRaysRunFromPointOneThroughTheLevelsOnPointTwosVertical)
{
    LinearFormationFrame frame;
    auto fibo = Make(FiboFan, {At(10, 100), At(20, 200)});
    SetLevels(*fibo, {{0, 1}, {50, 1}, {61.8, 0}, {100, 1}});
    const auto out = Build(*fibo, frame);
    // Through (200,100), (200,200) and (200,300), each to the pane's edge.
    EXPECT_EQ(Lines(out, false), (std::vector<LineEnds>{{{100, 300}, {250, 0}},
                                                       {{100, 300}, {400, 0}},
                                                       {{100, 300}, {1000, 300}}}));
    // Labels stand where the rays cross point 2's vertical, x 200, and not at the ray ends.
    EXPECT_EQ(Labels(out), (std::vector<Label>{{{200, 100}, L"0%"}, {{200, 200}, L"50%"}, {{200, 300}, L"100%"}}));
}

TEST(FiboShapesTest, ArcsAreRoundHalvesOnPointOnesSide)
{
    LinearFormationFrame frame;
    // Point 1 at (100,300) below point 2 at (200,200): 141.4 pixels apart.
    auto fibo = Make(FiboArcs, {At(10, 100), At(20, 150)});
    SetLevels(*fibo, {{0, 1}, {50, 1}, {100, 1}});
    const auto out = Build(*fibo, frame);
    std::vector<double> radii;
    for (const auto& piece : out) {
        // Leaves only the arcs: texts are not polylines, and the line between the points carries
        // the extension flag.
        if (piece.kind != FormationPrimitive::Kind::Polyline || piece.extension)
            continue;
        // The radius is measured from point 2, the centre, to the arc's first point. The other
        // points must then keep that distance within one pixel, the room that whole-pixel
        // coordinates need.
        const double radius = std::hypot(piece.points.front().x - 200, piece.points.front().y - 200);
        radii.push_back(radius);
        for (const CPoint p : piece.points) {
            EXPECT_NEAR(std::hypot(p.x - 200, p.y - 200), radius, 1.0);
            // Point 1 lies below the centre, so the half circle may not rise above y 200.
            EXPECT_GE(p.y, 200);
        }
        // The arc ends on the centre's left side, level with it.
        EXPECT_EQ(piece.points.back(), (CPoint{200 - static_cast<int>(std::lround(radius)), 200}));
    }
    ASSERT_EQ(radii.size(), 2u); // no arc for 0%
    EXPECT_NEAR(radii[0], 70.7, 1.0);
    EXPECT_NEAR(radii[1], 141.4, 1.0);
    // The arcs cross the line between the points at their levels.
    EXPECT_EQ(Labels(out), (std::vector<Label>{{{150, 250}, L"50%"}, {{100, 300}, L"100%"}}));
}

TEST(FiboShapesTest, ArcsClippedByThePaneComeInPieces)
{
    LinearFormationFrame frame;
    // Centred near the bottom edge and opening downwards: cut by the edge.
    auto fibo = Make(FiboArcs, {At(50, 10), At(50, 20)});
    SetLevels(*fibo, {{100, 1}, {300, 1}});
    for (const auto& piece : Build(*fibo, frame))
        for (const CPoint p : piece.points) {
            EXPECT_GE(p.y, 0);
            EXPECT_LE(p.y, 500);
        }
    // Opening upwards: the larger arc leaves the pane and comes back.
    fibo->Points() = {At(50, 240), At(50, 200)};
    int pieces = 0;
    for (const auto& piece : Build(*fibo, frame))
        pieces += piece.kind == FormationPrimitive::Kind::Polyline && !piece.extension;
    EXPECT_EQ(pieces, 3); // the whole 100% arc, the 300% arc cut by the top into two
}

TEST(FiboShapesTest, TimeRangeLinesSitAtTheLevelsOfTheRecordSpan)
{
    LinearFormationFrame frame;
    auto fibo = Make(FiboTimeRange, {At(10, 100), At(30, 100)});
    SetLevels(*fibo, {{0, 1}, {38.2, 0}, {50, 1}, {161.8, 1}});
    const auto out = Build(*fibo, frame);
    // The span is 20 records from record 10: 50% is record 20, and 161.8% is 10 + 32.36 = 42.36, x
    // 423.6, rounded to 424. The lines cover the full pane height whatever the points' values.
    EXPECT_EQ(Lines(out, false), (std::vector<LineEnds>{{{100, 0}, {100, 500}},
                                                       {{200, 0}, {200, 500}},
                                                       {{424, 0}, {424, 500}}}));
    EXPECT_EQ(Labels(out), (std::vector<Label>{{{100, 0}, L"0%"}, {{200, 0}, L"50%"}, {{424, 0}, L"161,8%"}}));
}

TEST(FiboShapesTest, TimeZonesAtFibonacciOffsetsTimesTheMultiplier)
{
    LinearFormationFrame frame;
    auto zones = Make(FiboTimeZones, {At(5, 100), At(50, 100)});
    auto levels = FiboLevelsContainer::CreateTimeZoneLevels();
    // Left enabled, this level would add a line at record 5 + 2 × 2 = 9, x 90, between the first
    // two expected ones.
    levels->GetLevel(2)->Enabled(0); // "2"
    zones->SetParameter(FormationParam::FiboLevels,
                        SimpleValue(std::shared_ptr<SimpleValueObject>(std::make_shared<FiboFormationParamValue>(levels))));
    // The result is not checked here, but a refused multiplier would show in the positions below
    // unless it already was 2.
    zones->SetParameter(FormationParam::TimeZoneMultiplier, SimpleValue(2.0));
    std::vector<int> xs;
    for (const auto& [from, to] : Lines(Build(*zones, frame), false)) {
        EXPECT_EQ(from.y, 0);
        EXPECT_EQ(to.y, 500);
        xs.push_back(from.x);
    }
    // Records 5 + 2 × (0, 1, 3, 5, 8, 13, 21, 34); 55 and later lie past the pane.
    EXPECT_EQ(xs, (std::vector<int>{50, 70, 110, 150, 210, 310, 470, 730}));
}
