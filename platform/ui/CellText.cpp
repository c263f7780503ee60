#include "platform/ui/CellText.h"

#include "platform/ui/Font.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cstdlib>

namespace {

constexpr std::wstring_view kNumberMarks = L" \u00A0\u202F,.:-+%\u2212()[]/";

} // namespace

bool CellText::IsNumber(std::wstring_view text)
{
    bool digit = false;
    for (const wchar_t c : text) {
        if (c >= L'0' && c <= L'9')
            digit = true;
        else if (kNumberMarks.find(c) == std::wstring_view::npos)
            return false;
    }
    return digit;
}

bool CellText::Fits(Graphics& graphics, const std::wstring& text, int width)
{
    // The scan and the bound are cheaper than a measure, so texts that are
    // not numbers, and numbers plainly narrower than their cell, are never
    // measured.
    return !IsNumber(text) || graphics.GetTextWidthBound(text) <= width || graphics.GetTextExtent(text).cx <= width;
}

std::wstring CellText::Mark(Graphics& graphics, int width)
{
    const int mark = std::max(1, graphics.GetTextExtent(L"#").cx);
    return std::wstring(static_cast<std::size_t>(std::max(1, width / mark)), L'#');
}

int CellText::RowHeightFor(const Font& font)
{
    return std::max(kMinRowHeight, std::abs(font.height) * 3 / 2);
}

bool CellText::Draw(Graphics& graphics, const std::wstring& text, CRect& rect, unsigned format)
{
    // A text that fits is drawn as it is, not copied.
    if (!Fits(graphics, text, rect.Width())) {
        graphics.DrawText(Mark(graphics, rect.Width()), rect, format);
        return false;
    }
    graphics.DrawText(text, rect, format);
    return true;
}
