/*
 * Checks the tab the ribbon factory makes for the files generator: its caption, level and context
 * colour, its entry among the module tabs, and the controls of its three groups. The groups are
 * requested before they are inspected. A second test hands the tab creator a generator that is not
 * ready and expects it to fail and leave no tab behind.
 */
#include "ribbon/RibbonFilesGeneratorTabs.h"

#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/filesgen/AppFilesGeneratorConsumer.h"
#include "ribbon/FilesGenHistoryRangeManager.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "ribbon/tests/RibbonTestSupport.h"

#include <gtest/gtest.h>

namespace {

class NotReadyGenerator : public AppFilesGeneratorConsumer {
public:
    bool IsReady() const override { return false; }
};

// Ids come back in the order of the controls, so the comparisons below also fail when two controls
// swap places.
std::vector<unsigned> ControlIds(const RibbonTabGroup& group)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < group.GetControls().GetCount(); ++i)
        ids.push_back(group.GetControls().GetAt(i)->GetID());
    return ids;
}

}   // namespace

TEST(RibbonFilesGeneratorTabsTest, TheGreenContextTabOfTheGeneratorWithItsThreeGroups)
{
    FakeRibbonFrame frame;
    Valmoro4OrbisFactory edition;
    frame.edition = &edition;
    RibbonsFactory factory(&frame);
    ASSERT_TRUE(factory.CreateTabs());

    auto* tab = dynamic_cast<ValmoroTab*>(factory.FindTab(292));
    // The cast gives null for a missing tab as well as for one of another class; the ASSERT stops
    // the test before the pointer is used.
    ASSERT_NE(tab, nullptr);
    EXPECT_EQ(tab->GetCaption(), L"Pliki tekstowe");
    EXPECT_EQ(tab->GetLevel(), ertlModule);
    EXPECT_EQ(tab->GetContextColor(), ContextColor::Green);
    EXPECT_EQ(tab->GetContextCaption(), L"Pliki tekstowe");
    const auto* moduleTabs = factory.FindModuleTabs(GetAppFilesGeneratorConsumer());
    ASSERT_NE(moduleTabs, nullptr);
    EXPECT_EQ(moduleTabs->front(), tab);

    // The count and the groups are read only after this call, which sees to it that they exist.
    ASSERT_TRUE(tab->EnsureGroupsCreated());
    ASSERT_EQ(tab->GetGroupCount(), 3);
    EXPECT_EQ(tab->GetGroup(0)->GetCaption(), L"Okno");
    EXPECT_EQ(ControlIds(*tab->GetGroup(0)), std::vector<unsigned>{296});
    EXPECT_EQ(ControlIds(*tab->GetGroup(1)), (std::vector<unsigned>{298, 301, 300}));
    EXPECT_EQ(ControlIds(*tab->GetGroup(2)), (std::vector<unsigned>{302, 311}));
    EXPECT_EQ(tab->GetGroup(1)->GetControls().GetAt(0)->GetCaption(), L"Dodaj");
    auto* history = dynamic_cast<RibbonControlPopupEx*>(tab->GetGroup(2)->GetControls().GetAt(0));
    ASSERT_NE(history, nullptr);
    EXPECT_EQ(history->GetType(), ControlType::ButtonPopup);
    EXPECT_EQ(history->GetCaption(), L"Pobierz historię");
    EXPECT_NE(dynamic_cast<FilesGenHistoryRangeManager*>(history->GetPopupWindowManager()), nullptr);
}

TEST(RibbonFilesGeneratorTabsTest, WithoutAReadyGeneratorThereIsNoTabAndTheCreatorFails)
{
    FakeRibbonFrame frame;
    RibbonsFactory factory(&frame);
    // Only the bar is made, not the factory's tabs. A tab 292 found below could therefore come
    // only from the creator under test.
    ASSERT_TRUE(factory.CreateRibbonBar());
    NotReadyGenerator generator;
    RibbonFilesGeneratorTabs creator(&factory, factory.GetRibbonBar(), &generator);
    EXPECT_FALSE(creator.CreateTabs());
    EXPECT_EQ(factory.FindTab(292), nullptr);
}
