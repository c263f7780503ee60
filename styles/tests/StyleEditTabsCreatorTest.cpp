#include "orderssheet/StyleOrdersSheet.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "styles/RibbonStyleChartElementTabsV4Orbis.h"
#include "styles/RibbonStyleChartTabsV4Orbis.h"
#include "styles/RibbonStyleDetailsTabsV4Orbis.h"
#include "styles/RibbonStyleFormation.h"
#include "styles/RibbonStyleOffersTabsV4Orbis.h"
#include "styles/RibbonStyleOrdersSheetV4Orbis.h"
#include "styles/RibbonStyleSessionStatisticsTabsV4Orbis.h"
#include "styles/RibbonStyleTableTabsV4Orbis.h"
#include "styles/RibbonStyleTextFieldTabs.h"
#include "styles/RibbonStyleTransactionsMonitorTabsV4Orbis.h"
#include "styles/RibbonStyleTransactionsTabsV4Orbis.h"
#include "styles/tests/StyleEditRibbonFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Frame = StyleEditRibbonFrame;

// Every creator in the program's order.
std::vector<std::shared_ptr<RibbonStyleEditTabs>> AllCreators(RibbonsFactory* factory, ValmoroRibbonBar* bar)
{
    return {std::make_shared<RibbonStyleTextFieldTabs>(factory, bar),
            std::make_shared<RibbonStyleTableTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleOrdersSheetV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleDetailsTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleOffersTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleTransactionsTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleTransactionsMonitorTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleChartTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleChartElementTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleSessionStatisticsTabsV4Orbis>(factory, bar),
            std::make_shared<RibbonStyleFormation>(factory, bar)};
}

// The style group ("Zmiany") of every creator: the tab it is on and what it holds.
struct Case {
    unsigned tab;
    unsigned group;
    std::vector<unsigned> extended;
    std::vector<unsigned> plain;
};

class StyleEditTabsCreatorTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        frame.extended = GetParam();
        SetGlobalRibbonsFactory(factory);
        ASSERT_TRUE(factory->CreateRibbonBar());
        for (const auto& creator : AllCreators(factory.get(), factory->GetRibbonBar()))
            ASSERT_TRUE(creator->CreateTabs());
    }
    void TearDown() override { SetGlobalRibbonsFactory({}); }

    static std::vector<unsigned> Ids(const RibbonTabGroup& group)
    {
        std::vector<unsigned> ids;
        for (int i = 0; i < group.GetControls().GetCount(); ++i)
            ids.push_back(group.GetControls().GetAt(i)->GetID());
        return ids;
    }
    static const RibbonTabGroup* Group(const RibbonTab& tab, unsigned id)
    {
        for (int i = 0; i < tab.GetGroupCount(); ++i)
            if (tab.GetGroup(i)->GetID() == id)
                return tab.GetGroup(i);
        return nullptr;
    }

    Frame frame;
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
};

TEST_P(StyleEditTabsCreatorTest, EveryCreatorsStyleGroupHoldsDiscardAndSaveAndWithExtendedCopyFromAndTheName)
{
    const bool extended = GetParam();
    const std::vector<Case> cases = {
        {33084, 33085, {33095, 33096, 33097, 33098}, {33095, 33096, 33097, 33098}},
        {33141, 78, {33113, 33114, 33115, 33117}, {33115, 33117}},
        {494, 216, {228, 491, 232, 233}, {232, 233}},
        {33143, 137, {33151, 33152, 33153, 33155}, {33153, 33155}},
        {33179, 365, {33199, 33200, 33201, 33203}, {33201, 33203}},
        {33227, 387, {33237, 33238, 33239, 33241}, {33239, 33241}},
        {33806, 142, {33833, 33834, 33835, 33836}, {33835, 33836}},
        {33309, 33344, {33324, 33337, 33339, 33340}, {33339, 33340}},
        {33361, 33369, {33355, 33356, 33358, 33359}, {33358, 33359}},
        {33380, 478, {33387, 33388, 33389, 33391}, {33389, 33391}},
        {33635, 33637, {33653, 33654, 33655}, {33654, 33655}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.tab);
        RibbonTab* tab = factory->FindTab(each.tab);
        ASSERT_NE(tab, nullptr);
        EXPECT_FALSE(tab->IsVisible()) << "style-edit tabs start hidden";
        const RibbonTabGroup* group = Group(*tab, each.group);
        ASSERT_NE(group, nullptr);
        EXPECT_EQ(group->GetCaption(), L"Zmiany");
        EXPECT_EQ(Ids(*group), extended ? each.extended : each.plain);
        for (int i = 0; i < group->GetControls().GetCount(); ++i) {
            const Control* control = group->GetControls().GetAt(i);
            if (const auto* name = dynamic_cast<const RibbonEditExControl*>(control)) {
                EXPECT_EQ(name->GetEditText(), L"Własny");
            } else if (control->GetType() == ControlType::Popup) {
                EXPECT_TRUE(control->GetCaption().starts_with(L"Skopiuj\u00A0z...")) << control->GetID();
            }
        }
    }
    // The formation's copy-from group shows only with "--extended".
    const RibbonTabGroup* paste = Group(*factory->FindTab(33635), 33636);
    ASSERT_NE(paste, nullptr);
    EXPECT_EQ(paste->IsVisible(), extended);
    // Grid-window general tabs start with their grid-lines group.
    const RibbonTabGroup* grid = Group(*factory->FindTab(33141), 54);
    ASSERT_NE(grid, nullptr);
    EXPECT_EQ(Ids(*grid).front(), 33102u);
}

TEST_P(StyleEditTabsCreatorTest, TheTabsAreRegisteredInTheOrderTheModeSelectsFrom)
{
    const std::deque<ValmoroTab*>& tabs = factory->GetStyleEditTabs();
    std::vector<unsigned> ids;
    for (const ValmoroTab* tab : tabs)
        ids.push_back(tab->GetID());
    EXPECT_EQ(ids, (std::vector<unsigned>{33084, 33141, 33142, 494, 193, 495, 183, 33143, 33144, 33179, 33180, 33227,
                                          33228, 33229, 33230, 33806, 33805, 33309, 33632, 33361, 33380, 33444,
                                          33445, 33446, 33447, 33453, 33635}));
    // Showing a table style's tabs selects its first.
    factory->ShowStyleEditTabs(true, {factory->FindTab(33141), factory->FindTab(33142)});
    EXPECT_EQ(factory->GetRibbonBar()->GetSelectedTab(), factory->FindTab(33141));
    EXPECT_TRUE(factory->FindTab(33142)->IsVisible());
    EXPECT_FALSE(factory->FindTab(33309)->IsVisible());
    factory->ShowStyleEditTabs(false, {});
    EXPECT_FALSE(factory->FindTab(33141)->IsVisible());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutExtended, StyleEditTabsCreatorTest, ::testing::Bool());

} // namespace
