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

std::wstring CellText::Fitted(Graphics& graphics, const std::wstring& text, int width)
{
    // The scan is cheaper than a measure, so texts that are not numbers are never measured.
    if (!IsNumber(text) || graphics.GetTextExtent(text).cx <= width)
        return text;
    const int mark = std::max(1, graphics.GetTextExtent(L"#").cx);
    return std::wstring(static_cast<std::size_t>(std::max(1, width / mark)), L'#');
}

int CellText::RowHeightFor(const Font& font)
{
    return std::max(kMinRowHeight, std::abs(font.height) * 3 / 2);
}

void CellText::Draw(Graphics& graphics, const std::wstring& text, CRect& rect, unsigned format)
{
    graphics.DrawText(Fitted(graphics, text, rect.Width()), rect, format);
}
