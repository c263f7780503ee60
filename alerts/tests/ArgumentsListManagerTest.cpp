/*
 * Exercises the registry's use counting, in which an argument has an entry only while something
 * holds a use of it. Uses are taken and given back either directly, with
 * IncrementArgumentInstanceCount and DecrementArgumentInstanceCount, or by SimpleExpr objects that
 * hold the argument as an operand. The tests check that the registry's entry, the test source's
 * registrations and the links in the alerts list agree, first step by step and then with several
 * threads competing.
 */
#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/AlertsListManager.h"
#include "alerts/ArgumentsListManager.h"
#include "alerts/SimpleExpr.h"

#include <atomic>
#include <optional>
#include <thread>

namespace {

class ArgumentsListManagerTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        MakeModule();
    }
};

TEST_F(ArgumentsListManagerTest, SourceIsAskedOnceAndToldWhenTheLastUseGoes)
{
    const auto d = Arg(1);
    // Held in optionals so that reset() can end each expression at a chosen moment; its
    // destruction is what gives the use back.
    auto first = std::make_optional<SimpleExpr>(-1, 0);
    auto second = std::make_optional<SimpleExpr>(-1, 1);
    first->SetOperandArg(d, SimpleExpr::Left);
    second->SetOperandArg(d, SimpleExpr::Right);
    // Two uses but one registration: the source is asked when the count goes from 0 to 1, not when
    // it goes from 1 to 2.
    EXPECT_EQ(source.registrations, 1);
    EXPECT_EQ(UseCount(d), 2);

    first.reset();
    EXPECT_EQ(UseCount(d), 1);
    EXPECT_EQ(source.unregistrations, 0);
    second.reset();
    EXPECT_EQ(source.unregistrations, 1);
    EXPECT_EQ(Registry().Find(d), nullptr);
}

TEST_F(ArgumentsListManagerTest, ValuesOnlyForArgumentsInUse)
{
    const auto d = Arg(1);
    // A value for an argument nobody uses is turned down, and the attempt must not create an entry
    // as a side effect.
    EXPECT_FALSE(Registry().UpdateArgument(d, 2, 5.0));
    EXPECT_EQ(Registry().Find(d), nullptr);
    // Unregistered: 0.0, precision 0, no value.
    EXPECT_EQ(Registry().ArgumentValue(d), 0.0);
    EXPECT_EQ(Registry().ArgumentPrecision(d), 0);
    EXPECT_FALSE(Registry().ArgumentInitialised(d));

    ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(d));
    // A use alone brings no value. ArgumentInitialised is what tells "nothing received yet" from a
    // received 0.0.
    EXPECT_FALSE(Registry().ArgumentInitialised(d));
    EXPECT_TRUE(Registry().UpdateArgument(d, 2, 5.0));
    EXPECT_TRUE(Registry().ArgumentInitialised(d));
    EXPECT_EQ(Registry().ArgumentValue(d), 5.0);
    EXPECT_EQ(Registry().ArgumentPrecision(d), 2);

    // Taken again after the last use went: no value until a new one arrives.
    Registry().DecrementArgumentInstanceCount(d);
    ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(d));
    EXPECT_FALSE(Registry().ArgumentInitialised(d));
}

TEST_F(ArgumentsListManagerTest, RefusedArgumentLeavesNoEntryAndNoLink)
{
    auto alert = std::make_shared<BLAlert>();
    module->GetAlertsList().InsertAlert(alert);
    const auto d = Arg(3);
    // The link is made by hand, as no expression of this alert uses the argument. The check for
    // one user below keeps the final check for none from passing merely because there was never a
    // link.
    module->GetAlertsList().UpdateLink(d, alert->GetId());
    std::set<BasicAlertInfo> users;
    module->GetAlertsList().GatherAssociatedAlertsInfo(d, users);
    ASSERT_EQ(users.size(), 1u);

    source.refuseAll = true;
    EXPECT_FALSE(Registry().IncrementArgumentInstanceCount(d));
    EXPECT_EQ(Registry().Find(d), nullptr);
    // Emptied so that whatever is found next can come only from the second gathering.
    users.clear();
    module->GetAlertsList().GatherAssociatedAlertsInfo(d, users);
    EXPECT_TRUE(users.empty());
}

TEST_F(ArgumentsListManagerTest, ArgumentOfNoKnownSourceIsRefused)
{
    EXPECT_FALSE(Registry().IncrementArgumentInstanceCount(AlertExprArgDesc(L"Nieznany", 1, L"x", L"")));
}

// Uses taken and given back from many threads at once, the count passing
// through 0 again and again: a use that is granted is never lost, and the
// source's registrations always match the registry.
TEST_F(ArgumentsListManagerTest, ConcurrentUsesNeverLoseTheRegistration)
{
    const auto d = Arg(7);
    constexpr int kThreads = 8;
    constexpr int kRounds = 3000;
    std::atomic<bool> go{false};
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t)
        threads.emplace_back([&] {
            // The threads wait for each other here, so that they all compete for the first and
            // last use rather than running one after another.
            while (!go)
                std::this_thread::yield();
            for (int i = 0; i < kRounds; ++i) {
                // A failed ASSERT leaves only this thread's function, so the joins below are still
                // reached.
                ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(d));
                Registry().DecrementArgumentInstanceCount(d);
            }
            // Each thread ends holding one use, so 8 uses remain, sharing a single registration at
            // the source.
            ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(d));
        });
    go = true;
    for (auto& thread : threads)
        thread.join();

    EXPECT_EQ(UseCount(d), kThreads);
    EXPECT_EQ(source.Balance(d), 1);
    EXPECT_TRUE(Registry().UpdateArgument(d, 2, 1.0));

    for (int t = 0; t < kThreads; ++t)
        Registry().DecrementArgumentInstanceCount(d);
    EXPECT_EQ(Registry().Find(d), nullptr);
    EXPECT_EQ(source.Balance(d), 0);
}

// An alert in the list keeps its link while other uses of its argument come
// and go on other threads.
TEST_F(ArgumentsListManagerTest, ConcurrentUsesKeepTheLinksOfStoredAlerts)
{
    const auto d = Arg(8);
    std::atomic<bool> stop{false};
    std::thread churn([&] {
        while (!stop) {
            if (Registry().IncrementArgumentInstanceCount(d))
                Registry().DecrementArgumentInstanceCount(d);
        }
    });
    for (int i = 0; i < 200; ++i) {
        auto alert = std::make_shared<BLAlert>();
        // From here the alert's own expression holds a use, so a give-back on the other thread
        // cannot be the last one and must not take the link away.
        alert->GetSellSide().AddExpression(0).SetOperandArg(d, SimpleExpr::Left);
        module->GetAlertsList().InsertAlert(alert);
        std::set<BasicAlertInfo> users;
        module->GetAlertsList().GatherAssociatedAlertsInfo(d, users);
        ASSERT_EQ(users.size(), 1u) << "round " << i;
        module->GetAlertsList().RemoveAlert(alert->GetId());
    }
    stop = true;
    churn.join();
    // Each round's alert has been removed and destroyed and the other thread has returned its
    // uses, so no registration may be left over.
    EXPECT_EQ(source.Balance(d), 0);
}

} // namespace
