/*
 * Checks the registry of settings groups: it is walked in ascending group number whatever the
 * order of registration, and it refuses a null group or a number already taken. The tests also pin
 * down where each kind of iterator starts and that a copied iterator moves independently.
 */
#include "app/GeneralSettingsManager.h"
#include "platform/core/GeneralSettingsGroupBase.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// The smallest group that can be registered. Only its number and name matter here, so the other
// overrides do nothing or return fixed values.
class NumberedGroup : public GeneralSettingsGroupManagerBase {
public:
    NumberedGroup(unsigned number, std::wstring name) : m_number(number), m_name(std::move(name)) {}
    void CreateGroup(GeneralSettingsGroupBase&, bool) override {}
    int GetGroupKind() const override { return kOwnEntryGroup; }
    unsigned GetGroupNumber() const override { return m_number; }
    std::wstring GetSettingsFilePath(bool) const override { return {}; }
    std::wstring GetRootName() const override { return m_name; }

private:
    unsigned m_number;
    std::wstring m_name;
};

std::vector<std::wstring> Walk(const GeneralSettingsManager& manager)
{
    std::vector<std::wstring> names;
    // This iterator starts on the first group, so the loop needs no separate positioning step, and
    // an empty registry gives an empty list.
    for (GeneralSettingsManager::CConstIterator it(manager); it.IsNotEnd(); it.Next())
        names.push_back(std::to_wstring(it.Key()) + L" " + it.Value()->GetRootName());
    return names;
}

TEST(GeneralSettingsManagerTest, GroupsAreWalkedByNumberAndTheFirstOfANumberStays)
{
    GeneralSettingsManager manager;
    EXPECT_TRUE(Walk(manager).empty());
    EXPECT_TRUE(manager.RegisterGroup(std::make_shared<NumberedGroup>(10, L"Alerts")));
    EXPECT_TRUE(manager.RegisterGroup(std::make_shared<NumberedGroup>(0, L"Globals")));
    EXPECT_TRUE(manager.RegisterGroup(std::make_shared<NumberedGroup>(3, L"OrdersSheet")));
    EXPECT_FALSE(manager.RegisterGroup(std::make_shared<NumberedGroup>(3, L"Later")));
    EXPECT_FALSE(manager.RegisterGroup(nullptr));
    // Registered as 10, 0, 3 and walked as 0, 3, 10: keys compare as numbers, since as text 10
    // would come before 3. The second group numbered 3 has not replaced the first.
    EXPECT_EQ(Walk(manager), (std::vector<std::wstring>{L"0 Globals", L"3 OrdersSheet", L"10 Alerts"}));
}

TEST(GeneralSettingsManagerTest, AnIteratorFromTheOwnerStartsAtTheEndAndCopiesWalkAlone)
{
    GeneralSettingsManager manager;
    manager.RegisterGroup(std::make_shared<NumberedGroup>(1, L"A"));
    manager.RegisterGroup(std::make_shared<NumberedGroup>(2, L"B"));

    // Unlike the iterator used in Walk, this kind is at the end when built from the manager, even
    // though two groups are registered.
    GeneralSettingsManager::ConstIterator fresh(manager);
    EXPECT_FALSE(fresh.IsNotEnd());
    EXPECT_TRUE(fresh.IsEnd());

    GeneralSettingsManager::CConstIterator first(manager);
    GeneralSettingsManager::CConstIterator copy(first);
    // Moving the copy must leave the original on key 1.
    copy.Next();
    EXPECT_EQ(first.Key(), 1u);
    EXPECT_EQ(copy.Key(), 2u);
    copy.Next();
    EXPECT_TRUE(copy.IsEnd());
}

}  // namespace
