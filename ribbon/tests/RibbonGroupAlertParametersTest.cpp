/*
 * Checks how the alert parameters group sizes and places its controls. The fixture tests drive the
 * group directly, with fixed control sizes from GroupHost: BeforeCalcSize takes the metrics,
 * CalcDynamicSize gives the width, Reduce or Extend may change it, then AdjustBorders and
 * AfterCalcSize settle the places. The last two tests go through a real tab and the ribbon layout
 * with mock graphics, to show that the layout uses the group's own places and that one width
 * leaves nothing behind for the next.
 */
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
    // Ids of the buttons that have a large icon. The set is looked up at each question, so a test
    // fills it before the group is measured.
    std::set<unsigned> largeIcons;
    std::vector<ControlStyle> measured;

    // Both callbacks hold a pointer to this host, so the host must outlive any group that was
    // given the metrics.
    RibbonGroupAlertParameters::Metrics Metrics()
    {
        RibbonGroupAlertParameters::Metrics metrics;
        metrics.groupHeight = 92;
        metrics.captionHeight = 20;
        metrics.buttonHeight = 22;
        metrics.measure = [this](const Control& control, ControlStyle style) {
            measured.push_back(style);
            // A gallery is measured at its current size whatever the style, so a width gained
            // through Extend shows in the next calculation.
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

// A gallery that may widen, of six items 30 wide.
std::unique_ptr<ControlGallery> ResizableGallery()
{
    auto gallery = std::make_unique<ControlGallery>();
    auto items = std::make_shared<ControlGalleryItems>(300);
    items->SetItemSize({30, 30});
    for (int i = 0; i < 6; ++i)
        items->AddItem(L"", i);
    gallery->SetItems(items);
    gallery->SetResizable(true, false);
    return gallery;
}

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
        // The order is fixed: sizes need the metrics, the borders need the calculated width, and
        // the places are read last.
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
    // The hidden eighth button must add neither a place nor width; seven rectangles are expected.
    Add(200)->SetVisible(false);
    group.BeforeCalcSize(host.Metrics());
    // The sixth control starts at 52 in the group's own places and the seventh 60 further on, at
    // 112. With its width of 50 and a margin of 2 that makes 164.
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

// Check boxes wider than the row's step ("Dźwięk" in a larger font) push the
// next one right instead of running into it; narrow ones keep the step.
TEST_F(AlertGroupFixture, ARowControlWiderThanTheStepPushesTheNextOneRight)
{
    AddButtons(5);
    for (unsigned id : {300u, 301u, 302u})
        group.GetControls().Add(ControlType::CheckBox, id);
    RibbonGroupAlertParameters::Metrics metrics = host.Metrics();
    // A copy, because metrics.measure is replaced next and the new function still needs the old
    // one for the other controls.
    const auto narrow = metrics.measure;
    metrics.measure = [narrow](const Control& control, ControlStyle style) {
        return control.GetID() == 300 ? CSize{70, 20} : narrow(control, style);
    };
    group.BeforeCalcSize(metrics);
    group.CalcDynamicSize();
    group.AdjustBorders(group.CalcDynamicSize(), 0, 0);
    group.AfterCalcSize();
    const std::vector<ControlPlace>& places = group.GetPlaces();
    ASSERT_EQ(places.size(), 8u);
    // The check box of 70 is wider than the step of 60, so the next one starts after its right
    // edge plus the gap.
    EXPECT_EQ(places[6].rect.left, places[5].rect.right + RibbonGroupAlertParameters::kRowItemGap);
    EXPECT_EQ(places[7].rect.left - places[6].rect.left, 60) << "the step again after a narrow one";
}

TEST_F(AlertGroupFixture, LargeButtonsAndNewGroupsStartColumnsAndGroupsAddAGap)
{
    host.largeIcons = {101};
    AddButtons(4);
    group.GetControls().GetAt(2)->SetBeginGroup(true);
    // Without the flag this button would go under the third one, where there is still room for 22.
    group.GetControls().GetAt(3)->SetFlags(0x80);
    const std::vector<CRect> rects = LayOut();
    ASSERT_EQ(rects.size(), 4u);
    EXPECT_EQ(rects[0], (CRect{4, 2, 54, 24}));
    EXPECT_EQ(rects[1], (CRect{54, 2, 94, 68})) << "a large button starts its own column";
    // The large column ends at 54 + 40 = 94, and the gap of 6 gives 100.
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
    // The button's own place runs from 2 to 52, so the content is 54 wide. Uncentred it moves by
    // 10 + 2 and starts at 14; centred it moves by 10 + 23 + 2 and starts at 37.
    EXPECT_EQ(LayOut(10, 5)[0], (CRect{10 + 23 + 2 + 2, 7, 10 + 23 + 2 + 52, 29}))
        << "(100 - 54) / 2 + 2 further right";
    group.BeforeCalcSize(host.Metrics());
    group.CalcDynamicSize();
    // Centring is still on, but 120 is not the minimum width of 100, so the button stays at the
    // left.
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
    // Three large columns of 40 put the fourth button at 2 + 120 = 122. The fifth goes under it
    // and the gallery under that, which makes 122 + 80 + 2 = 204.
    EXPECT_EQ(group.CalcDynamicSize(), 122 + 80 + 2) << "the gallery in the row under the fifth";
    // Shrinking runs from the end. The first step makes buttons 3 and 4 small, as two rows of 22
    // fit in 63 and three do not; the second has only button 2 left, because 0 and 1 are spared.
    ASSERT_TRUE(group.Reduce(0, 40));
    ASSERT_TRUE(group.Reduce(1, 40)) << "one column's run per step: at most two of 22 in 63";
    EXPECT_FALSE(group.Reduce(1, 40)) << "the first two stay large";
    // Level 2 takes captions away, from 50 down to 24, and again for one run only: button 2 keeps
    // its caption.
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
    // 200 - 30 gives 170. The next call asks for more than is left and stops at the content: both
    // buttons share a column, 2 + 50 + 2 = 54. It still returns true, as the minimum did get
    // smaller.
    EXPECT_TRUE(group.Reduce(2, 30));
    EXPECT_EQ(group.GetMinimumWidth(), 170);
    EXPECT_TRUE(group.Reduce(2, 500));
    EXPECT_EQ(group.GetMinimumWidth(), 54) << "the content is 54 wide";
}

TEST_F(AlertGroupFixture, ExtendGrowsTheLastResizableGalleryByWholeItemsUpToAllItems)
{
    AddButtons(1);
    auto gallery = ResizableGallery();
    gallery->SetSize({60, 60});
    // The group owns the gallery from here on and the local pointer is empty, so its size has to
    // be set before.
    group.GetControls().Add(std::move(gallery), 300);
    group.BeforeCalcSize(host.Metrics());
    const int before = group.CalcDynamicSize();
    EXPECT_EQ(group.Extend(29), 0) << "not one item";
    // 75 holds two items of 30, which takes the gallery from 60 to 120. The 500 offered next would
    // hold 16, but six items end at 180, so 60 more are used and after that nothing.
    EXPECT_EQ(group.Extend(75), 60) << "two whole items";
    EXPECT_EQ(group.CalcDynamicSize(), before + 60);
    EXPECT_EQ(group.Extend(500), 60) << "six items at most";
    EXPECT_EQ(group.Extend(500), 0);
}

// A tab holding one alert-parameters group of `buttons` buttons with
// `caption`, laid out with texts `textWidth` wide.
struct RibbonWithAlertGroup {
    RibbonWithAlertGroup(unsigned buttons, const std::wstring& caption, int textWidth)
    {
        auto made = std::make_unique<RibbonGroupAlertParameters>();
        for (unsigned id = 100; id < 100 + buttons; ++id)
            made->GetControls().Add(ControlType::Button, id)->SetCaption(caption);
        // The plain pointer is taken before the move hands the group to the tab; it stays usable
        // as long as the tab keeps the group.
        group = made.get();
        tab.AddGroup(std::move(made));
        ON_CALL(graphics, GetTextExtent(testing::_)).WillByDefault(testing::Return(CSize{textWidth, 13}));
    }
    RibbonTab tab;
    RibbonGroupAlertParameters* group = nullptr;
    testing::NiceMock<MockGraphics> graphics;
    // Built from graphics, so it has to be declared after it.
    RibbonGroupsLayout layout{graphics, nullptr};
};

TEST(RibbonGroupAlertParameters, TheRibbonLayoutLetsTheGroupPlaceItsControls)
{
    RibbonWithAlertGroup ribbon(7, L"", 0);
    RibbonTab& tab = ribbon.tab;
    RibbonGroupsLayout& layout = ribbon.layout;
    layout.Calc(tab, {0, 0, 800, 100});
    const auto& places = layout.GetControls();
    ASSERT_EQ(places.size(), 7u);
    // The step of 60 and the row under the fifth are the group's own rules; finding them here
    // shows that the layout took over the group's places.
    EXPECT_EQ(places[6].rect.left - places[5].rect.left, 60);
    EXPECT_EQ(places[5].rect.top, places[4].rect.bottom) << "the row under the fifth";
    EXPECT_EQ(places[4].rect.left, places[3].rect.left);
    ASSERT_EQ(layout.GetGroups().size(), 1u);
    EXPECT_EQ(layout.GetGroups()[0].rect.right, places[6].rect.right + 5) << "the group's own rectangle";
}

// The ribbon's width drives the group: too narrow, its buttons lose their
// captions from the last; wide, its gallery takes whole items; and each
// width gives the same layout again whatever came before.
TEST(RibbonGroupAlertParameters, TheRibbonsWidthReducesAndExtendsTheGroup)
{
    RibbonWithAlertGroup ribbon(4, L"Parametr", 60);
    RibbonTab& tab = ribbon.tab;
    RibbonGroupsLayout& layout = ribbon.layout;
    auto gallery = ResizableGallery();
    gallery->SetWidth(60);
    ribbon.group->GetControls().Add(std::move(gallery), 300);
    // The first number is the group's width and the controls follow, so control n is at index n +
    // 1 and the gallery, the fifth control, at 5.
    const auto widths = [&layout, &tab](int areaWidth) {
        layout.Calc(tab, {0, 0, areaWidth, 100});
        std::vector<int> result{layout.GetGroups().front().rect.Width()};
        for (const ControlPlace& place : layout.GetControls())
            result.push_back(place.rect.Width());
        return result;
    };
    // An area width of 0 gives the unreduced layout and not the narrowest one, which makes it the
    // reference for the other widths.
    const std::vector<int> natural = widths(0);
    ASSERT_EQ(natural.size(), 6u);
    EXPECT_EQ(natural[5], 60);

    const std::vector<int> wide = widths(2000);
    EXPECT_EQ(wide[5], 180) << "all six items";
    EXPECT_GT(wide[0], natural[0]);

    // The second column (buttons 2 and 3) is wider than the gallery under it.
    const std::vector<int> narrow = widths(natural[0] - 5);
    EXPECT_LT(narrow[0], natural[0]);
    EXPECT_EQ(narrow[5], 60) << "the gallery keeps its width";
    EXPECT_EQ(narrow[1], natural[1]) << "the first two keep their size";
    EXPECT_EQ(narrow[2], natural[2]);
    EXPECT_EQ(narrow[3], RibbonGroupsLayout::RowHeight) << "the last column lost its captions";
    EXPECT_EQ(narrow[4], RibbonGroupsLayout::RowHeight);

    // Repeated after the narrow run: neither the lost captions nor the widened gallery may carry
    // over from one calculation to the next.
    EXPECT_EQ(widths(2000), wide);
    EXPECT_EQ(widths(0), natural);
}

} // namespace
