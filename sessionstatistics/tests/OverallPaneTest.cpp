/*
 * Checks the bars of the overall pane and the style preview by painting into a RecordingGraphics
 * and counting or measuring what was recorded. Painting also leaves in each item the rectangles of
 * its bar parts, so the tests paint first and then ask for hit rectangles, hit tests or arguments.
 * The drag test runs the whole path: totals go into the pane, a paint places the parts, mouse
 * messages start a drag, and the dragged object's alert argument is read back. The last test
 * compares the preview's size and drawing with sums worked out from the fonts.
 */
#include "sessionstatistics/BottomPanePreviewPainter.h"
#include "sessionstatistics/OverallWindowItem.h"
#include "sessionstatistics/OverallWindowPainter.h"
#include "sessionstatistics/OverallWnd.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/StatisticsAlertArguments.h"
#include "sessionstatistics/StyleSessionStatistics.h"
#include "sessionstatistics/TopPanePreviewPainter.h"
#include "sessionstatistics/tests/RecordingGraphics.h"
#include "platform/core/DDBaseDataObject.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/StyleTextField.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/util/TextHelper.h"

#include <gtest/gtest.h>

namespace {

// Shared by the tests that leave the style alone; the preview test sets fonts and so makes a style
// of its own.
const StyleSessionStatistics kStyle;

// Takes the values in the order the parts lie on the bar (increasing, unchanged, decreasing),
// whereas SetValues wants decreasing before unchanged. Items(20, 30, 50) therefore calls
// SetValues(20, 50, 30, 100). All three groups get the same numbers.
std::array<std::shared_ptr<OverallWindowItemBase>, 3> Items(double increasing, double unchanged, double decreasing)
{
    std::array<std::shared_ptr<OverallWindowItemBase>, 3> items;
    for (int group = 0; group < 3; ++group) {
        items[static_cast<std::size_t>(group)] = std::make_shared<OverallWindowItem>(group);
        items[static_cast<std::size_t>(group)]->SetValues(increasing, decreasing, unchanged,
                                                          increasing + decreasing + unchanged);
    }
    return items;
}

TEST(OverallPaneTest, TheBarSplitsInProportionAndKeepsWhereEachPartIs)
{
    // 20 / 30 / 50 of 100 on a usable width of 300: 60, 90 and 150 pixels.
    const auto [x1, x2] = OverallWindowPainter::SplitBar(5, 305, 20, 30, 100);
    EXPECT_EQ(x1, 65);
    EXPECT_EQ(x2, 155);

    OverallWindowPainter painter;
    auto items = Items(20, 30, 50);
    RecordingGraphics dc;
    // Three columns of 310: each bar runs from 5 to 305 of its column.
    painter.Paint(dc, &kStyle.GetOverallStyle(), {0, 0, 930, 80}, items);
    // Group 1 has the column from 310 to 620, so its bar runs from 315 to 615 and its parts are
    // 315-375, 375-465 and 465-615.
    const OverallWindowItemBase& turnover = *items[1];
    EXPECT_EQ(turnover.GetHitRect(OverallWindowItemBase::Increasing).Width(), 60);
    EXPECT_EQ(turnover.GetHitRect(OverallWindowItemBase::Unchanged).Width(), 90);
    EXPECT_EQ(turnover.GetHitRect(OverallWindowItemBase::Decreasing).Width(), 150);
    EXPECT_EQ(turnover.GetHitRect(OverallWindowItemBase::Increasing).left, 315);
    EXPECT_EQ(turnover.GetHitRect(OverallWindowItemBase::Decreasing).right, 615);
    // Bars 20 high: each part in two mirrored gradients.
    const auto gradients = std::count_if(dc.fills.begin(), dc.fills.end(), [](const auto& f) { return f.gradient; });
    // Three bars of three parts with two gradients each make 18.
    EXPECT_EQ(gradients, 3 * 3 * 2);

    // Bars of 9 pixels: one gradient per part.
    painter.barHeight = 9;
    painter.SetTextHeight(13);
    RecordingGraphics thin;
    painter.Paint(thin, &kStyle.GetOverallStyle(), {0, 0, 930, 80}, items);
    EXPECT_EQ(std::count_if(thin.fills.begin(), thin.fills.end(), [](const auto& f) { return f.gradient; }), 9);
}

TEST(OverallPaneTest, TotalsShortenedToFitShowTheDecimalComma)
{
    OverallWindowPainter painter;
    // The values add up to 171,714,812, too long to be written in full in the narrow columns tried
    // below.
    auto items = Items(12'345'678, 155'912'345, 3'456'789);
    int shortened = 0;
    // Sixteen pane widths give columns of 50 to 300 pixels, so the same totals are fitted into
    // very different amounts of room.
    for (int width = 150; width <= 900; width += 50) {
        RecordingGraphics dc;
        painter.Paint(dc, &kStyle.GetOverallStyle(), {0, 0, width, 80}, items);
        for (const std::wstring& text : dc.texts) {
            EXPECT_EQ(text.find(L'.'), std::wstring::npos) << TextHelper::ToUtf8(text) << " at " << width;
            shortened += text.find(L',') != std::wstring::npos;
        }
    }
    // Without this count the loop would also pass if no text had been shortened at all.
    EXPECT_GT(shortened, 0) << "some totals were shortened to millions with a fraction";
}

TEST(OverallPaneTest, ZeroTotalsDrawNoBarAndOfferNoArgument)
{
    OverallWindowPainter painter;
    auto items = Items(0, 0, 0);
    RecordingGraphics dc;
    painter.Paint(dc, &kStyle.GetOverallStyle(), {0, 0, 930, 80}, items);
    EXPECT_TRUE(std::none_of(dc.fills.begin(), dc.fills.end(), [](const auto& f) { return f.gradient; }));
    // The point lies where the bar of group 1 would run if it had a total, so -1 comes from the
    // missing bar and not from a miss beside it.
    for (const auto& item : items)
        EXPECT_EQ(item->HitTest({320, 50}), -1);
    // Without a style nothing at all.
    RecordingGraphics none;
    painter.Paint(none, nullptr, {0, 0, 930, 80}, items);
    EXPECT_TRUE(none.fills.empty());
}

TEST(OverallPaneTest, ABarPartDraggedBeyondTheThresholdIsItsAlertArgument)
{
    // Declared before the module and the pane, so it is destroyed after both.
    UILoop loop;
    SessionStatisticsModule module{SessionStatisticsModule::Services{}};
    OverallWnd pane(module);
    ASSERT_TRUE(pane.Create(L"", WS_POPUP | WS_VISIBLE, {0, 0, 930, 80}));
    OverallStatisticsWrapper totals;
    std::vector<AssetStatistics> assets(3);
    // One rising, one falling and one asset left without a change give turnovers of 500, 300 and
    // 200 out of 1000. On a bar of 300 pixels that is 150 increasing, then 60 unchanged, then 90
    // decreasing, so the unchanged part is the one in the middle.
    assets[0].change = 1.0;
    assets[0].turnover = 500;
    assets[1].change = -1.0;
    assets[1].turnover = 300;
    assets[2].turnover = 200;
    totals.Update(NDateTime::Now(), SessionStatistics::FromAssets(assets, 10));
    pane.Update(totals);
    RecordingGraphics dc;
    // The hit rectangles come from painting; without this step the part looked up next would have
    // no place to press on.
    pane.GetPainter().Paint(dc, &kStyle.GetOverallStyle(), pane.GetClientRect(), pane.GetItems());
    // The unchanged part of "Obroty": argument 13.
    const CRect unchanged = pane.GetItems()[1]->GetHitRect(OverallWindowItemBase::Unchanged);
    ASSERT_FALSE(unchanged.IsRectEmpty());
    const CPoint press{(unchanged.left + unchanged.right) / 2, (unchanged.top + unchanged.bottom) / 2};
    EXPECT_EQ(pane.ArgumentAt(press), std::make_pair(1, static_cast<int>(OverallWindowItemBase::Unchanged)));

    pane.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(press.x, press.y));
    // The distance must exceed the threshold: a move of exactly kDragThreshold leaves the drag
    // unstarted, and one pixel more starts it.
    pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(press.x + OverallWnd::kDragThreshold, press.y));
    EXPECT_FALSE(DragDropManager::Instance().IsDragging()) << "exactly the threshold";
    pane.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(press.x + OverallWnd::kDragThreshold + 1, press.y));
    ASSERT_TRUE(DragDropManager::Instance().IsDragging());
    const AlertExprArgDesc& argument = DragDropManager::Instance().GetObject()->GetAlertArgDescription();
    // An id is ten times the group plus the direction plus one: group 1, direction 2 gives 13.
    // Directions count rising, falling, unchanged, which is not the left to right order of the
    // bar.
    EXPECT_EQ(argument.GetBaseArgumentSourceID(), StatisticsAlertArguments::MakeId(1, 2));
    EXPECT_EQ(argument.GetBaseArgumentSourceID(), 13u);
    EXPECT_EQ(argument.GetArgumentName(), L"Obroty instrumentów");
    // The manager is a single instance that outlives the test, so a drag left open would carry
    // over into the next one.
    DragDropManager::Instance().Cancel();
}

TEST(StylePreviewTest, TheTopSampleIsSevenWidestNamesAndTenRows)
{
    StyleSessionStatistics style;
    // Each list gets a different height, so that a row height or column width taken from the wrong
    // list can show up in the sums below.
    const int heights[] = {13, 14, 15, 12};
    for (int list = 0; list < 4; ++list) {
        Font font;
        font.height = -heights[list];
        style.GetRelatedStyle(list)->SetGdiObject(StyleTextField::FontParam, font);
    }
    EXPECT_EQ(TopPanePreviewPainter::GetTopRowHeight(style), 17);
    EXPECT_EQ(TopPanePreviewPainter::GetBottomRowHeight(style), 16);
    Font widest;
    widest.height = -15;
    // Called before the preview is painted, and kept in a local, because the position of the bars
    // is checked against this size. The widest font is the one of height 15, and the name measured
    // has nine characters.
    const CSize sample = TopPanePreviewPainter::Instance().Measure(style);
    EXPECT_EQ(sample.cx, 7 * 9 * FixedPitchGraphics::CharWidth(widest));
    EXPECT_EQ(sample.cy, 5 * (17 + 16));
    EXPECT_EQ(style.PreviewSourceSize(),
              StyleSessionStatistics::ComputePreviewSourceSize(sample, style.GetOverallStyle().GetTextHeight()));

    // The preview: cells in the lists' colours, then the bars under the sample.
    RecordingGraphics dc;
    style.PaintPreview(dc);
    EXPECT_EQ(dc.fills.front().rect.left, 0);
    EXPECT_EQ(dc.fills.front().rect.top, 0);
    const int overallHeight = BottomPanePreviewPainter::Instance().GetHeight();
    EXPECT_EQ(overallHeight, 20 + 2 * 5 + 2 * style.GetOverallStyle().GetTextHeight());
    // The band starts at y = 165, which is five upper rows of 17 and five lower rows of 16.
    const auto background = std::find_if(dc.fills.begin(), dc.fills.end(), [&](const auto& fill) {
        return fill.rect.top == sample.cy && fill.rect.Height() == overallHeight;
    });
    EXPECT_NE(background, dc.fills.end()) << "the overall pane fills the band under the sample";
    // Vertical grid lines only (the default), one at each column's left edge.
    EXPECT_EQ(dc.lines.size(), 7u);
}

} // namespace
