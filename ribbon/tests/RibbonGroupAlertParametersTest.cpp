#include "platform/kit/ControlGallery.h"
#include "platform/kit/RibbonGroupsLayout.h"
#include "platform/kit/RibbonTab.h"
#include "ribbon/RibbonGroupAlertParameters.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace {

// The ribbon as the group sees it: 92 high with a 20-pixel caption (63
// usable), buttons 22 high; large buttons 40 x 66, small ones 50 x 22 with
// caption and 24 x 22 without; galleries as wide as their size.
struct GroupHost {
    std::set<unsigned> largeIcons;
    std::vector<ControlStyle> measured;

    RibbonGroupAlertParameters::Metrics Metrics()
    {
        RibbonGroupAlertParameters::Metrics metrics;
        metrics.groupHeight = 92;
        metrics.captionHeight = 20;
        metrics.buttonHeight = 22;
        metrics.measure = [this](const Control& control, ControlStyle style) {
            measured.push_back(style);
            if (const auto* gallery = dynamic_cast<const ControlGallery*>(&control))
                return gallery->GetSize();
            switch (style) {
            case ControlStyle::IconAndCaptionBelow:
                return CSize{40, 66};
            case ControlStyle::Icon:
                return CSize{24, 22};
            default:
                return CSize{50, 22};
            }
        };
        metrics.hasLargeIcon = [this](const Control& control) { return largeIcons.count(control.GetID()) > 0; };
        return metrics;
    }
};

struct AlertGroupFixture : testing::Test {
    GroupHost host;
    RibbonGroupAlertParameters group;

    Control* Add(unsigned id) { return group.GetControls().Add(ControlType::Button, id); }
    void AddButtons(int count)
    {
        for (int i = 0; i < count; ++i)
            Add(100 + static_cast<unsigned>(i));
    }
    // The whole protocol at the group's own width, from (x, y).
    std::vector<CRect> LayOut(int x = 0, int y = 0)
    {
        group.BeforeCalcSize(host.Metrics());
        const int width = group.CalcDynamicSize();
        group.AdjustBorders(width, x, y);
        group.AfterCalcSize();
        std::vector<CRect> rects;
        for (const ControlPlace& place : group.GetPlaces())
            rects.push_back(place.rect);
        return rects;
    }
};

TEST_F(AlertGroupFixture, FourControlsFlowInColumnsTheFifthUnderTheFourthTheRestInARow)
{
    AddButtons(7);
    Add(200)->SetVisible(false);
    group.BeforeCalcSize(host.Metrics());
    EXPECT_EQ(group.CalcDynamicSize(), 112 + 50 + 2);
    group.AdjustBorders(164, 0, 0);
    group.AfterCalcSize();
    std::vector<CRect> rects;
    for (const ControlPlace& place : group.GetPlaces())
        rects.push_back(place.rect);
    // Moved by 2 right and 2 down from the group's own places.
    const std::vector<CRect> expected{
        {4, 2, 54, 24},   {4, 24, 54, 46},  // column 1
        {54, 2, 104, 24}, {54, 24, 104, 46}, // column 2: the third would not fit under the second
        {54, 46, 104, 68},                 // the fifth under the fourth
        {54, 68, 104, 90}, {114, 68, 164, 90}, // the sixth and seventh under the fifth, 60 apart
    };
    EXPECT_EQ(rects, expected);
    EXPECT_EQ(group.GetBorderRects()[2], (CRect{54, 0, 104, 72})) << "the group's height without the caption";
    EXPECT_EQ(group.GetGroupRect(), (CRect{0, 0, 169, 85}));
}

TEST_F(AlertGroupFixture, LargeButtonsAndNewGroupsStartColumnsAndGroupsAddAGap)
{
    host.largeIcons = {101};
    AddButtons(4);
    group.GetControls().GetAt(2)->SetBeginGroup(true);
    group.GetControls().GetAt(3)->SetFlags(0x80);
    const std::vector<CRect> rects = LayOut();
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0], (CRect{4, 2, 54, 24}));
    EXPECT_EQ(rects[1], (CRect{54, 2, 94, 68})) << "a large button starts its own column";
    EXPECT_EQ(rects[2], (CRect{100, 2, 150, 24})) << "a new group 6 further right";
    EXPECT_EQ(rects[3], (CRect{150, 2, 200, 24})) << "the wrap flag starts a column";
    EXPECT_TRUE(group.GetPlaces()[1].large);
}

TEST_F(AlertGroupFixture, NarrowContentIsCentredOnlyAtTheMinimumWidthWithCentringOn)
{
    AddButtons(1);
    group.SetMinimumWidth(100);
    EXPECT_EQ(LayOut(10, 5)[0], (CRect{14, 7, 64, 29})) << "centring off";
    group.SetControlsCentering(true);
    EXPECT_EQ(LayOut(10, 5)[0], (CRect{10 + 23 + 2 + 2, 7, 10 + 23 + 2 + 52, 29}))
        << "(100 - 54) / 2 + 2 further right";
    group.BeforeCalcSize(host.Metrics());
    group.CalcDynamicSize();
    group.AdjustBorders(120, 10, 5);
    group.AfterCalcSize();
    EXPECT_EQ(group.GetPlaces()[0].rect.left, 14) << "wider than the minimum: not centred";
}

TEST_F(AlertGroupFixture, ReductionShrinksFromTheLastControlAndSparesTheFirstTwoAndGalleries)
{
    host.largeIcons = {100, 101, 102, 103, 104};
    AddButtons(5);
    auto gallery = std::make_unique<ControlGallery>();
    gallery->SetSize({80, 60});
    group.GetControls().Add(std::move(gallery), 300);
    group.BeforeCalcSize(host.Metrics());
    EXPECT_EQ(group.CalcDynamicSize(), 122 + 80 + 2) << "the gallery in the row under the fifth";
    ASSERT_TRUE(group.Reduce(0, 40));
    ASSERT_TRUE(group.Reduce(1, 40)) << "one column's run per step: at most two of 22 in 63";
    EXPECT_FALSE(group.Reduce(1, 40)) << "the first two stay large";
    ASSERT_TRUE(group.Reduce(2, 40));
    group.AdjustBorders(group.CalcDynamicSize(), 0, 0);
    group.AfterCalcSize();
    const auto& places = group.GetPlaces();
    EXPECT_TRUE(places[0].large);
    EXPECT_TRUE(places[1].large);
    EXPECT_FALSE(places[2].large);
    EXPECT_EQ(places[3].rect.Width(), 24) << "level 2 took the captions of the last run";
    EXPECT_EQ(places[4].rect.Width(), 24);
    EXPECT_EQ(places[2].rect.Width(), 50);
    EXPECT_EQ(places[5].rect.Width(), 80) << "the gallery is never reduced";
}

TEST_F(AlertGroupFixture, AWideMinimumIsLoweredOnlyAtLevelTwoAndNotBelowTheContent)
{
    AddButtons(2);
    group.SetMinimumWidth(200);
    group.BeforeCalcSize(host.Metrics());
    group.CalcDynamicSize();
    EXPECT_FALSE(group.Reduce(0, 30));
    EXPECT_FALSE(group.Reduce(1, 30));
    EXPECT_TRUE(group.Reduce(2, 30));
    EXPECT_EQ(group.GetMinimumWidth(), 170);
    EXPECT_TRUE(group.Reduce(2, 500));
    EXPECT_EQ(group.GetMinimumWidth(), 54) << "the content is 54 wide";
}

TEST_F(AlertGroupFixture, ExtendGrowsTheLastResizableGalleryByWholeItemsUpToAllItems)
{
    AddButtons(1);
    auto gallery = std::make_unique<ControlGallery>();
    auto items = std::make_shared<ControlGalleryItems>(300);
    items->SetItemSize({30, 30});
    for (int i = 0; i < 6; ++i)
        items->AddItem(L"", i);
    gallery->SetItems(items);
    gallery->SetSize({60, 60});
    gallery->SetResizable(true, false);
    group.GetControls().Add(std::move(gallery), 300);
    group.BeforeCalcSize(host.Metrics());
    const int before = group.CalcDynamicSize();
    EXPECT_EQ(group.Extend(29), 0) << "not one item";
    EXPECT_EQ(group.Extend(75), 60) << "two whole items";
    EXPECT_EQ(group.CalcDynamicSize(), before + 60);
    EXPECT_EQ(group.Extend(500), 60) << "six items at most";
    EXPECT_EQ(group.Extend(500), 0);
}

TEST(RibbonGroupAlertParameters, TheRibbonLayoutLetsTheGroupPlaceItsControls)
{
    using testing::_;
    using testing::Return;
    RibbonTab tab;
    auto group = std::make_unique<RibbonGroupAlertParameters>();
    for (unsigned id = 100; id < 107; ++id)
        group->GetControls().Add(ControlType::Button, id);
    tab.AddGroup(std::move(group));
    testing::NiceMock<MockGraphics> graphics;
    ON_CALL(graphics, GetTextExtent(_)).WillByDefault(Return(CSize{0, 13}));
    RibbonGroupsLayout layout(graphics, nullptr);
    layout.Calc(tab, {0, 0, 800, 100});
    const auto& places = layout.GetControls();
    ASSERT_EQ(places.size(), 7u);
    EXPECT_EQ(places[6].rect.left - places[5].rect.left, 60);
    EXPECT_EQ(places[5].rect.top, places[4].rect.bottom) << "the row under the fifth";
    EXPECT_EQ(places[4].rect.left, places[3].rect.left);
    ASSERT_EQ(layout.GetGroups().size(), 1u);
    EXPECT_EQ(layout.GetGroups()[0].rect.right, places[6].rect.right + 5) << "the group's own rectangle";
}

} // namespace
