/*
 * Checks where a colour button paints its swatch, how the swatch changes under the mouse, and
 * which icon resource belongs to a state. The buttons are real child windows in a loop with manual
 * time, but they paint into a recorder, so the tests judge the rectangles and colours of the fills
 * and need no screen.
 */
#include "platform/ui/FixedPitchGraphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/ButtonColor.h"
#include "ribbon/StateIcons.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Keeps the filled rectangles and their colours.
class FillRecorder : public FixedPitchGraphics {
public:
    void FillSolidRect(const CRect& rect, COLORREF color) override { fills.push_back({rect, color}); }
    std::vector<std::pair<CRect, COLORREF>> fills;
};

} // namespace

// The button is 100 by 22. Without a caption the swatch is 18 square, leaving 2 pixels above and
// below; with one it is 9 square and starts at y 6, as (22 - 9) / 2 rounds down to 6.
TEST(ButtonColor, SwatchBesideACaptionOrAsHighAsTheButton)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100}));
    struct Case {
        std::wstring text;
        CRect inside;
    };
    for (const Case& c : {Case{L"", {2, 2, 20, 20}}, Case{L"Kolor linii", {2, 6, 11, 15}}}) {
        ButtonColor button;
        ASSERT_TRUE(button.Create(c.text, WS_CHILD | WS_VISIBLE, {10, 10, 110, 32}, &parent, 5));
        button.SetColor(RGB(200, 10, 10));
        FillRecorder graphics;
        button.Paint(graphics);
        ASSERT_FALSE(graphics.fills.empty());
        // The swatch is painted over the other fills, so it is the last one recorded.
        const auto& swatch = graphics.fills.back();
        EXPECT_EQ(swatch.second, RGB(200, 10, 10));
        EXPECT_EQ(swatch.first, c.inside) << c.text;
        EXPECT_EQ(button.GetCaption(), c.text);
        EXPECT_EQ(button.GetWindowText(), L"") << "the caption moved out of the window text";
    }
}

TEST(ButtonColor, TheSwatchIsFramedAsHotWhileTheMouseIsOverIt)
{
    UILoop loop{UILoop::TimeSource::Manual};
    Wnd parent;
    ASSERT_TRUE(parent.Create(L"", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {0, 0, 200, 100}));
    ButtonColor button;
    ASSERT_TRUE(button.Create(L"Kolor wierszy", WS_CHILD | WS_VISIBLE, {10, 10, 110, 32}, &parent, 5));
    button.SetColor(RGB(10, 200, 10));
    // Each call paints into a new recorder, so the count is that of one paint and does not add up.
    const auto swatchFill = [&button] {
        FillRecorder graphics;
        button.Paint(graphics);
        return graphics.fills.size();
    };
    // Serves as the base for the later counts, so the test does not depend on how many fills a
    // cold button makes.
    const std::size_t cold = swatchFill();
    button.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(5, 5));
    EXPECT_TRUE(button.IsHot());
    EXPECT_EQ(swatchFill(), cold + 1) << "the hot back under the swatch";
    // No real mouse is at work, so the leave message has to be sent by hand to end the hot state.
    button.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(button.IsHot());
    EXPECT_EQ(swatchFill(), cold);
}

// The ids do not follow the states evenly: six states on from 895 comes 903, not 901. They cannot
// be had by adding the state to a first id.
TEST(StateIcons, ResourceOfEachStateAndNoneOutside)
{
    EXPECT_EQ(GetStateIconResourceId(0), 895u);
    EXPECT_EQ(GetStateIconResourceId(6), 903u);
    EXPECT_EQ(GetStateIconResourceId(13), 1357u);
    // The states run from 0 to 13, so -1 and 14 are the nearest values outside; 0 means no icon.
    for (int state : {-1, 14, 100})
        EXPECT_EQ(GetStateIconResourceId(state), 0u) << state;
}
