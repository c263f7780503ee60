/*
 * Checks the drawing model without any painting: which parameter values a drawing accepts, what
 * its kinds start with, how far a clone is independent, and how a chart's collection tracks the
 * active drawing. Parameters go in through SetParameter, which answers whether it took the value,
 * and are read back through GetParameter. The collection is asked by raw pointer, while the tests
 * hold their own shared pointers, so a removed drawing can still be used.
 */
#include "platform/modules/chart/ChartFormations.h"
#include "platform/modules/chart/FiboFormationParamValue.h"
#include "platform/modules/chart/Formation.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using P = FormationParam::Type;

// The cast to a reference throws std::bad_cast if the parameter holds another kind of object,
// which fails the test at once.
std::shared_ptr<FiboLevelsContainer> FiboLevels(const Formation& formation)
{
    return dynamic_cast<const FiboFormationParamValue&>(*formation.GetParameter(P::FiboLevels).AsObject()).Levels();
}

TEST(FormationTest, ParametersTakeOnlyValuesOfTheirKindAndRange)
{
    auto channel = Formation::Create(RegressionChannel);
    struct Case {
        P param;
        SimpleValue value;
        bool taken;
    };
    // The cases share one channel, so accepted values carry over: after kind 2 is taken, the
    // refused 3 must leave 2 in place. An unsigned parameter also refuses a double, even a whole
    // one such as 1.0.
    for (const Case& c : {
             Case{P::RegressionKind, SimpleValue(2u), true},
             Case{P::RegressionKind, SimpleValue(3u), false},
             Case{P::RegressionKind, SimpleValue(1.0), false},
             Case{P::RegressionDeviation, SimpleValue(0.0), true},
             Case{P::RegressionDeviation, SimpleValue(-1.0), false},
             Case{P::RegressionDeviation, SimpleValue(std::nan("")), false},
             Case{P::RegressionPrice, SimpleValue(4u), false},
             Case{P::OhlcAvailable, SimpleValue(false), false},   // the chart's, not the user's
             Case{P::Angle, SimpleValue(30.0), false},            // not this kind's
             Case{P::Name, SimpleValue(true), false},
             Case{P::Name, SimpleValue(std::wstring(L"Kanał")), true},
         }) {
        SCOPED_TRACE(c.param);
        // Read before the attempt, to show that a refused value changes nothing.
        const SimpleValue before = channel->GetParameter(c.param);
        EXPECT_EQ(channel->SetParameter(c.param, c.value), c.taken);
        EXPECT_EQ(channel->GetParameter(c.param), c.taken ? c.value : before);
    }
    // The setter reaches the value that SetParameter refused above.
    channel->SetOhlcAvailable(false);
    EXPECT_FALSE(channel->GetParameter(P::OhlcAvailable).AsBool());
}

TEST(FormationTest, KindsStartWithTheirDefaults)
{
    // A ray goes on past its second point only, a straight line also before its first, and a
    // segment does not go on after its end.
    EXPECT_TRUE(Formation::Create(Ray)->GetParameter(P::ExtendAfter).AsBool());
    EXPECT_FALSE(Formation::Create(Ray)->GetParameter(P::ExtendBefore).AsBool());
    EXPECT_TRUE(Formation::Create(StraightLine)->GetParameter(P::ExtendBefore).AsBool());
    EXPECT_FALSE(Formation::Create(Segment)->GetParameter(P::ExtendAfter).AsBool());
    EXPECT_EQ(Formation::Create(AngleLine)->GetParameter(P::Angle).AsDouble(), 45.0);
    EXPECT_FALSE(Formation::Create(Rectangle)->HasParameter(P::Angle));
    EXPECT_EQ(FiboLevels(*Formation::Create(FiboRetracement))->Size(), 9u);
}

TEST(FormationTest, ACloneSharesNoLevelListAndGivenListsAreCopied)
{
    auto original = Formation::Create(FiboRetracement);
    original->Points() = {{0.0, 1.0}, {10.0, 2.0}};
    auto copy = original->Clone();
    FiboLevels(*copy);   // a copy each time it is read
    auto levels = FiboLevels(*copy);
    // Changes only the list just read. The drawing sees it once the list is handed back through
    // SetParameter.
    levels->GetLevel(0)->Enabled(0);
    ASSERT_TRUE(copy->SetParameter(P::FiboLevels, SimpleValue(std::shared_ptr<SimpleValueObject>(
                                                      std::make_shared<FiboFormationParamValue>(levels)))));
    levels->GetLevel(1)->Enabled(0);   // the caller's list stays its own

    // Level 0 was switched off before the list was handed over and level 1 after it, so the
    // drawing must show 0 and 1.
    EXPECT_EQ(FiboLevels(*copy)->GetLevel(0)->Enabled(), 0);
    EXPECT_EQ(FiboLevels(*copy)->GetLevel(1)->Enabled(), 1);
    EXPECT_EQ(FiboLevels(*original)->GetLevel(0)->Enabled(), 1);
    // The points must be separate too: moving one in the copy leaves the original's at 1.0.
    copy->Points()[0].value = 5.0;
    EXPECT_EQ(original->Points()[0].value, 1.0);
}

TEST(FormationTest, TheActiveDrawingFollowsRemovals)
{
    ChartFormations formations;
    auto a = Formation::Create(Segment);
    auto b = Formation::Create(Segment);
    auto c = Formation::Create(Segment);
    formations.Add(a, false);
    formations.Add(b, false);
    formations.Add(c, true);
    ASSERT_EQ(formations.Active(), c.get());

    EXPECT_TRUE(formations.Remove(a.get()));   // before the active one: it stays active
    EXPECT_EQ(formations.Active(), c.get());
    // With a gone, c moves from index 2 to 1, and the active index has to move with it.
    EXPECT_EQ(formations.ActiveIndex(), 1u);
    // A second removal finds nothing and reports false.
    EXPECT_FALSE(formations.Remove(a.get()));
    EXPECT_TRUE(formations.RemoveActive());
    // Removing the active drawing selects no neighbour, although b is still on the chart.
    EXPECT_EQ(formations.Active(), nullptr);
    EXPECT_FALSE(formations.DuplicateActive({1.0, 1.0}));

    // Selects b first, so the null below proves that activating an unknown drawing clears an
    // existing selection.
    formations.Activate(b.get());
    c->Points() = {{0.0, 0.0}};
    formations.Activate(c.get());   // not on this chart: none
    EXPECT_EQ(formations.Active(), nullptr);
}

}   // namespace
