/*
 * Checks how a ribbon edit paints and tracks the mouse when a custom painter is set, and what it
 * does without one. The painted tests send the drawing into a mock that records each text with its
 * rectangle and underline. Layout and highlighting can then be compared as plain data, with no
 * real screen. The last test uses a bare edit and also covers which texts a positive-number edit
 * accepts.
 */
#include "charttools/FormationsNumericValueEditControlPainter.h"
#include "platform/ui/tests/MockGraphics.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using ::testing::_;
using ::testing::NiceMock;

// The texts a painting drew, where, and whether underlined.
struct Drawn {
    std::wstring text;
    CRect rect;
    bool underlined;
};

// The mock keeps the last font set and hands it back on request, so a painter that saves and
// restores the font works as on a real surface. Each text is recorded with the underline in force
// when it was drawn.
class PaintedEdit : public ::testing::Test {
protected:
    PaintedEdit()
    {
        m_edit.SetCaption(L"Długość cyklu");
        m_edit.SetCustomPainter(m_painter);
        ON_CALL(m_graphics, SetFont(_)).WillByDefault([this](const Font& font) { m_font = font; });
        ON_CALL(m_graphics, GetFont()).WillByDefault([this] { return m_font; });
        ON_CALL(m_graphics, DrawText(_, _, _)).WillByDefault([this](const std::wstring& text, CRect& rect, unsigned) {
            m_drawn.push_back({text, rect, m_font.underline});
            return 0;
        });
    }
    std::vector<Drawn> Paint()
    {
        m_drawn.clear();
        // True means the painter drew the face itself. Without a painter the same call returns
        // false.
        EXPECT_TRUE(m_edit.DrawOwnFace(m_graphics, m_place));
        return m_drawn;
    }
    // The result points into the vector passed in, so it is valid only while that vector lives
    // unchanged. It is null when the text was not drawn.
    const Drawn* Find(const std::vector<Drawn>& drawn, const std::wstring& text)
    {
        for (const Drawn& d : drawn)
            if (d.text == text)
                return &d;
        return nullptr;
    }

    NiceMock<MockGraphics> m_graphics;
    Font m_font;
    std::vector<Drawn> m_drawn;
    // The 20 is the width of the value area. With m_place starting at 100 and a margin of 3, the
    // value spans 103 to 123, and the caption starts 3 further on, at 126.
    std::shared_ptr<FormationsNumericValueEditControlPainter> m_painter =
        std::make_shared<FormationsNumericValueEditControlPainter>(20);
    RibbonEditExControl m_edit{RibbonEditExControl::ValueType::Number};
    const CRect m_place{100, 10, 220, 32};
};

}   // namespace

// The value sits at the left, the caption after it; an empty value shows
// as "-", and the value area is where a click edits.
TEST_F(PaintedEdit, ValueBeforeCaptionAndDashForNoValue)
{
    std::vector<Drawn> drawn = Paint();
    const Drawn* value = Find(drawn, L"-");
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->rect, (CRect{103, 10, 123, 32}));
    const Drawn* caption = Find(drawn, L"Długość cyklu");
    ASSERT_NE(caption, nullptr);
    EXPECT_EQ(caption->rect.left, 126);
    // The editing area equals the rectangle the value was painted in, so the field opens exactly
    // over the text it replaces.
    EXPECT_EQ(m_edit.GetOwnFieldRect(m_place), (CRect{103, 10, 123, 32}));

    m_edit.SetEditText(L"20");
    drawn = Paint();
    EXPECT_NE(Find(drawn, L"20"), nullptr);
    EXPECT_EQ(Find(drawn, L"-"), nullptr);
}

// Only the mouse over the value highlights it, and only while enabled.
TEST_F(PaintedEdit, HoverHighlightsTheValueOnly)
{
    m_edit.SetEditText(L"20");
    // OnMouseOver gets only a point, so the edit has to be painted once before it can know where
    // its value lies.
    Paint();
    EXPECT_FALSE(m_edit.OnMouseOver(CPoint{180, 20})) << "over the caption";
    EXPECT_FALSE(Find(Paint(), L"20")->underlined);
    // x 110 falls inside 103 to 123, whereas 180 above is past it. The return value reports a
    // change of state, not merely a hit.
    EXPECT_TRUE(m_edit.OnMouseOver(CPoint{110, 20})) << "a change asks for a repaint";
    EXPECT_TRUE(m_edit.MouseOverTrackArea());
    EXPECT_TRUE(Find(Paint(), L"20")->underlined);
    // Disabling hides the highlight although the mouse is still over the value. The hover state is
    // kept, which is why leaving the bar still counts as a change.
    m_edit.SetEnabled(false);
    EXPECT_FALSE(Find(Paint(), L"20")->underlined);
    EXPECT_TRUE(m_edit.OnMouseOver(std::nullopt)) << "leaving the bar";
    EXPECT_FALSE(m_edit.MouseOverTrackArea());
    EXPECT_FALSE(Find(Paint(), L"20")->underlined) << "the font is the painter's own each time";
}

// An edit without a painter is the kit's own.
TEST(RibbonEditExControlPainting, WithoutAPainterTheKitDraws)
{
    NiceMock<MockGraphics> graphics;
    RibbonEditExControl edit(RibbonEditExControl::ValueType::PositiveNumber);
    EXPECT_FALSE(edit.DrawOwnFace(graphics, CRect{0, 0, 100, 20}));
    // No painter means no field rectangle at all, which is different from an empty one.
    EXPECT_FALSE(edit.GetOwnFieldRect(CRect{0, 0, 100, 20}));
    EXPECT_FALSE(edit.OnMouseOver(CPoint{5, 5}));
    // The multiplier edit takes numbers above zero only.
    EXPECT_TRUE(edit.AcceptText(L"2,5"));
    EXPECT_FALSE(edit.AcceptText(L"0"));
    EXPECT_FALSE(edit.AcceptText(L"-1"));
    EXPECT_FALSE(edit.AcceptText(L"dużo"));
}
