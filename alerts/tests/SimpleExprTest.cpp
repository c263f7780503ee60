/*
 * Tests a single comparison between two operands, where an operand is either a constant or an
 * argument whose value comes from the registry. The fixture makes the alert module before each
 * test, since the arguments and their use counts live in its surroundings. A test usually fills
 * the operands, feeds values through UpdateArgument and then asks Compare, AsLimit or Describe.
 * The later tests follow what an operand leaves behind: uses counted by the registry, nodes in the
 * settings, and alerts removed once their sources refuse the arguments.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertTexts.h"
#include "alerts/ArgumentsListManager.h"
#include "alerts/SimpleExpr.h"
#include "platform/core/Settings.h"

#include <cmath>
#include <deque>
#include <limits>

namespace {

class SimpleExprTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        MakeModule();
    }
    // Builds an expression with constants on both sides, so that its result depends on the
    // operator and the two numbers alone and on no registry entry.
    static SimpleExpr Constants(double left, unsigned op, double right)
    {
        SimpleExpr e(-1, 0);
        e.GetConstant(SimpleExpr::Left).Set(left, 2);
        e.GetConstant(SimpleExpr::Left).SetConstant(true);
        e.GetConstant(SimpleExpr::Right).Set(right, 2);
        e.GetConstant(SimpleExpr::Right).SetConstant(true);
        e.SetCompareOperator(op);
        return e;
    }
};

TEST_F(SimpleExprTest, ComparesByTheOperatorWithIeeeRules)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        double left;
        unsigned op;
        double right;
        bool expected;
    };
    // NaN equals nothing, itself included, so Equal gives false and NotEqual gives true, while the
    // ordered operators give false. Code 6 names no operator: 5 against 1 is false under it, and
    // its name is an error text.
    const Case cases[] = {
        {3, SimpleExpr::Greater, 3, false},      {4, SimpleExpr::Greater, 3, true},
        {3, SimpleExpr::GreaterEqual, 3, true},  {2, SimpleExpr::GreaterEqual, 3, false},
        {2, SimpleExpr::Less, 3, true},          {3, SimpleExpr::LessEqual, 3, true},
        {3, SimpleExpr::Equal, 3, true},         {3, SimpleExpr::NotEqual, 3, false},
        {nan, SimpleExpr::Equal, nan, false},    {nan, SimpleExpr::NotEqual, 1, true},
        {nan, SimpleExpr::GreaterEqual, 1, false}, {5, 6, 1, false},
    };
    for (const auto& c : cases) {
        auto e = Constants(c.left, c.op, c.right);
        EXPECT_EQ(e.Compare(), c.expected) << c.left << " op " << c.op << " " << c.right;
    }
    EXPECT_EQ(SimpleExpr::GetOperatorName(1), L">=");
    EXPECT_EQ(SimpleExpr::GetOperatorName(6), L"ECmpOperator error");
}

// An argument compared with a constant, on either side, reads as "value op
// limit": for every operator and value (a NaN too) it holds exactly when the
// expression does. Anything else (two arguments, another argument, another
// entry) does not read so.
TEST_F(SimpleExprTest, AnArgumentAgainstAConstantReadsAsALimitOnItsValue)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    const auto d = Arg(1);
    // With the constant on the left the operator has to be turned round: "2 > d" reads as "d < 2",
    // so for d = 1 both hold and for d = 3 neither does. The operator loop runs to 6 to show that
    // an unknown code converts as well and still agrees with Compare.
    for (const auto side : {SimpleExpr::Left, SimpleExpr::Right}) {
        for (unsigned op = 0; op <= 6; ++op) {
            SimpleExpr e(-1, 0);
            e.SetOperandArg(d, side);
            const auto constant = side == SimpleExpr::Left ? SimpleExpr::Right : SimpleExpr::Left;
            e.GetConstant(constant).Set(2.0, 2);
            e.GetConstant(constant).SetConstant(true);
            e.SetCompareOperator(op);
            const auto entry = Registry().Find(d);
            double limit = 0;
            unsigned limitOp = 0;
            // An assertion, because the limit and operator filled in here are used by the checks
            // below.
            ASSERT_TRUE(e.AsLimit(d, entry.get(), limit, limitOp));
            EXPECT_FALSE(e.AsLimit(Arg(2), entry.get(), limit, limitOp));
            EXPECT_FALSE(e.AsLimit(d, nullptr, limit, limitOp));
            // NaN tells turning the operator round from negating it: "2 > d" is false for NaN, but
            // "not d >= 2" would be true.
            for (const double value : {1.0, 2.0, 3.0, nan}) {
                // Compare reads its operand from the registry, so the value handed to Holds has to
                // be stored there first.
                Registry().UpdateArgument(d, 2, value);
                EXPECT_EQ(SimpleExpr::Holds(limitOp, value, limit), e.Compare())
                    << "operator " << op << ", value " << value << ", argument " << (side == SimpleExpr::Left ? "left" : "right");
            }
        }
    }
    SimpleExpr both(-1, 0);
    both.SetOperandArg(Arg(1), SimpleExpr::Left);
    both.SetOperandArg(Arg(2), SimpleExpr::Right);
    double limit = 0;
    unsigned op = 0;
    EXPECT_FALSE(both.AsLimit(Arg(1), Registry().Find(Arg(1)).get(), limit, op));
}

// Ready and fresh are separate states. A value in the registry makes the expression ready, but it
// becomes fresh when the expression itself is told of the update through MarkArgumentUpdated.
TEST_F(SimpleExprTest, ArgumentOperandReadsTheRegistry)
{
    const auto d = Arg(1);
    SimpleExpr e(-1, 0);
    e.SetOperandArg(d, SimpleExpr::Left);
    e.GetConstant(SimpleExpr::Right).Set(10, 0);
    e.GetConstant(SimpleExpr::Right).SetConstant(true);
    EXPECT_FALSE(e.IsReady());
    Registry().UpdateArgument(d, 2, 12.5);
    EXPECT_TRUE(e.IsReady());
    EXPECT_FALSE(e.IsFresh());
    e.MarkArgumentUpdated(d);
    EXPECT_TRUE(e.IsFresh());
    // No operator was set, so the initial code 0 applies, which reads as ">": 12.5 > 10 holds.
    // After the next update 9 > 10 does not, and Compare sees the new value without another mark.
    EXPECT_TRUE(e.Compare());
    Registry().UpdateArgument(d, 2, 9.0);
    EXPECT_FALSE(e.Compare());
}

// The first flag of Describe puts a line break and a tab in front, and the second adds the current
// values of the arguments.
TEST_F(SimpleExprTest, DescribeTexts)
{
    auto constants = Constants(1.5, SimpleExpr::Less, 2);
    EXPECT_EQ(constants.Describe(false, true), L"1.5<  2  źródło: ");

    const auto d = Arg(1);
    SimpleExpr e(-1, 0);
    e.SetOperandArg(d, SimpleExpr::Left);
    e.SetOperandArg(Arg(2, L"PKOBP"), SimpleExpr::Right);
    // Only the left argument gets a value, so the right one is described with 0. The text ends
    // with the source name of each argument, joined without a separator, which is why it appears
    // twice; two constants leave that part empty.
    Registry().UpdateArgument(d, 2, 40.25);
    EXPECT_EQ(e.Describe(false, true),
              L"KGHM (Kurs)    wartość: 40.25    >  PKOBP (Kurs)    wartość: 0      źródło: TabelaTabela");
    EXPECT_EQ(e.Describe(true, false), L"\n\tKGHM (Kurs)    >  PKOBP (Kurs)      źródło: TabelaTabela");
}

// Each operand that holds an argument counts as one use of it in the registry. A copy takes uses
// of its own and gives them back when it is destroyed, so the counts return to 1 and 2 after the
// inner block.
TEST_F(SimpleExprTest, CopiesAndAssignmentsKeepOneUsePerOperand)
{
    const auto a = Arg(1);
    const auto b = Arg(2);
    std::deque<SimpleExpr> side;
    side.emplace_back(-1, 0).SetOperandArg(a, SimpleExpr::Left);
    side.back().SetOperandArg(b, SimpleExpr::Right);
    side.emplace_back(-1, 1).SetOperandArg(b, SimpleExpr::Left);
    EXPECT_EQ(UseCount(a), 1);
    EXPECT_EQ(UseCount(b), 2);
    {
        SimpleExpr copy = side.front();
        EXPECT_EQ(UseCount(a), 2);
        EXPECT_EQ(UseCount(b), 3);
    }
    EXPECT_EQ(UseCount(a), 1);
    EXPECT_EQ(UseCount(b), 2);

    // Assigning a list over another: counts equal the operands that hold.
    std::deque<SimpleExpr> other;
    other.emplace_back(-1, 0).SetOperandArg(b, SimpleExpr::Left);
    // Before this b has three uses, two from side and one from other. The assignment releases the
    // one in other and adds two for the copied operands, giving 4; a count of 5 would mean the
    // overwritten use was kept.
    other = side;
    EXPECT_EQ(UseCount(a), 2);
    EXPECT_EQ(UseCount(b), 4);
    side.erase(side.begin());   // shifts the second expression forward
    // What remains is one use of a in other, and for b two in other and one in side.
    EXPECT_EQ(UseCount(a), 1);
    EXPECT_EQ(UseCount(b), 3);
}

// An operand is stored under a node that tells its kind, so a constant on the left writes
// LeftConstArg and no LeftArgDescription. Reading back goes by which node exists.
TEST_F(SimpleExprTest, SettingsRoundTripAndBrokenNodes)
{
    SimpleExpr stored(-1, 0);
    stored.GetConstant(SimpleExpr::Left).Set(2.5, 1);
    stored.GetConstant(SimpleExpr::Left).SetConstant(true);
    stored.SetOperandArg(Arg(4), SimpleExpr::Right);
    stored.SetCompareOperator(SimpleExpr::LessEqual);
    Settings node;
    stored.Serialize(node);
    EXPECT_TRUE(node.Exists(L"LeftConstArg"));
    EXPECT_FALSE(node.Exists(L"LeftArgDescription"));
    EXPECT_TRUE(node.Exists(L"RightArgDescription"));

    SimpleExpr read(-1, 0);
    read.Unserialize(node, Asset(), {});
    EXPECT_TRUE(read.GetConstant(SimpleExpr::Left).IsConstant());
    EXPECT_EQ(read.GetConstant(SimpleExpr::Left).GetValue(), 2.5);
    EXPECT_EQ(read.GetArgument(SimpleExpr::Right), Arg(4));
    EXPECT_EQ(read.GetCompareOperator(), static_cast<unsigned>(SimpleExpr::LessEqual));

    // A refused argument leaves the operand empty; a missing operator keeps
    // the expression's own and is logged.
    source.refuseAll = true;
    // This node holds a left argument written by hand and no operator, so one read meets both the
    // refusal and the missing operator. Code 0 is what the new expression started with.
    Settings refused;
    Arg(5).Serialize(refused[L"LeftArgDescription"]);
    SimpleExpr empty(-1, 0);
    empty.Unserialize(refused, Asset(), {});
    EXPECT_FALSE(empty.GetArgument(SimpleExpr::Left).IsValid());
    EXPECT_FALSE(empty.GetConstant(SimpleExpr::Left).IsConstant());
    EXPECT_EQ(empty.GetCompareOperator(), 0u);
    EXPECT_EQ(mediator.CountErrors(L"niepoprawny obiekt ustawień operatora porównania"), 1);

    empty.Unserialize(Settings::InvalidVariable, Asset(), {});
    // Kept in a local so that begin and end belong to the same list.
    const auto errors = mediator.Errors();
    EXPECT_EQ(std::count(errors.begin(), errors.end(),
                         L"SimpleExpr::Unserialize: Wyrażenie alertu: niepoprawny obiekt ustawień"),
              1);
}

TEST_F(SimpleExprTest, AlertWhoseSourcesWentIsRemovedAndLoggedOnce)
{
    auto alert = std::make_shared<BLAlert>();
    alert->GetProps().Name = L"Stary";
    alert->GetSellSide().SetEnabled(true);
    auto& e = alert->GetSellSide().AddExpression(0);
    e.SetOperandArg(Arg(1), SimpleExpr::Left);
    e.SetOperandArg(Arg(2), SimpleExpr::Right);
    module->StoreAlert(alert);
    const int id = alert->GetId();
    source.unsupported = {Arg(1), Arg(2)};

    // The result is false even though the alert is removed, so the removal is checked through the
    // list, the grid and the log.
    EXPECT_FALSE(module->GetAlertsList().RemoveIncompleteAlerts());
    EXPECT_EQ(module->GetAlertsList().GetAlertsCount(), 0u);
    EXPECT_EQ(module->GetAlertsListGrid().GetRowIdxForAlert(id), -1);
    const auto infos = mediator.Infos();
    // The two messages begin differently, so neither count includes the other: one reports the
    // incomplete alert by name, the other the removal itself.
    EXPECT_EQ(std::count(infos.begin(), infos.end(), L"Alert lokalny niekompletny usunięcie -  - Stary"), 1);
    EXPECT_EQ(std::count_if(infos.begin(), infos.end(),
                            [](const std::wstring& l) { return l.starts_with(L"Alert lokalny usunięcie - "); }),
              1);
}

// The same argument stands on both sides, so a single call has to empty both operands. With the
// last use gone the registry drops its entry, and a second call finds nothing to deactivate and
// returns false.
TEST_F(SimpleExprTest, DeactivatingAVanishedArgumentEmptiesItsOperands)
{
    const auto d = Arg(1);
    SimpleExpr e(-1, 0);
    e.SetOperandArg(d, SimpleExpr::Left);
    e.SetOperandArg(d, SimpleExpr::Right);
    e.MarkArgumentUpdated(d);
    EXPECT_TRUE(e.DeactivateArgUsage(d));
    EXPECT_FALSE(e.GetArgument(SimpleExpr::Left).IsValid());
    EXPECT_FALSE(e.IsUpdated(SimpleExpr::Right));
    EXPECT_EQ(Registry().Find(d), nullptr);
    EXPECT_FALSE(e.DeactivateArgUsage(d));
}

} // namespace
