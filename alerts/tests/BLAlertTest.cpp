/*
 * Checks when an alert with a sell and a buy side fires and what it remembers between firings.
 * AddCompare builds the conditions, Feed sends values through the module to the stored alerts, and
 * FiredSides reads back from the host which sides fired. An alert therefore has to be stored in
 * the module before Feed can reach it. Other tests call the alert or one side directly, to check
 * the choice of updates worth running, the evaluation and its flags, and the saving and reading of
 * settings.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/BLAlert.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/Settings.h"

namespace {

class BLAlertTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        MakeModule();
    }

    // "argument OP constant" at the end of a side, which is enabled.
    static void AddCompare(BLDirectAlert& side, unsigned argId, unsigned op, double constant)
    {
        side.SetEnabled(true);
        // The current count as the index appends, so expressions are numbered in the order of the
        // calls, which the tests of the last evaluated index rely on.
        auto& e = side.AddExpression(side.GetExpressionsCount());
        e.SetOperandArg(Arg(argId), SimpleExpr::Left);
        e.GetConstant(SimpleExpr::Right).Set(constant, 0);
        e.GetConstant(SimpleExpr::Right).SetConstant(true);
        e.SetCompareOperator(op);
    }

    void Feed(unsigned argId, double value, int time)
    {
        // The time is an offset in milliseconds from a fixed moment, so two calls with the same
        // number carry equal timestamps. The case of an update seen already depends on that.
        module->ApplyArgValue(AlertExprArgValue(NDateTime::FromMilliseconds(1'700'000'000'000 + time), value, 2),
                              Arg(argId));
    }

    std::vector<int> FiredSides()
    {
        std::vector<int> sides;
        // In these lists 0 is the sell side and 1 is the buy side.
        for (const auto& info : host.generated)
            sides.push_back(info.GetSide());
        return sides;
    }
};

constexpr unsigned A = 1;
constexpr unsigned B = 2;
constexpr unsigned kGreater = SimpleExpr::Greater;
constexpr unsigned kLess = SimpleExpr::Less;

// One row of the table: build fills the alert before it is stored, the updates are then fed in
// order, and fired is everything generated by the end of the row.
struct FiringCase {
    const char* name;
    std::function<void(BLAlert&)> build;
    std::vector<std::tuple<unsigned, double, int>> updates;   // argument, value, time
    std::vector<int> fired;                                    // sides, in order
};

TEST_F(BLAlertTest, FiringTable)
{
    // The return type is spelled out because a deduced one would yield a copy of the side, and the
    // conditions have to be added to the alert itself.
    const auto sell = [](BLAlert& a) -> BLDirectAlert& { return a.GetSellSide(); };
    const auto buy = [](BLAlert& a) -> BLDirectAlert& { return a.GetBuySide(); };
    const FiringCase cases[] = {
        {"one side, all: fires on each change from false to true",
         [&](BLAlert& a) {
             // A at 1 cannot fire, as B has no value yet; B at 2 completes the pair and fires. A
             // at 3 changes nothing, since the result was already true. A falls to 5 at 4, and its
             // return to 12 at 5 is the second firing.
             AddCompare(sell(a), A, kGreater, 10);
             AddCompare(sell(a), B, kGreater, 10);
             sell(a).SetLogicOperator(BLDirectAlert::All);
         },
         {{A, 11, 1}, {B, 11, 2}, {A, 12, 3}, {A, 5, 4}, {A, 12, 5}},
         {0, 0}},
        {"one side, once only",
         [&](BLAlert& a) {
             AddCompare(sell(a), A, kGreater, 10);
             a.GetProps().OnlyOnce = true;
         },
         {{A, 11, 1}, {A, 5, 2}, {A, 11, 3}},
         {0}},
        {"two sides, once only: the first firing of either side ends it",
         [&](BLAlert& a) {
             // 11 fires the buy side. The 4 that follows would satisfy the sell side, but the one
             // firing allowed is spent.
             AddCompare(sell(a), A, kLess, 5);
             AddCompare(buy(a), A, kGreater, 10);
             a.GetProps().OnlyOnce = true;
         },
         {{A, 11, 1}, {A, 4, 2}, {A, 11, 3}},
         {1}},
        {"two sides alternate, buy first, without a change of result",
         [&](BLAlert& a) {
             // Both conditions hold throughout, yet 1, 2 and 3 fire buy, sell and buy: with two
             // sides it is the turn that matters, not a change from false to true.
             AddCompare(sell(a), A, kGreater, 0);
             AddCompare(buy(a), A, kGreater, 0);
         },
         {{A, 1, 1}, {A, 2, 2}, {A, 3, 3}},
         {1, 0, 1}},
        {"synchronous: both arguments must arrive anew",
         [&](BLAlert& a) {
             // B at 2 completes the first pair and buy fires. A at 3 is only half of a new pair,
             // so sell waits for B at 4.
             for (auto* side : {&sell(a), &buy(a)}) {
                 AddCompare(*side, A, kGreater, 0);
                 AddCompare(*side, B, kGreater, 0);
                 side->SetLogicOperator(BLDirectAlert::All);
             }
             a.GetProps().Synchronous = true;
         },
         {{A, 1, 1}, {B, 1, 2}, {A, 2, 3}, {B, 2, 4}},
         {1, 0}},
        {"not synchronous: every later update is fresh",
         [&](BLAlert& a) {
             // The same conditions and updates as in the synchronous case, but here A at 3 is
             // enough for sell, which leaves B at 4 to fire buy.
             for (auto* side : {&sell(a), &buy(a)}) {
                 AddCompare(*side, A, kGreater, 0);
                 AddCompare(*side, B, kGreater, 0);
                 side->SetLogicOperator(BLDirectAlert::All);
             }
         },
         {{A, 1, 1}, {B, 1, 2}, {A, 2, 3}, {B, 2, 4}},
         {1, 0, 1}},
        {"an update seen already (same series, same time) is not run again",
         [&](BLAlert& a) {
             // The repeat at time 2 is skipped although its value still holds; if it ran, there
             // would be a fourth firing.
             AddCompare(sell(a), A, kGreater, 0);
             AddCompare(buy(a), A, kGreater, 0);
         },
         {{A, 1, 1}, {A, 1, 2}, {A, 1, 2}, {A, 1, 3}},
         {1, 0, 1}},
        {"inactive alert never fires",
         [&](BLAlert& a) {
             AddCompare(sell(a), A, kGreater, 0);
             a.SetActive(false);
         },
         {{A, 1, 1}},
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The host's list grows across rows, so it is emptied before each one.
        host.generated.clear();
        auto alert = std::make_shared<BLAlert>();
        alert->GetProps().Name = L"Test";
        c.build(*alert);
        module->StoreAlert(alert);
        for (const auto& [arg, value, time] : c.updates)
            Feed(arg, value, time);
        EXPECT_EQ(FiredSides(), c.fired);
        // Otherwise this row's alert would also run on the values of the next row.
        module->RemoveAllAlerts();
    }
}

TEST_F(BLAlertTest, AnySideTestsTheReadyExpressionsAndNamesTheOneThatHeld)
{
    auto alert = std::make_shared<BLAlert>();
    // This expression, at index 0, is passed over while A has no value instead of failing the
    // side. 11 > 10 then holds at index 1, which is the index reported.
    AddCompare(alert->GetBuySide(), A, kGreater, 100);
    AddCompare(alert->GetBuySide(), B, kGreater, 10);
    module->StoreAlert(alert);
    Feed(B, 11, 1);   // A has no value yet
    ASSERT_EQ(FiredSides(), std::vector<int>{1});
    EXPECT_EQ(alert->GetBuySide().GetLastEvaluatedIndex(), 1);
}

// A side passes when it has valid expressions, fresh values and its
// evaluation holds, tried in this order. Passes takes them in one walk for
// "any": it must answer and leave the side (last evaluated index and result,
// updated flags) as the three steps do, over every mix of expressions that
// are not ready, stale, failing or holding, for each logic operator (2, read
// from a file, is neither), enabled or not, synchronous or not.
TEST_F(BLAlertTest, APassingSideIsTestedAsItsThreeStepsTestIt)
{
    // kStates is not a state but their number, used below as a number base.
    enum State { NotReady, Stale, Fails, Holds, kStates };
    for (const unsigned logic : {0u, 1u, 2u})
        for (int states = 0; states < kStates * kStates * kStates; ++states)
            for (const bool enabled : {true, false})
                for (const bool synchronous : {false, true}) {
                    BLDirectAlert side(AlertCommon::edatSell);
                    side.SetLogicOperator(logic);
                    std::vector<State> mix;
                    // Reads the three states as base-4 digits of the counter, lowest first. For 27
                    // they are 3, 2 and 1: the first expression holds, the second fails and the
                    // third is stale. The 64 counter values cover all mixes.
                    for (int i = 0, rest = states; i < 3; ++i, rest /= kStates) {
                        const auto state = static_cast<State>(rest % kStates);
                        mix.push_back(state);
                        const unsigned arg = static_cast<unsigned>(i + 1);
                        // Has to come before UpdateArgument, because the registry accepts values
                        // only for an argument in use and the expression is what takes that use.
                        AddCompare(side, arg, kGreater, 10);
                        if (state != NotReady)
                            Registry().UpdateArgument(Arg(arg), 2, state == Holds ? 11 : 5);
                        if (state != NotReady && state != Stale)
                            side.MarkArgumentUpdated(Arg(arg));
                    }
                    // Set after the loop, since AddCompare enables the side each time it is
                    // called.
                    side.SetEnabled(enabled);
                    // Copied before either side is tested, because testing changes the very state
                    // compared below.
                    BLDirectAlert stepwise = side;
                    SCOPED_TRACE(::testing::Message() << "logic " << logic << ", states " << mix[0] << mix[1]
                                                      << mix[2] << ", enabled " << enabled << ", synchronous "
                                                      << synchronous);
                    // The order and the short circuit matter: a step not reached leaves the copy's
                    // index, result and flags alone, and Passes must leave them the same.
                    const bool expected = stepwise.HasValidExpressions() && stepwise.HasFreshValues() &&
                                          stepwise.Evaluate(synchronous);
                    EXPECT_EQ(side.Passes(synchronous), expected);
                    EXPECT_EQ(side.GetLastEvaluatedIndex(), stepwise.GetLastEvaluatedIndex());
                    EXPECT_EQ(side.GetLastExecutionResult(), stepwise.GetLastExecutionResult());
                    // Only the left operands are compared, as the right ones are constants.
                    for (std::size_t i = 0; i < 3; ++i)
                        EXPECT_EQ(side.GetExpression(i).IsUpdated(SimpleExpr::Left),
                                  stepwise.GetExpression(i).IsUpdated(SimpleExpr::Left));
                }
}

TEST_F(BLAlertTest, AfterAFiringOnlyTheSideThatMayFireNextIsOfInterest)
{
    BLAlert alert;
    AddCompare(alert.GetSellSide(), B, kGreater, 0);
    AddCompare(alert.GetBuySide(), A, kGreater, 0);
    const auto t = NDateTime(2024, 3, 1, 10);
    EXPECT_TRUE(alert.ShouldExecute(Arg(B), t));   // never fired: everything goes
    // An alert that has never fired lets the update through without remembering it.
    EXPECT_EQ(alert.GetSeenUpdatesCount(), 0u);
    // Sell fired last, so buy is next. B appears only on the sell side and is turned away, while A
    // can still matter.
    alert.GetProps().LastGenerated = AlertCommon::edatSell;
    EXPECT_FALSE(alert.ShouldExecute(Arg(B), t));   // used only by the sell side
    EXPECT_TRUE(alert.ShouldExecute(Arg(A), t));
}

TEST_F(BLAlertTest, SeenUpdatesKeepOnePerExpression)
{
    BLAlert alert;
    AddCompare(alert.GetSellSide(), A, kGreater, 0);
    AddCompare(alert.GetSellSide(), A, kLess, 9);
    AddCompare(alert.GetSellSide(), B, kGreater, 0);
    // Set by hand because updates are not remembered before a first firing. Only the sell side has
    // expressions here, so its arguments stay of interest after its own firing.
    alert.GetProps().LastGenerated = AlertCommon::edatSell;
    const auto at = [](int s) { return NDateTime(2024, 3, 1, 10, 0, s); };
    // With three expressions there is room for three updates, so the fourth pushes out the one at
    // second 1 and leaves 2, 3 and 4.
    for (int s = 1; s <= 4; ++s)
        EXPECT_TRUE(alert.ShouldExecute(Arg(A), at(s)));
    EXPECT_EQ(alert.GetSeenUpdatesCount(), 3u);
    EXPECT_TRUE(alert.ShouldExecute(Arg(A), at(1)));    // the oldest was dropped
    EXPECT_FALSE(alert.ShouldExecute(Arg(A), at(4)));
    EXPECT_TRUE(alert.ShouldExecute(Arg(B), at(4)));    // another series
}

TEST_F(BLAlertTest, SettingsRoundTripKeepsTheFiringState)
{
    BLAlert stored;
    AddCompare(stored.GetSellSide(), A, kGreater, 3);
    AddCompare(stored.GetBuySide(), B, kLess, 1);
    stored.GetBuySide().SetLogicOperator(BLDirectAlert::All);
    stored.SetAssociatedArg(Arg(A));
    stored.SetId(4);
    stored.GetProps().Name = L"Miedź";
    stored.GetProps().LastGenerated = AlertCommon::edatBuy;
    stored.GetProps().Mail = true;
    Settings node;
    stored.Serialize(node);
    // These spellings are the stored key names, so renaming them would break the reading of
    // settings already saved.
    EXPECT_TRUE(node[L"Properties"].Exists(L"OnlcyOnce"));
    EXPECT_TRUE(node[L"Properties"].Exists(L"Synchronious"));

    BLAlert read;
    read.Unserialize(node, Asset(), {});
    EXPECT_EQ(read.GetId(), 4);
    // The expressions must carry the id of the alert that was read.
    EXPECT_EQ(read.GetSellSide().GetExpression(0).GetAlertId(), 4);
    EXPECT_EQ(read.GetProps().Name, L"Miedź");
    EXPECT_EQ(read.GetProps().LastGenerated, static_cast<unsigned>(AlertCommon::edatBuy));
    EXPECT_TRUE(read.GetProps().Mail);
    EXPECT_EQ(read.GetAssociatedArg(), Arg(A));
    EXPECT_EQ(read.GetBuySide().GetLogicOperator(), static_cast<unsigned>(BLDirectAlert::All));
    EXPECT_EQ(read.GetBuySide().GetExpression(0).GetArgument(SimpleExpr::Left), Arg(B));
    Settings again;
    read.Serialize(again);
    // Writing the alert again and comparing whole trees also covers the stored fields not checked
    // one by one above.
    EXPECT_EQ(again, node);
    EXPECT_TRUE(mediator.Errors().empty());
}

TEST_F(BLAlertTest, MissingKeysKeepTheirValuesAndAreLogged)
{
    Settings side;
    side[L"AllExpressions"];
    side[L"LogicOperator"] = 0u;
    BLDirectAlert read(AlertCommon::edatSell);
    read.Unserialize(side, Asset(), {});
    EXPECT_TRUE(read.IsEnabled());                  // no "SideEnabled": enabled
    EXPECT_FALSE(read.GetLastExecutionResult());    // no "LastExecutionResult": false

    Settings props;
    props[L"OnlcyOnce"] = true;
    AlertProps readProps;
    readProps.Unserialize(props);
    EXPECT_TRUE(readProps.OnlyOnce);
    EXPECT_EQ(readProps.Name, L"");
    EXPECT_EQ(mediator.CountErrors(L"'Nazwa alertu'"), 1);
    // The number depends on which keys AlertProps reads, so a further property read in the same
    // way would change it.
    EXPECT_EQ(mediator.CountErrors(L"Właściwości alertu: niepoprawny obiekt ustawień"), 6);
}

TEST_F(BLAlertTest, VanishedArgumentStopsTheAlert)
{
    auto alert = std::make_shared<BLAlert>();
    AddCompare(alert->GetSellSide(), A, kGreater, 0);
    // B is in no expression, only associated with the alert, so its loss alone must be enough to
    // stop it.
    alert->SetAssociatedArg(Arg(B));
    module->StoreAlert(alert);
    module->ApplyArgDestroyed(Arg(B));
    EXPECT_FALSE(alert->GetAssociatedArg().IsValid());
    EXPECT_FALSE(alert->IsExecuteAllowed());
    // 5 > 0 holds and A still exists, so the alert would fire here if it were still allowed to
    // run.
    Feed(A, 5, 1);
    EXPECT_TRUE(host.generated.empty());
    EXPECT_EQ(source.Balance(Arg(B)), 0);
}

} // namespace
