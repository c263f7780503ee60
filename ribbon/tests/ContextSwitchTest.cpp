/*
 * Drives a ribbon through context requests and simulated clicks, then checks which tabs show and
 * which one is selected. The fixture registers one main tab, two levels of tabs for a chart module
 * and one for a table module. A click sets the level the bar remembers, and later context requests
 * use that level to pick a tab of the module that comes up. Most cases therefore depend on the
 * order of the Show and UserClicks calls.
 */
#include "ribbon/tests/RibbonTestSupport.h"

#include "platform/core/UpdateRibbonContext.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

namespace {

// Made-up addresses that serve only as keys for registering and looking up tabs. Nothing may
// dereference them.
IGenericModule* const kChart = reinterpret_cast<IGenericModule*>(0x10);
IGenericModule* const kTable = reinterpret_cast<IGenericModule*>(0x20);
IGenericModule* const kUnknown = reinterpret_cast<IGenericModule*>(0x30);

struct ContextFixture : testing::Test {
    // Declared before the factory that holds its address, so it is built first and destroyed last.
    FakeRibbonFrame frame;
    RibbonsFactory factory{&frame};
    ValmoroRibbonBar* bar = nullptr;
    CountingTab* home = nullptr;
    CountingTab* chart = nullptr;
    CountingTab* series = nullptr;
    CountingTab* table = nullptr;

    void SetUp() override
    {
        ASSERT_TRUE(factory.CreateRibbonBar());
        bar = factory.GetRibbonBar();
        home = Add(ertlMain, nullptr);
        factory.RegisterMainTab(home);
        chart = Add(ertlModule, kChart);
        series = Add(ertlObject, kChart);
        table = Add(ertlModule, kTable);
    }
    // The bar takes ownership and the returned pointer is only borrowed. A tab without a module is
    // not registered here, which is why SetUp registers the main tab itself.
    CountingTab* Add(ERibbonTabLevel level, IGenericModule* module)
    {
        auto* tab = static_cast<CountingTab*>(bar->AddTab(109, std::make_unique<CountingTab>(level)));
        if (module)
            factory.RegisterModuleTab(109, module, tab);
        return tab;
    }
    void Show(IGenericModule* module, bool preserve = false)
    {
        factory.UpdateContextTabs(UpdateRibbonContext(module, preserve, L"Okno"));
    }
    // Goes through the mouse message rather than a selection call, so the bar treats it as the
    // user's own choice and remembers the level. The tab's module has to be shown first; the 2
    // pixel offset lands inside the tab.
    void UserClicks(RibbonTab* tab)
    {
        const CRect rect = bar->GetTabRect(tab);
        bar->SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(rect.left + 2, rect.top + 2));
    }
};

TEST_F(ContextFixture, ModuleTabsShowWithTheirHeaderAndBuildGroupsOnce)
{
    Show(kChart);
    EXPECT_TRUE(chart->IsVisible());
    EXPECT_TRUE(series->IsVisible());
    EXPECT_FALSE(table->IsVisible());
    EXPECT_EQ(chart->GetContextCaption(), L"Okno");
    EXPECT_EQ(bar->GetSelectedTab(), home) << "current tab stays while nothing is remembered";
    Show(kTable);
    Show(kChart);
    // The chart module came up twice, yet its groups were built only the first time.
    EXPECT_EQ(chart->builds, 1);
    EXPECT_EQ(table->builds, 1);
}

TEST_F(ContextFixture, TheChosenLevelComesBackAcrossModules)
{
    Show(kChart);
    UserClicks(series);
    Show(kTable);
    EXPECT_EQ(bar->GetSelectedTab(), table) << "no level 3: its highest level below";
    EXPECT_EQ(bar->GetRememberedLevel(), ertlObject) << "a fallback keeps the chosen level";
    Show(kChart);
    EXPECT_EQ(bar->GetSelectedTab(), series);

    Show(kTable);
    // Changed while the chart tabs are hidden, so it takes effect at the next request for that
    // module.
    series->available = false;
    Show(kChart);
    EXPECT_EQ(bar->GetSelectedTab(), chart) << "the chosen level is gone: the highest below it";
    series->available = true;
    Show(kTable);
    Show(kChart);
    EXPECT_EQ(bar->GetSelectedTab(), series) << "the chosen level survives the fallbacks";
}

TEST_F(ContextFixture, AnUnavailableSelectedTabIsHidden)
{
    Show(kChart);
    UserClicks(series);
    series->available = false;
    // The same module is requested again: availability is checked anew even though the context has
    // not changed.
    Show(kChart);
    EXPECT_FALSE(series->IsVisible());
    EXPECT_NE(bar->GetSelectedTab(), series);
}

TEST_F(ContextFixture, NoModuleKeepsAMainTabAndLeavesTheModuleForTheFirstMainTab)
{
    Show(kChart);
    Show(nullptr);
    EXPECT_EQ(bar->GetSelectedTab(), home);
    EXPECT_FALSE(chart->IsVisible());
    EXPECT_EQ(bar->GetRememberedLevel(), ertlMain);

    Show(kChart);
    // This time a module tab is selected when the module goes away, so the selection has to move
    // to the main tab instead of just staying there.
    UserClicks(chart);
    Show(nullptr);
    EXPECT_EQ(bar->GetSelectedTab(), home);
    EXPECT_FALSE(series->IsVisible());
}

TEST_F(ContextFixture, SelectionOnlyRequests)
{
    Show(kChart);
    factory.UpdateContextTabs(UpdateRibbonContext::SelectTabOfLevel(ertlObject));
    EXPECT_EQ(bar->GetSelectedTab(), home) << "a request without a module is a module never registered";

    // True here does not mean that the selection moved: a module never registered is reported as
    // done and home stays selected.
    EXPECT_TRUE(factory.SelectModuleTabOfLevel(kUnknown, ertlModule));
    EXPECT_EQ(bar->GetSelectedTab(), home);
    UserClicks(chart);
    EXPECT_FALSE(factory.SelectModuleTabOfLevel(kTable, ertlModule)) << "table tabs are hidden";
    EXPECT_EQ(bar->GetSelectedTab(), chart);
    EXPECT_TRUE(factory.SelectModuleTabOfLevel(kChart, ertlObject));
    EXPECT_EQ(bar->GetSelectedTab(), series);
}

TEST_F(ContextFixture, PreservedContextDoesNotMoveTheRememberedLevel)
{
    Show(kChart);
    UserClicks(series);
    // The table has no tab of the remembered level, so its own tab is selected, but the level
    // chosen by the click must survive for the return to the chart.
    Show(kTable, true);
    EXPECT_EQ(bar->GetSelectedTab(), table);
    EXPECT_EQ(bar->GetRememberedLevel(), ertlObject);
    Show(kChart);
    EXPECT_EQ(bar->GetSelectedTab(), series);
}

TEST_F(ContextFixture, RenamingKeepsSelectionAndStyleEditSwapsTabs)
{
    Show(kChart);
    UserClicks(chart);
    factory.SetModuleContextCaption(kChart, L"Wykres KGHM");
    // Read from the other tab of the module, since the new caption has to reach both and not just
    // the selected one.
    EXPECT_EQ(series->GetContextCaption(), L"Wykres KGHM");
    EXPECT_EQ(bar->GetSelectedTab(), chart);
    EXPECT_TRUE(series->IsVisible());

    auto* style = static_cast<ValmoroTab*>(bar->AddTab(109, std::make_unique<CountingTab>(ertlModule)));
    factory.RegisterStyleEditTab(style);
    factory.ShowStyleEditTabs(true, {style});
    EXPECT_EQ(bar->GetSelectedTab(), style);
    EXPECT_FALSE(home->IsVisible());
    EXPECT_FALSE(chart->IsVisible());
    // Leaving style editing brings back the main tab only. Module tabs wait until a request names
    // their module.
    factory.ShowStyleEditTabs(false, {style});
    EXPECT_FALSE(style->IsVisible());
    EXPECT_TRUE(home->IsVisible());
    EXPECT_FALSE(chart->IsVisible()) << "the next context request shows them";
}

} // namespace
