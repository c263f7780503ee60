/*
 * Measures text by arithmetic on the font height alone, so layout gives the same numbers
 * everywhere. DrawText and GetTextExtent both build on CharWidth and LineHeight of the current
 * font.
 */
#include "platform/ui/FixedPitchGraphics.h"

#include <algorithm>
#include <cstdlib>

namespace {

int PixelHeight(const Font& font)
{
    // The sign of the height is ignored, and 0 becomes 11, the size of a default Font.
    return font.height == 0 ? 11 : std::abs(font.height);
}

} // namespace

int FixedPitchGraphics::CharWidth(const Font& font)
{
    // Rounded to the nearest pixel: height 11 gives (605 + 50) / 100 = 6, or 7 in bold.
    return (PixelHeight(font) * 55 + 50) / 100 + (font.weight >= Font::Bold ? 1 : 0);
}

int FixedPitchGraphics::LineHeight(const Font& font)
{
    // Rounded up: height 11 gives (55 + 3) / 4 = 14.
    return (PixelHeight(font) * 5 + 3) / 4;
}

CSize FixedPitchGraphics::GetTextExtent(const std::wstring& text)
{
    return {static_cast<int>(text.size()) * CharWidth(m_font), LineHeight(m_font)};
}

int FixedPitchGraphics::DrawText(const std::wstring& text, CRect& rect, unsigned format)
{
    const int charWidth = CharWidth(m_font);
    const int lineHeight = LineHeight(m_font);
    if (!(format & DT_WORDBREAK) || (format & DT_SINGLELINE)) {
        if (format & DT_CALCRECT)
            rect.right = rect.left + static_cast<int>(text.size()) * charWidth;
        return lineHeight;
    }
    // Both max calls guard the edges: no division by zero, and at least one character a line in a
    // very narrow rectangle.
    const int perLine = std::max(1, rect.Width() / std::max(1, charWidth));
    int lines = 0;
    // A full line makes the first word open line one, so even empty text counts as one line.
    int used = perLine; // a new line starts at the first word
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find(L' ', start), text.size());
        const int word = static_cast<int>(end - start);
        // With 10 characters a line, "hello big world" fills 5, then 5 + 1 + 3 = 9; "world" would
        // need 15 and opens line two. A word longer than a line is not split.
        if (used + (used > 0 ? 1 : 0) + word > perLine) {
            ++lines;
            used = word;
        } else {
            used += (used > 0 ? 1 : 0) + word;
        }
        start = end + 1;
    }
    if (format & DT_CALCRECT)
        rect.bottom = rect.top + lines * lineHeight;
    return lines * lineHeight;
}

void FixedPitchGraphics::Restore()
{
    // A Restore without a matching Save leaves the font alone.
    if (m_saved.empty())
        return;
    m_font = m_saved.back();
    m_saved.pop_back();
}
