#include "platform/core/Settings.h"
#include "platform/core/SettingsNameIndex.h"

#include <gtest/gtest.h>

#include <random>
#include <set>
#include <string>
#include <vector>

namespace {

// Many inserts and erases in a shuffled order, checked after each step
// against the set of names that must be found: erasing from the open table
// must never hide an entry placed behind the erased one.
TEST(SettingsNameIndexTest, FindsExactlyTheNamesInAfterShuffledInsertsAndErases)
{
    Settings owner;
    std::vector<Settings*> nodes;
    for (int i = 0; i < 300; ++i)
        nodes.push_back(&owner[L"Key" + std::to_wstring(i)]);

    std::mt19937 random(7);
    SettingsNameIndex index;
    std::set<Settings*> in;
    for (int step = 0; step < 3000; ++step) {
        Settings* node = nodes[random() % nodes.size()];
        if (in.count(node)) {
            index.Erase(node);
            in.erase(node);
        } else {
            ASSERT_TRUE(index.Insert(node));
            in.insert(node);
        }
        if (step % 100 == 0) {
            for (Settings* each : nodes)
                ASSERT_EQ(index.Find(each->GetName()), in.count(each) ? each : nullptr) << step;
        }
    }
}

TEST(SettingsNameIndexTest, RefusesASecondNodeOfATakenNameAndForgetsAnErasedOne)
{
    Settings first;
    Settings second;
    Settings& a = first[L"Nazwa"];
    Settings& b = second[L"Nazwa"];
    SettingsNameIndex index;
    EXPECT_EQ(index.Find(L"Nazwa"), nullptr);
    index.Erase(&a);   // not in: nothing happens
    EXPECT_TRUE(index.Insert(&a));
    EXPECT_FALSE(index.Insert(&b));
    EXPECT_EQ(index.Find(L"Nazwa"), &a);
    index.Erase(&b);   // another node of that name stays
    EXPECT_EQ(index.Find(L"Nazwa"), &a);
    index.Erase(&a);
    EXPECT_EQ(index.Find(L"Nazwa"), nullptr);
    EXPECT_TRUE(index.Insert(&b));
}

} // namespace
