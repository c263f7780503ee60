#include "platform/kit/ColorDialog.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/WindowMessages.h"
#include "ribbon/ColorPalette.h"
#include "ribbon/ColorPickerPopupWindow.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace {

// The owner of a picker, as the display-option popups are: writes down what
// the picker tells it.
class PickerHost : public ColorPickerPopupWindow::IPickedColorObserver,
                   public PopupBarBase::IPopupAreaObserver {
public:
    void OnColorPicked() override { log.push_back(L"picked"); }
    void OnColorHover(COLORREF color) override { log.push_back(L"hover " + std::to_wstring(color)); }
    void OnHoverEnded() override { log.push_back(L"ended"); }
    void OnPopupAreaShown(const CRect&) override { log.push_back(L"shown"); }
    void OnPopupAreaClosed() override { log.push_back(L"closed"); }

    // Empties the log as it returns it, so the next check sees only what came later.
    std::vector<std::wstring> TakeLog() { return std::exchange(log, {}); }

    std::vector<std::wstring> log;
};

// Must build the same text as OnColorHover above, since the two are compared.
std::wstring Hover(COLORREF color)
{
    return L"hover " + std::to_wstring(color);
}

struct PickerFixture : testing::Test {
    UILoop loop{UILoop::TimeSource::Manual};
    PickerHost host;
    // Declared after the host and so destroyed before it, as it holds pointers to it. The same
    // host gets both the colour and the area calls.
    ColorPickerPopupWindow picker{&host, &host};

    // Makes the window without showing it below an anchor, so the logs of these tests do not begin
    // with "shown".
    void SetUp() override { ASSERT_TRUE(picker.CreatePopupWindow()); }
    // The runner is static and would otherwise stay set for later tests, with references to locals
    // that are gone.
    void TearDown() override { ColorDialog::SetRunner({}); }

    void Move(int x, int y) { picker.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(x, y)); }
    void Press(int x, int y) { picker.SendMessage(WM_LBUTTONDOWN, 1, MakeLParam(x, y)); }
};

// Centres of the theme cell (row, column) and of the buttons.
constexpr CPoint ThemeCell(int row, int column)
{
    // Columns are 17 apart and rows 13, with 4 more pixels below row 0; the last 6 leads to the
    // middle of a 13-pixel cell. Cell (1, 1) gives x = 17 + 3 + 6 = 26 and y = 43 + 13 + 4 + 6 =
    // 66.
    return {17 * column + 3 + 6, 43 + 13 * row + (row > 0 ? 4 : 0) + 6};
}
constexpr CPoint kDefaultButton{80, 10};
constexpr CPoint kThemeCaption{80, 30};
constexpr CPoint kMoreButton{80, 176};

COLORREF ThemeColor(int row, int column)
{
    COLORREF found = 0;
    EnumThemeColors([&](COLORREF color, const std::wstring&, int r, int c) {
        if (r == row && c == column)
            found = color;
    });
    return found;
}

TEST_F(PickerFixture, LayoutStacksButtonsCaptionsAndCellsThreePixelsApart)
{
    const auto& items = picker.GetItems();
    ASSERT_EQ(items.size(), 1u + 1 + 60 + 1 + 10 + 1 + 1);
    // The margin is 3 and a button is 17 high, so the caption starts at 20 + 3 = 23 and the cells
    // at 43.
    EXPECT_EQ(items[0]->GetRect(), (CRect{3, 3, 173, 20}));
    EXPECT_EQ(items[0]->GetValue(), kColorDefault);
    EXPECT_EQ(items[1]->GetRect(), (CRect{3, 23, 173, 40}));
    EXPECT_EQ(items[1]->GetValue(), kColorInert);
    EXPECT_EQ(items[2]->GetRect(), (CRect{3, 43, 16, 56})) << "row 0, column 0";
    EXPECT_EQ(items[2 + 10]->GetRect(), (CRect{3, 60, 16, 73})) << "row 1 begins 4 pixels lower";
    // The top is 43 + 5 * 13 + 4 = 112 and the left 3 + 9 * 17 = 156.
    EXPECT_EQ(items[2 + 59]->GetRect(), (CRect{156, 112, 169, 125})) << "row 5, column 9";
    EXPECT_EQ(items[62]->GetRect(), (CRect{3, 128, 173, 145}));
    EXPECT_EQ(items[63]->GetRect(), (CRect{3, 148, 16, 161}));
    EXPECT_EQ(items[63]->GetValue(), 0x0000C0u);
    EXPECT_EQ(items[73]->GetRect(), (CRect{3, 164, 173, 166})) << "separator";
    EXPECT_EQ(items[74]->GetRect(), (CRect{3, 169, 173, 186}));
    EXPECT_EQ(items[74]->GetValue(), kColorMore);
    // The last item ends at (173, 186), and the margin of 3 on the far sides makes 176 by 189.
    EXPECT_EQ(picker.GetLayoutSize(), (CSize{176, 189}));
    EXPECT_EQ(picker.GetWindowRect(), (CRect{0, 0, 176, 189}));
}

// Right and bottom edges belong to no item: x 172 still hits the first button, 173 does not. Rows
// 1 to 5 touch, so y 73 already belongs to row 2.
TEST_F(PickerFixture, HitTestFindsTheItemUnderThePointAndNothingInGaps)
{
    const auto& items = picker.GetItems();
    struct Case {
        CPoint point;
        const ColorPickerPopupWindow::Item* expected;
    };
    const Case cases[] = {
        {{3, 3}, items[0].get()},
        {{172, 19}, items[0].get()},
        {{173, 10}, nullptr},
        {{10, 21}, nullptr},
        {ThemeCell(0, 0), items[2].get()},
        {{16, 45}, nullptr},          // between columns 0 and 1
        {{5, 57}, nullptr},           // between rows 0 and 1
        {{20, 73}, items[2 + 21].get()}, // row 2, column 1 starts where row 1 ends
        {ThemeCell(5, 9), items[61].get()},
        {kMoreButton, items[74].get()},
        {{-1, -1}, nullptr},
    };
    for (const Case& each : cases)
        EXPECT_EQ(picker.ItemFromPoint(each.point), each.expected) << each.point.x << "," << each.point.y;
}

// A colour is told once on entering its cell, not at each move. A caption or a gap ends the
// preview once, and the "more colours" button previews the current colour, as that is what the
// dialog would start from.
TEST_F(PickerFixture, HoverPreviewsOnceEndsOnCaptionsAndMorePreviewsTheCurrentColour)
{
    picker.SetCurrentColor(0x0000FF);
    const COLORREF blue = ThemeColor(0, 4);
    Move(ThemeCell(0, 4).x, ThemeCell(0, 4).y);
    Move(ThemeCell(0, 4).x + 1, ThemeCell(0, 4).y);
    EXPECT_TRUE(picker.ItemFromPoint(ThemeCell(0, 4))->IsHot());
    Move(kThemeCaption.x, kThemeCaption.y);
    EXPECT_FALSE(picker.ItemFromPoint(ThemeCell(0, 4))->IsHot()) << "one hot item at a time";
    Move(kThemeCaption.x + 1, kThemeCaption.y);
    Move(kMoreButton.x, kMoreButton.y);
    Move(kDefaultButton.x, kDefaultButton.y);
    // A gap between two cells ends the preview just as a caption does.
    Move(16, 45);
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{Hover(blue), L"ended", Hover(0x0000FF),
                                                         Hover(kColorDefault), L"ended"}));
    EXPECT_EQ(picker.GetPreviewedColor(), kColorInert);

    Move(ThemeCell(1, 1).x, ThemeCell(1, 1).y);
    // Only a move outside ends the preview, and only the first one; the button release before it
    // is ignored.
    picker.OnOutsideMouseMessage(WM_LBUTTONUP);
    picker.OnOutsideMouseMessage(WM_MOUSEMOVE);
    picker.OnOutsideMouseMessage(WM_MOUSEMOVE);
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{Hover(ThemeColor(1, 1)), L"ended"}));
}

// A pick keeps the preview as the final colour, so the log must have "picked" and "closed" but no
// "ended", which would tell the owner to take the colour back.
TEST_F(PickerFixture, ClickCommitsThePreviewAndClosesWithoutEndingIt)
{
    Press(kThemeCaption.x, kThemeCaption.y);
    EXPECT_TRUE(Wnd::IsWindow(picker.GetSafeHwnd())) << "a caption is inert";
    Move(ThemeCell(3, 7).x, ThemeCell(3, 7).y);
    Press(ThemeCell(3, 7).x, ThemeCell(3, 7).y);
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{Hover(ThemeColor(3, 7)), L"picked", L"closed"}));
    EXPECT_FALSE(Wnd::IsWindow(picker.GetSafeHwnd()));
    EXPECT_EQ(picker.GetPreviewedColor(), kColorInert);
}

// The picker closes and ends its preview before the dialog opens. The colour chosen there is then
// told as a hover followed by a pick, so an owner can treat it like a cell that was clicked.
TEST_F(PickerFixture, MoreColoursClosesThePickerThenCommitsTheDialogsColour)
{
    picker.SetCurrentColor(0x112233);
    std::optional<COLORREF> answer = 0x445566;
    COLORREF offered = 0;
    ColorDialog::SetRunner([&](COLORREF initial, Wnd*) {
        offered = initial;
        // Checked inside the runner, as this is the one moment when the dialog would be showing.
        EXPECT_FALSE(Wnd::IsWindow(picker.GetSafeHwnd())) << "the picker is gone before the dialog shows";
        return answer;
    });
    Move(kMoreButton.x, kMoreButton.y);
    Press(kMoreButton.x, kMoreButton.y);
    EXPECT_EQ(offered, 0x112233u);
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{Hover(0x112233), L"closed", L"ended", Hover(0x445566),
                                                         L"picked"}));
}

// An empty answer stands for Cancel. The preview has ended by then, so the owner is back at its
// own colour; the first hover is 0 because no current colour was set.
TEST_F(PickerFixture, CancelledColourDialogCommitsNothing)
{
    ColorDialog::SetRunner([](COLORREF, Wnd*) { return std::optional<COLORREF>{}; });
    Move(kMoreButton.x, kMoreButton.y);
    Press(kMoreButton.x, kMoreButton.y);
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{Hover(0), L"closed", L"ended"}));
}

TEST_F(PickerFixture, CurrentColourMarksEveryItemOfItAndIsKeptWhenNoneShowsIt)
{
    const auto currentCount = [this] {
        int count = 0;
        for (const auto& item : picker.GetItems())
            count += item->IsCurrent() ? 1 : 0;
        return count;
    };
    picker.SetCurrentColor(RGB(0xFF, 0xFF, 0xFF));
    EXPECT_EQ(currentCount(), 1);
    EXPECT_TRUE(picker.ItemFromPoint(ThemeCell(0, 0))->IsCurrent());
    // This is the fixed dark red, so marks are looked for in both groups of colours.
    picker.SetCurrentColor(0x0000C0);
    EXPECT_EQ(currentCount(), 1) << "the old mark is cleared";
    // No item has this colour: nothing is marked, but the picker still remembers it for the
    // dialog.
    picker.SetCurrentColor(0x010203);
    EXPECT_EQ(currentCount(), 0);
    EXPECT_EQ(picker.GetCurrentColor(), 0x010203u);
}

// Items outlive the window, so their hot marks have to be cleared on closing. The second
// ClosePopup must not tell of the end again.
TEST_F(PickerFixture, ClosingEndsThePreviewAndClearsHotMarks)
{
    Move(ThemeCell(2, 2).x, ThemeCell(2, 2).y);
    picker.ClosePopup();
    EXPECT_FALSE(picker.ItemFromPoint(ThemeCell(2, 2))->IsHot());
    picker.ClosePopup();
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{Hover(ThemeColor(2, 2)), L"ended"}));
}

TEST_F(PickerFixture, LeavingThePickerEndsThePreviewAndClearsTheHotCell)
{
    Move(ThemeCell(2, 2).x, ThemeCell(2, 2).y);
    picker.SendMessage(WM_MOUSELEAVE);
    EXPECT_FALSE(picker.ItemFromPoint(ThemeCell(2, 2))->IsHot());
    EXPECT_EQ(picker.GetPreviewedColor(), kColorInert);
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{Hover(ThemeColor(2, 2)), L"ended"}));
}

// Uses the normal way of showing, so the area calls come too: "shown" before any hover, and
// "closed" before "ended" when a press elsewhere shuts the picker.
TEST(ColorPicker, ShownBelowAnAnchorItTellsItsAreaAndAnOutsidePressEndsThePreview)
{
    UILoop loop{UILoop::TimeSource::Manual};
    PickerHost host;
    ColorPickerPopupWindow picker(&host, &host);
    ASSERT_TRUE(picker.ShowBelow({100, 100, 140, 122}));
    EXPECT_EQ(picker.GetWindowRect().left, 100);
    picker.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(ThemeCell(0, 1).x, ThemeCell(0, 1).y));
    // The point (5, 5) lies left of and above the picker, whose left edge is at 100, so this press
    // counts as outside.
    picker.OnMouseEvent(WM_LBUTTONDOWN, {5, 5});
    EXPECT_FALSE(Wnd::IsWindow(picker.GetSafeHwnd()));
    EXPECT_EQ(host.TakeLog(), (std::vector<std::wstring>{L"shown", Hover(0), L"closed", L"ended"}));
}

} // namespace
