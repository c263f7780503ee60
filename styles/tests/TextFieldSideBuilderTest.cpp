#include "platform/kit/CommandBars.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowStyles.h"
#include "ribbon/IRibbonFrame.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "styles/StyleEditTabsCreator.h"
#include "styles/TextFieldSideBuilder.h"
#include "styles/tests/StyleEditRibbonFrame.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using Frame = StyleEditRibbonFrame;

// Lays out the offers' odd side and, through a side map, its price row.
class SidesCreator : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override
    {
        TextFieldSideBuilder builder(*this,
                                     {370, 33207, 33206, 33216, 371, 33208, 33209,
                                      {33210, 33211, 33212, 33213, 33214, 33215}},
                                     {TextFieldSideBuilder::GroupLayout::Default,
                                      TextFieldSideBuilder::GroupLayout::RowsCentred, false});
        ValmoroTab* tab = AddTab(33180, true);
        const auto priceRow = TextFieldSideBuilder::MakeSideMap({{370, 363}, {371, 364}, {33207, 33205}},
                                                                {{33208, 33183, 9}});
        return builder.CreateSide(tab, priceRow) && builder.CreateSide(tab, builder.IdentityMap());
    }
};

std::vector<unsigned> Ids(const RibbonTabGroup& group)
{
    std::vector<unsigned> ids;
    for (int i = 0; i < group.GetControls().GetCount(); ++i)
        if (group.GetControls().GetAt(i)->GetType() != ControlType::Label)
            ids.push_back(group.GetControls().GetAt(i)->GetID());
    return ids;
}

class TextFieldSideBuilderTest : public ::testing::TestWithParam<bool> {
protected:
    void SetUp() override
    {
        frame.extended = GetParam();
        SetGlobalRibbonsFactory(factory);
        ASSERT_TRUE(factory->CreateRibbonBar());
        SidesCreator creator(factory.get(), factory->GetRibbonBar());
        ASSERT_TRUE(creator.CreateTabs());
    }
    void TearDown() override { SetGlobalRibbonsFactory({}); }

    Frame frame;
    std::shared_ptr<RibbonsFactory> factory = std::make_shared<RibbonsFactory>(&frame);
};

TEST_P(TextFieldSideBuilderTest, EachSideGetsItsOwnIdsInTheSameShape)
{
    const RibbonTab* tab = factory->FindTab(33180);
    ASSERT_NE(tab, nullptr);
    ASSERT_EQ(tab->GetGroupCount(), 4);
    struct Side {
        unsigned chooserGroup;
        std::vector<unsigned> chooser;
        unsigned textGroup;
        std::vector<unsigned> text;
    };
    const Side sides[] = {
        {363, {33205, 33191}, 364, {33183, 33184, 33185, 33186, 33187, 33188, 33189, 33190}},
        {370, {33207, 33216}, 371, {33208, 33209, 33210, 33211, 33212, 33213, 33214, 33215}},
    };
    for (int s = 0; s < 2; ++s) {
        SCOPED_TRACE(s);
        const RibbonTabGroup& chooser = *tab->GetGroup(2 * s);
        const RibbonTabGroup& text = *tab->GetGroup(2 * s + 1);
        EXPECT_EQ(chooser.GetID(), sides[s].chooserGroup);
        EXPECT_EQ(Ids(chooser), sides[s].chooser);
        EXPECT_EQ(chooser.IsVisible(), GetParam()) << "choosers show only with --extended";
        EXPECT_FALSE(chooser.GetControlsGrouping());
        EXPECT_EQ(chooser.GetControls().GetAt(0)->GetCaption(), L"Styl");
        EXPECT_TRUE(chooser.GetControls().GetAt(1)->GetCaption().starts_with(L"Skopiuj\u00A0z..."));
        EXPECT_EQ(text.GetID(), sides[s].textGroup);
        EXPECT_EQ(Ids(text), sides[s].text);
        EXPECT_TRUE(text.IsVisible());
        EXPECT_TRUE(text.GetControlsGrouping() && text.GetControlsCentering());
        std::vector<bool> beginGroups;
        for (int i = 0; i < text.GetControls().GetCount(); ++i) {
            const Control* control = text.GetControls().GetAt(i);
            if (control->GetType() == ControlType::ButtonPopup) {
                beginGroups.push_back(control->GetBeginGroup());
                EXPECT_EQ(control->GetCaption(), L"") << "icon-only colours";
            }
        }
        EXPECT_EQ(beginGroups, (std::vector<bool>{true, false, false, true, false, false}));
        EXPECT_EQ(text.GetControls().GetAt(0)->GetCaption(), L"Czcionka");
    }
}

TEST(TextFieldSideMap, RunsAndPairsMapBaseIdsAndAMissingIdIsZero)
{
    // The transaction list's third side: ten apart per side.
    const auto side = TextFieldSideBuilder::MakeSideMap({{146, 377}, {374, 378}}, {{33245, 33265, 10}});
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 146), 377u);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 374), 378u);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 33245), 33265u);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 33254), 33274u);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 33255), 0u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutExtended, TextFieldSideBuilderTest, ::testing::Bool());

} // namespace
