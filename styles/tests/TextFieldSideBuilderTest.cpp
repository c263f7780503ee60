/*
 * Checks that one side builder, set up with a single set of ids, can lay out two sides of a ribbon
 * tab that differ only in their ids. The fixture builds the tab through a small creator before
 * each parameterised test, and the test then reads the finished groups and controls back from the
 * factory. A separate plain test exercises the id map alone, without a ribbon.
 */
#include "ribbon/ValmoroRibbonBar.h"
#include "ribbon/ValmoroTab.h"
#include "styles/StyleEditTabsCreator.h"
#include "styles/TextFieldSideBuilder.h"
#include "styles/tests/StyleEditRibbonFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

// The braced ids split over two groups: the first and last (33207, 33216) are expected in chooser
// group 370, the eight between them in text group 371. 33206 is passed for both sides.
const TextFieldSideBuilder::SideIds kOdd = TextFieldSideBuilder::SideOf(
    {33207, {33208, 33209, 33210, 33211, 33212, 33213, 33214, 33215}, 33216}, 370, 33206, 371);
const TextFieldSideBuilder::SideIds kPriceRow = TextFieldSideBuilder::SideOf(
    {33205, {33183, 33184, 33185, 33186, 33187, 33188, 33189, 33190}, 33191}, 363, 33206, 364);

// Lays out the offers' odd side and, through a side map, its price row.
class SidesCreator : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override
    {
        TextFieldSideBuilder builder(*this, kOdd,
                                     {TextFieldSideBuilder::GroupLayout::Default,
                                      TextFieldSideBuilder::GroupLayout::RowsCentred, false});
        ValmoroTab* tab = AddTab(33180, true);
        // The builder knows only the odd ids, so the map swaps each for its price row counterpart,
        // e.g. 370 becomes 363 and 33208 becomes 33183.
        const auto priceRow = TextFieldSideBuilder::MapSides(kOdd, kPriceRow);
        // Call order fixes group order: the price row takes groups 0 and 1, the odd side 2 and 3.
        // If the first call fails, the second is skipped.
        return builder.CreateSide(tab, priceRow) && builder.CreateSide(tab, builder.IdentityMap());
    }
};

class TextFieldSideBuilderTest : public StyleEditRibbonTest {
protected:
    void SetUp() override
    {
        StyleEditRibbonTest::SetUp();
        SidesCreator creator(factory.get(), factory->GetRibbonBar());
        // A fatal failure here keeps the test body from running on a half-built tab.
        ASSERT_TRUE(creator.CreateTabs());
    }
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
        // Each side adds a chooser group, then a text group, so side 1 is read from groups 2 and
        // 3.
        const RibbonTabGroup& chooser = *tab->GetGroup(2 * s);
        const RibbonTabGroup& text = *tab->GetGroup(2 * s + 1);
        EXPECT_EQ(chooser.GetID(), sides[s].chooserGroup);
        EXPECT_EQ(ControlIds(chooser), sides[s].chooser);
        EXPECT_EQ(chooser.IsVisible(), GetParam()) << "choosers show only with --extended";
        EXPECT_FALSE(chooser.GetControlsGrouping());
        EXPECT_EQ(chooser.GetControls().GetAt(0)->GetCaption(), L"Styl");
        // The gap is a no-break space; an ordinary one would not match.
        EXPECT_TRUE(chooser.GetControls().GetAt(1)->GetCaption().starts_with(L"Skopiuj\u00A0z..."));
        EXPECT_EQ(text.GetID(), sides[s].textGroup);
        EXPECT_EQ(ControlIds(text), sides[s].text);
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
        // Six colour popups form two runs of three, with a separator before the first and fourth.
        EXPECT_EQ(beginGroups, (std::vector<bool>{true, false, false, true, false, false}));
        EXPECT_EQ(text.GetControls().GetAt(0)->GetCaption(), L"Czcionka");
    }
}

TEST(TextFieldSideMap, SidesMapFieldByFieldAndAMissingIdIsZero)
{
    // Starting from a copy leaves the style id unchanged, so 33207 must map to itself while 33215
    // moves by 10 to 33225.
    auto even = kOdd;
    even.chooserGroup = 369;
    even.textGroup = 368;
    for (unsigned& id : even.colours)
        id += 10;
    const auto side = TextFieldSideBuilder::MapSides(kOdd, even);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 370), 369u);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 371), 368u);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 33207), 33207u);
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 33215), 33225u);
    // 33217 belongs to neither side, so the lookup yields 0 instead of passing the id through.
    EXPECT_EQ(TextFieldSideBuilder::IdOf(side, 33217), 0u);
}

INSTANTIATE_TEST_SUITE_P(WithAndWithoutExtended, TextFieldSideBuilderTest, ::testing::Bool());

} // namespace
