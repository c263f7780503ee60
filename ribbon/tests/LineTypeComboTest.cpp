/*
 * Checks what the line type combo draws in its field for the pen style held as its edit text, and
 * how a pick in the undo gallery rewrites the caption of the label that shares its command id. The
 * combo draws into a mock, and the gallery and its labels sit in a plain control list.
 */
#include "platform/kit/Controls.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/tests/MockGraphics.h"
#include "ribbon/ControlGalleryUndo.h"
#include "ribbon/LineTypeCombo.h"

#include <gtest/gtest.h>

namespace {

using ::testing::_;
using ::testing::NiceMock;

TEST(LineTypeComboTest, TheFieldShowsTheChosenPenStyleAsALineLeftOfTheArrow)
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    struct Case {
        bool enabled;
        bool focused;
        COLORREF colour;
        int fills;
    };
    const Case cases[] = {{true, false, palette.controlText, 0},
                          {true, true, palette.accentText, 1},
                          {false, true, palette.controlDisabledText, 0}};
    for (const Case& each : cases) {
        LineTypeCombo combo;
        combo.SetEditText(L"3");
        combo.SetEnabled(each.enabled);
        combo.SetFocused(each.focused);
        NiceMock<MockGraphics> graphics;
        // The fill is the field shrunk by one pixel on each side. Focus alone is not enough for
        // it: the disabled case has focus and still expects none.
        EXPECT_CALL(graphics, FillSolidRect(CRect{11, 21, 89, 39}, palette.accent)).Times(each.fills);
        EXPECT_CALL(graphics, DrawLine(CPoint{13, 30}, CPoint{71, 30}, Pen{Pen::DashDot, 1, each.colour}));
        EXPECT_TRUE(combo.DrawFieldContent(graphics, CRect{10, 20, 90, 40}));
    }
}

TEST(ControlGalleryUndoTest, TheLabelOfItsCommandCountsTheActionsAPickUndoes)
{
    Controls bar;
    auto* gallery = static_cast<ControlGalleryUndo*>(bar.Add(std::make_unique<ControlGalleryUndo>(), 77));
    Control* label = bar.Add(ControlType::Label, 77);
    Control* other = bar.Add(ControlType::Label, 78);
    // Items count from 0, so picking item 2 undoes items 0 to 2, three actions.
    gallery->SetSelectedItem(2);
    EXPECT_EQ(label->GetCaption(), L"Undo 3 Actions");
    EXPECT_EQ(other->GetCaption(), L"");
    gallery->SetSelectedItem(-1);
    EXPECT_EQ(label->GetCaption(), L"Cancel");
}

} // namespace
