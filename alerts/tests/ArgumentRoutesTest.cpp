#include "alerts/tests/AlertsTestSupport.h"

#include "alerts/ArgumentRoutes.h"
#include "platform/core/AlertExprArgValue.h"

namespace {

class ArgumentRoutesTest : public AlertsTest {
protected:
    void SetUp() override
    {
        AlertsTest::SetUp();
        MakeModule();
    }

    int StoreAlert(const std::wstring& name, const AlertExprArgDesc& argument)
    {
        return StorePositiveAlert(name, argument, false)->GetId();
    }

    // Each value a second after the one before.
    void Apply(const AlertExprArgDesc& argument, double value)
    {
        module->ApplyArgValue(AlertExprArgValue(NDateTime(2024, 3, 1, 10, 15, m_seconds++), value, 2), argument);
    }
    std::vector<std::wstring> Fired()
    {
        std::lock_guard lock(host.mutex);
        std::vector<std::wstring> names;
        for (const auto& info : host.generated)
            names.push_back(info.GetAlertName());
        return names;
    }

private:
    int m_seconds = 0;
};

// A kept entry stores values only while it is the registry's: one that left
// the registry, was cleared away or replaced takes none, and the registry's
// new entry does.
TEST_F(ArgumentRoutesTest, AKeptEntryGivesWayToTheRegistrysOwn)
{
    ArgumentRoutes routes(Registry(), module->GetAlertsList());
    const auto d = Arg(5);
    ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(d));
    EXPECT_NE(routes.Store(d, 2, 1.0), nullptr);
    EXPECT_NE(routes.Store(d, 2, 1.5), nullptr);
    const auto first = Registry().Find(d);

    Registry().DecrementArgumentInstanceCount(d);   // the last use: the entry leaves
    EXPECT_EQ(routes.Store(d, 2, 2.0), nullptr);
    EXPECT_EQ(first->GetValue(), 1.5);
    ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(d));
    EXPECT_FALSE(Registry().ArgumentInitialised(d));
    EXPECT_NE(routes.Store(d, 3, 4.0), nullptr);
    EXPECT_EQ(Registry().ArgumentValue(d), 4.0);
    EXPECT_EQ(Registry().ArgumentPrecision(d), 3);

    Registry().Clear();   // before a desktop load, the uses still held
    ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(d));
    EXPECT_NE(routes.Store(d, 2, 6.0), nullptr);
    EXPECT_EQ(Registry().ArgumentValue(d), 6.0);

    const auto replaced = Registry().Find(d);
    Registry().Register(d);   // a fresh entry, not in use
    EXPECT_TRUE(replaced->IsDetached());
    EXPECT_EQ(routes.Store(d, 2, 7.0), nullptr);
    EXPECT_EQ(replaced->GetValue(), 6.0);
    EXPECT_EQ(routes.Store(AlertExprArgDesc(), 2, 1.0), nullptr);
}

// Many arguments come and go: each value still reaches the registry's
// entry of its own argument.
TEST_F(ArgumentRoutesTest, ManyArgumentsComingAndGoingKeepTheirOwnValues)
{
    ArgumentRoutes routes(Registry(), module->GetAlertsList());
    for (unsigned round = 0; round < 4; ++round) {
        for (unsigned id = 1; id <= 200; ++id)
            ASSERT_TRUE(Registry().IncrementArgumentInstanceCount(Arg(id + round * 100)));
        for (unsigned id = 1; id <= 200; ++id)
            ASSERT_NE(routes.Store(Arg(id + round * 100), 2, id + round * 1000.0), nullptr);
        for (unsigned id = 1; id <= 200; ++id) {
            EXPECT_EQ(Registry().ArgumentValue(Arg(id + round * 100)), id + round * 1000.0);
            Registry().DecrementArgumentInstanceCount(Arg(id + round * 100));
        }
        EXPECT_EQ(routes.Store(Arg(1 + round * 100), 2, 0.0), nullptr);
    }
}

// The module's values follow the links as they change after an argument's
// first value: alerts stored, removed, and all state cleared.
TEST_F(ArgumentRoutesTest, ValuesFollowTheLinksAsTheyChange)
{
    const auto d = Arg(1);
    SimpleExpr windowCopy(-1, 0);   // a use without a link, as an edited copy holds
    windowCopy.SetOperandArg(d, SimpleExpr::Left);
    Apply(d, 1);
    EXPECT_EQ(Registry().ArgumentValue(d), 1.0);

    const int a = StoreAlert(L"A", d);   // the argument's links are made
    Apply(d, 5);
    EXPECT_EQ(Fired(), std::vector<std::wstring>{L"A"});

    StoreAlert(L"B", d);
    Apply(d, -1);
    Apply(d, 5);
    EXPECT_EQ(Fired(), (std::vector<std::wstring>{L"A", L"A", L"B"}));

    module->RemoveAlert(a);
    Apply(d, -1);
    Apply(d, 5);
    EXPECT_EQ(Fired().size(), 4u);
    EXPECT_EQ(Fired().back(), L"B");

    module->ClearAllState();
    Apply(d, -1);
    StoreAlert(L"C", d);
    Apply(d, 5);
    EXPECT_EQ(Fired().size(), 5u);
    EXPECT_EQ(Fired().back(), L"C");
}

} // namespace
