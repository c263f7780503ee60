/*
 * Tests a ribbon bar in three ways: splitting a tab's text, building a tab's groups on demand, and
 * handling real mouse messages on a bar hosted by a fake frame. The fixture adds one main tab and
 * two context tabs with the same colour and title. A click test sends a button-down message at a
 * point taken from a tab's rectangle, then reads back the selected tab and the remembered level
 * and tab. The remembered level starts as ertlNone, so an ignored click can be told from one on
 * the tab already selected.
 */
#include "ribbon/tests/RibbonTestSupport.h"

#include "platform/core/ValmoroException.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroRibbonControlTab.h"

#include <gtest/gtest.h>

namespace {

TEST(ValmoroRibbonBarTest, TabTextsSplitIntoCaptionTooltipAndKeyboardTip)
{
    struct Case {
        std::wstring text, caption, tooltip, keyboardTip;
    };
    // In the four-part row the second part is the tooltip, the third the caption and the fourth
    // the keyboard tip; the leading x is dropped. When the third part is empty or absent, the
    // second serves as caption too, as with Szczegóły and Oferty.
    const Case cases[] = {{L"Wykres", L"Wykres", L"", L""},
                          {L"x\nPodpowiedź\nTabela\nT", L"Tabela", L"Podpowiedź", L"T"},
                          {L"x\nSzczegóły\n\nS", L"Szczegóły", L"Szczegóły", L"S"},
                          {L"x\nOferty", L"Oferty", L"Oferty", L""}};
    for (const Case& c : cases) {
        RibbonTab tab;
        ValmoroRibbonBar::ApplyTabText(tab, c.text);
        EXPECT_EQ(tab.GetCaption(), c.caption) << c.text;
        EXPECT_EQ(tab.GetTooltip(), c.tooltip) << c.text;
        EXPECT_EQ(tab.GetKeyboardTip(), c.keyboardTip) << c.text;
    }
}

TEST(ValmoroRibbonBarTest, GroupsAreBuiltOnceEvenWhenTheBuildFails)
{
    for (const bool result : {true, false}) {
        CountingTab tab(ertlModule, result);
        EXPECT_EQ(tab.EnsureGroupsCreated(), result);
        // True is expected here even after a failed first build: the failure is reported once, and
        // builds stays at 1 because the attempt is not repeated.
        EXPECT_TRUE(tab.EnsureGroupsCreated());
        EXPECT_EQ(tab.builds, 1);
    }
}

struct BarFixture : testing::Test {
    FakeRibbonFrame frame;
    ValmoroRibbonBar* bar = nullptr;
    ValmoroTab* home = nullptr;
    ValmoroTab* chart = nullptr;
    ValmoroTab* series = nullptr;

    void SetUp() override
    {
        bar = frame.bars.Add<ValmoroRibbonBar>(L"The Ribbon", BarPosition::Top);
        ASSERT_TRUE(bar);
        home = bar->AddTab(109, std::make_unique<CountingTab>(ertlMain));
        chart = bar->AddTab(109, std::make_unique<CountingTab>(ertlModule));
        series = bar->AddTab(109, std::make_unique<CountingTab>(ertlObject));
        // The equal colour and title put chart and series under one shared header, which the
        // header click below depends on.
        chart->SetContextTab(ContextColor::Blue, L"Wykres");
        series->SetContextTab(ContextColor::Blue, L"Wykres");
    }
    void Click(CPoint point) { bar->SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(point.x, point.y)); }
    CPoint Inside(const RibbonTab* tab) const
    {
        const CRect rect = bar->GetTabRect(tab);
        return {rect.left + 2, rect.top + 2};
    }
};

TEST_F(BarFixture, FirstTabIsSelectedAndANullTabThrows)
{
    EXPECT_EQ(bar->GetSelectedTab(), home);
    EXPECT_EQ(home->GetCaption(), L"Narzędzia główne");
    EXPECT_THROW(bar->GetValmoroControlTab()->AddValmoroTabItem(nullptr, 0, L"", 1), ValmoroException);
}

TEST_F(BarFixture, ClicksRememberTheLevelOfTheTabOrOfTheHeadersFirstTab)
{
    Click(Inside(home));
    EXPECT_EQ(bar->GetRememberedLevel(), ertlMain);
    EXPECT_EQ(bar->GetRememberedTab(), home);

    const CRect seriesRect = bar->GetTabRect(series);
    // At y = 5 the point lies in the shared header above series, so chart, the first tab under it,
    // is selected.
    Click({seriesRect.left + 2, 5});
    EXPECT_EQ(bar->GetSelectedTab(), chart);
    EXPECT_EQ(bar->GetRememberedLevel(), ertlModule);
    EXPECT_EQ(bar->GetRememberedTab(), chart);
}

TEST_F(BarFixture, WhilePrintingOnlyTheCaptionTakesClicks)
{
    bar->SetInputBlocked(true);
    // The same point is clicked blocked and then unblocked, so the block alone accounts for the
    // different outcome.
    Click(Inside(series));
    EXPECT_EQ(bar->GetSelectedTab(), home);
    EXPECT_EQ(bar->GetRememberedLevel(), ertlNone);
    bar->SetInputBlocked(false);
    Click(Inside(series));
    EXPECT_EQ(bar->GetSelectedTab(), series);
    EXPECT_EQ(bar->GetRememberedLevel(), ertlObject);
}

TEST_F(BarFixture, ContextMenuHidesTheQuickAccessEntries)
{
    const auto menu = bar->CreateContextMenu();
    for (const unsigned id : {ID_RIBBON_SHOWQUICKACCESSBELOW, ID_RIBBON_SHOWQUICKACCESSABOVE,
                              ID_RIBBON_CUSTOMIZE_QUICKACCESS})
        EXPECT_FALSE(menu->GetControls().Find(id)->IsVisible()) << id;
    EXPECT_TRUE(menu->GetControls().Find(ID_RIBBON_MINIMIZE)->IsVisible());
}

} // namespace
