#include "platform/ui/CellText.h"

#include "platform/ui/FixedPitchGraphics.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(CellTextTest, NumbersAreDigitsWithTheirSignsAndSeparators)
{
    const struct {
        const wchar_t* text;
        bool number;
    } cases[] = {
        {L"1286,00", true},   {L"1\u00A0286,00", true}, {L"-2,35%", true}, {L"07:00:36", true},
        {L"17.12.2026", true}, {L"[49,74]", true},       {L"+0,5", true},   {L"PKNORLEN", false},
        {L"PKC", false},       {L"1,2 mln", false},      {L"", false},      {L"-", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CellText::IsNumber(c.text), c.number) << std::wstring(c.text);
}

// What a cell of `width` shows of `text`.
std::wstring Drawn(const std::wstring& text, int width)
{
    class LastText : public FixedPitchGraphics {
    public:
        int DrawText(const std::wstring& drawn, CRect& rect, unsigned format) override
        {
            text = drawn;
            return FixedPitchGraphics::DrawText(drawn, rect, format);
        }
        std::wstring text;
    } graphics;
    CRect cell{0, 0, width, 20};
    CellText::Draw(graphics, text, cell, DT_SINGLELINE);
    return graphics.text;
}

// A number too wide for its cell becomes the mark as wide as the cell holds;
// a text, or a number that fits, is left whole.
TEST(CellTextTest, ANumberTooWideIsMarkedAndNothingElseChanges)
{
    FixedPitchGraphics graphics;
    const int wide = graphics.GetTextExtent(L"1286,00").cx;
    const int mark = graphics.GetTextExtent(L"#").cx;
    EXPECT_EQ(Drawn(L"1286,00", wide), L"1286,00");
    EXPECT_EQ(Drawn(L"1286,00", wide - 1), std::wstring(static_cast<std::size_t>((wide - 1) / mark), L'#'));
    EXPECT_EQ(Drawn(L"07:00:36", 1), L"#");
    EXPECT_EQ(Drawn(L"PKNORLEN", 1), L"PKNORLEN");
}

} // namespace
