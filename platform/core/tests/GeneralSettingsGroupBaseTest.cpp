/*
 * Checks a settings group made of pages that come from several managers, and the parameters on
 * those pages. Each manager adds its page with the tree that holds the values and with itself as
 * the one to save it. The group then sends changed pages back to their managers, or has them
 * filled again from factory values. The test manager records what it is given to save, which shows
 * which pages were sent and with which values.
 */
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/GeneralSettingsParameter.h"
#include "platform/core/GeneralSettingsParametersContainer.h"
#include "platform/core/Settings.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// A group of the shared entry: each fill adds one page holding "Value",
// from the current tree or from the defaults.
class PageGroup : public GeneralSettingsGroupManagerBase {
public:
    // The current and the factory value differ in every test, so a page's number tells where it
    // came from.
    PageGroup(std::wstring caption, int current, int fabric)
        : m_caption(std::move(caption)), m_current(current), m_fabric(fabric)
    {
    }

    void CreateGroup(GeneralSettingsGroupBase& group, bool fromCurrent) override
    {
        auto node = std::make_shared<Settings>();
        (*node)[L"Value"] = fromCurrent ? m_current : m_fabric;
        auto page = std::make_shared<GeneralSettingsParametersContainer>(m_caption);
        // The parameter refers to the child inside `node` and does not copy it. The tree therefore
        // goes to the group together with the page, as the local pointer ends with this call.
        page->AddParameter((*node)[L"Value"]);
        group.AddPage(page, node, this);
    }
    // Keeps every saved value in order, so a page saved twice would show as two entries.
    bool SaveGroup(const Settings& node) override
    {
        saved.push_back(static_cast<int>(node[L"Value"]));
        return true;
    }
    int GetGroupKind() const override { return kSharedEntryGroup; }
    unsigned GetGroupNumber() const override { return 20; }
    std::wstring GetSettingsFilePath(bool) const override { return {}; }
    std::wstring GetRootName() const override { return L"Page"; }

    std::vector<int> saved;

private:
    std::wstring m_caption;
    int m_current;
    int m_fabric;
};

TEST(GeneralSettingsGroupBaseTest, TheSourceNodeNamesTheGroupAndResetKeepsTheName)
{
    GeneralSettingsGroupBase group;
    auto node = std::make_shared<Settings>();
    node->SetDisplayName(L"Ogólne");
    group.SetSettingsSourceNode(node);
    group.Parameters().AddParameter((*node)[L"A"]);
    EXPECT_EQ(group.GetName(), L"Ogólne");

    group.ResetContent();
    // The name came from the source node, yet it stays after the reset has dropped that node and
    // the parameters.
    EXPECT_EQ(group.GetName(), L"Ogólne");
    EXPECT_EQ(group.GetSettingsSourceNode(), nullptr);
    EXPECT_EQ(group.Parameters().GetParametersCount(), 0u);
}

TEST(GeneralSettingsGroupBaseTest, OnlyChangedPagesAreSavedAndOnlyOnce)
{
    PageGroup first(L"Pierwsza", 1, 10);
    PageGroup second(L"Druga", 2, 20);
    GeneralSettingsGroupBase shared;
    first.CreateGroup(shared, true);
    second.CreateGroup(shared, true);
    ASSERT_EQ(shared.GetPagesCount(), 2u);
    EXPECT_EQ(shared.GetPage(1).parameters->GetCaption(), L"Druga");

    shared.SetPageChanged(1);
    EXPECT_TRUE(shared.SaveSubgrupsNodes());
    // The first save cleared the changed mark, so this one succeeds with nothing to do. Otherwise
    // `second.saved` would hold 2 twice.
    EXPECT_TRUE(shared.SaveSubgrupsNodes());
    EXPECT_TRUE(first.saved.empty());
    EXPECT_EQ(second.saved, std::vector<int>{2});
}

TEST(GeneralSettingsGroupBaseTest, FactorySettingsRefillEveryPageAndSaveThemAll)
{
    PageGroup first(L"Pierwsza", 1, 10);
    PageGroup second(L"Druga", 2, 20);
    GeneralSettingsGroupBase shared;
    first.CreateGroup(shared, true);
    second.CreateGroup(shared, true);

    shared.LoadSubgroupsFabricSettings();
    // Still two pages and not four: refilling replaces the old pages and keeps their order.
    ASSERT_EQ(shared.GetPagesCount(), 2u);
    EXPECT_EQ(shared.GetPage(0).parameters->GetCaption(), L"Pierwsza");
    EXPECT_EQ(static_cast<int>(*shared.GetPage(1).parameters->GetParameter(0).GetNode()), 20);
    // No page was marked by hand. Loading factory values marks them all as changed, so 10 and 20
    // reach their managers.
    EXPECT_TRUE(shared.SaveSubgrupsNodes());
    EXPECT_EQ(first.saved, std::vector<int>{10});
    EXPECT_EQ(second.saved, std::vector<int>{20});
}

TEST(GeneralSettingsGroupBaseTest, AParameterWithSubParametersIsACategoryNamedAfterItsNode)
{
    Settings node;
    Settings& proxy = node[L"UpdaterProxy"];
    proxy.SetDisplayName(L"Serwer aktualizacji");
    GeneralSettingsParametersContainer page;
    // Adds a sibling after the reference to `proxy` was taken. The pointer checks below need a
    // child to keep its address when the tree grows.
    page.AddParameter(node[L"First"]);
    GeneralSettingsParametersContainer& category = page.AddParameterWithSubParameters(proxy);
    category.AddParameter(proxy[L"Address"]);

    ASSERT_EQ(page.GetParametersCount(), 2u);
    EXPECT_EQ(page.GetParameter(0).GetSubParameters(), nullptr);
    const GeneralSettingsParameter& parameter = page.GetParameter(1);
    EXPECT_EQ(parameter.GetNode(), &proxy);
    // The returned container is the one the page's parameter holds, so what is added through the
    // reference appears on the page.
    ASSERT_EQ(parameter.GetSubParameters(), &category);
    EXPECT_EQ(category.GetCaption(), L"Serwer aktualizacji");
    // Asking for Address again finds the existing child, so the addresses can be compared.
    EXPECT_EQ(category.GetParameter(0).GetNode(), &proxy[L"Address"]);
}

}  // namespace
