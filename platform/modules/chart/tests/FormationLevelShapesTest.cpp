/*
 * Runs the same checks over the drawing kinds built from levels or repeated lines, to pin down
 * what they share. These are which kinds the builder accepts, that it yields nothing before the
 * last point is placed or on an empty pane, and that extreme input keeps its output inside the
 * pane. The tests walk one shared list of kinds, so a kind missing from that list goes untested
 * here.
 */
#include "platform/modules/chart/tests/FormationShapesTestHelpers.h"

#include <cmath>
#include <limits>

namespace {

// A new kind handled by FormationLevelShapes belongs in this list, since the three tests below
// take their kinds from it.
const FormationType kKinds[] = {AndrewsPitchfork, Fan,           CycleLines,     GannLine,      GannGrid,
                                GannFan,          FiboRetracement, FiboFan,      FiboArcs,      FiboProjection,
                                FiboTimeRange,    FiboTimeZones, RegressionChannel};

} // namespace

TEST(FormationLevelShapesTest, HandlesTheLevelKindsOnly)
{
    for (const FormationType kind : kKinds)
        EXPECT_TRUE(FormationLevelShapes::Handles(kind)) << kind;
    for (const FormationType kind : {NoFormation, FormationType::Segment, Ray, Triangle, Symbol, TextLabel, Eraser})
        EXPECT_FALSE(FormationLevelShapes::Handles(kind)) << kind;
}

TEST(FormationLevelShapesTest, NothingUntilEveryPointIsPlacedOrWithoutAPane)
{
    LinearFormationFrame frame;
    // Filled before the frame is copied, so that the two frames differ in nothing but the pane.
    frame.closes.assign(50, 100.0);
    LinearFormationFrame noPane = frame;
    noPane.pane = CRect{0, 0, 0, 0};
    for (const FormationType kind : kKinds) {
        auto formation = Formation::Create(kind);
        const int needed = FormationLevelShapes::PointCount(kind);
        // Places one point fewer than the kind needs: for three points these are (10, 100) and
        // (20, 120). A kind that needs one point gets none.
        for (int i = 0; i + 1 < needed; ++i)
            formation->Points().push_back(At(10 + 10 * i, 100 + 20 * i));
        EXPECT_TRUE(Build(*formation, frame).empty()) << kind;
        // The completing point differs in record and value from those before it, so the drawing
        // has a real size and must yield something.
        formation->Points().push_back(At(40, 150));
        EXPECT_FALSE(Build(*formation, frame).empty()) << kind;
        EXPECT_TRUE(Build(*formation, noPane).empty()) << kind;
    }
}

// Equal points, points far outside the pane, huge and non-finite values:
// no kind divides by zero or yields a piece outside the pane.
TEST(FormationLevelShapesTest, DegenerateAndFarPointsStayInsideThePane)
{
    constexpr double kHuge = 1e300;
    constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
    // In order: all points equal, one shared record, one shared value, far out on both axes, far
    // to the right but a record apart, huge values, and a non-finite point in the middle.
    const std::vector<std::vector<FormationPoint>> pointSets = {
        {At(20, 100), At(20, 100), At(20, 100)},
        {At(20, 100), At(20, 200), At(20, 150)},
        {At(20, 100), At(40, 100), At(60, 100)},
        {At(-1e6, -1e6), At(1e6, 1e6), At(3e6, -1e6)},
        {At(1e9, 100), At(1e9 + 1, 200), At(1e9 + 2, 150)},
        {At(20, kHuge), At(30, -kHuge), At(40, kHuge)},
        {At(20, 100), At(kNaN, kNaN), At(30, 150)},
    };
    LinearFormationFrame frame;
    frame.closes.assign(50, 100.0);
    frame.closes[7] = kNaN;
    for (const FormationType kind : kKinds)
        for (const auto& points : pointSets) {
            auto formation = Formation::Create(kind);
            // Kinds that need fewer than three points get the full set too, so surplus points are
            // exercised as well.
            formation->Points() = points;
            for (const auto& piece : Build(*formation, frame))
                for (const CPoint p : piece.points) {
                    // The pane edges count as inside. A drawing that yields no pieces passes, and
                    // the first stray point ends the test.
                    ASSERT_GE(p.x, 0) << kind;
                    ASSERT_LE(p.x, 1000) << kind;
                    ASSERT_GE(p.y, 0) << kind;
                    ASSERT_LE(p.y, 500) << kind;
                }
        }
}
