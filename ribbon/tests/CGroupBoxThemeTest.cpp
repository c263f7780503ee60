/*
 * Checks the outline of a group box: the points it runs through, the gap it leaves for the caption
 * and what is drawn when the box has no height. The theme is tested on its own first and then
 * through a real control, whose Paint has to work out the gap from the measured caption and pass
 * it on.
 */
#include "platform/ui/UILoop.h"
#include "ribbon/CGroupBoxTheme.h"
#include "ribbon/TransparentGroupBoxCtrl.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gtest/gtest.h>

using ::testing::_;
using ::testing::ElementsAre;

TEST(CGroupBoxTheme, FrameOutlineBrokenAtTheCaption)
{
    CGroupBoxTheme theme(RGB(1, 2, 3));
    EXPECT_EQ(theme.GetPen().color, RGB(1, 2, 3));
    const CRect frame{0, 10, 100, 60};
    // An empty gap gives a closed outline, clockwise from the top left, with the first point
    // repeated at the end.
    EXPECT_THAT(theme.FramePoints(frame, 0, 0),
                ElementsAre(CPoint{0, 10}, CPoint{100, 10}, CPoint{100, 60}, CPoint{0, 60}, CPoint{0, 10}));
    // With a gap from 8 to 40 the line starts at the gap's right end, goes round and stops at its
    // left end, so it has six points and stays open.
    EXPECT_THAT(theme.FramePoints(frame, 8, 40), ElementsAre(CPoint{40, 10}, CPoint{100, 10}, CPoint{100, 60},
                                                             CPoint{0, 60}, CPoint{0, 10}, CPoint{8, 10}));
    // Each corner now gives two points instead of one: 4 * 2 and the repeated first point make 9.
    // The cut is 6 pixels long here, from (0, 10) to (6, 10) along the top.
    theme.SetCutCorners(true, 2);
    const std::vector<CPoint> cut = theme.FramePoints(frame, 0, 0);
    ASSERT_EQ(cut.size(), 9u);
    EXPECT_EQ(cut[0], (CPoint{6, 10}));
    EXPECT_EQ(cut[2], (CPoint{100, 16}));
    EXPECT_EQ(cut.back(), cut.front()) << "closed";
}

// Top and bottom are both 10, so going round the box would only retrace the line. The two pieces
// beside the gap are drawn as single lines instead.
TEST(CGroupBoxTheme, FrameWithoutHeightIsItsTopLineOnly)
{
    CGroupBoxTheme theme(RGB(1, 2, 3));
    MockGraphics graphics;
    EXPECT_CALL(graphics, DrawPolyline(_, _)).Times(0);
    EXPECT_CALL(graphics, DrawLine(CPoint{0, 10}, CPoint{8, 10}, _));
    EXPECT_CALL(graphics, DrawLine(CPoint{40, 10}, CPoint{100, 10}, _));
    theme.DrawFrame(graphics, {0, 10, 100, 10}, 8, 40);
}

TEST(TransparentGroupBoxCtrl, PaintsNoBackgroundAndLeavesTheCaptionOutOfTheFrame)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 300, 200}));
    TransparentGroupBoxCtrl box;
    ASSERT_TRUE(box.Create(L"Alarmy", WS_CHILD | WS_VISIBLE, {10, 10, 210, 110}, &parent, 7));
    box.SetFrameColor(RGB(9, 9, 9));
    ::testing::NiceMock<MockGraphics> graphics;
    // A fixed text size makes the expected points independent of any font.
    ON_CALL(graphics, GetTextExtent(_)).WillByDefault(::testing::Return(CSize{36, 12}));
    // The parent must show through the box, so one fill of any kind fails the test.
    EXPECT_CALL(graphics, FillSolidRect(_, _)).Times(0);
    std::vector<CPoint> drawn;
    EXPECT_CALL(graphics, DrawPolyline(_, _)).WillOnce([&drawn](std::span<const CPoint> points, const Pen& pen) {
        // The span only refers to the caller's points, so they are copied for the checks after
        // Paint.
        drawn.assign(points.begin(), points.end());
        EXPECT_EQ(pen.color, RGB(9, 9, 9));
    });
    EXPECT_CALL(graphics, DrawText(std::wstring(L"Alarmy"), _, _));
    box.Paint(graphics);
    ASSERT_FALSE(drawn.empty());
    // The gap runs from 6 to 46, which is the text width of 36 and 4 more. The line lies at y 6,
    // half the text height of 12.
    EXPECT_EQ(drawn.front(), (CPoint{46, 6})) << "the top line starts after the caption";
    EXPECT_EQ(drawn.back(), (CPoint{6, 6}));
}
