#pragma once
// What a real control paints, for tests that check a larger font hides no
// number or word: the texts a paint of the window draws, each with its
// place, font, colour and the room the text takes in that font, and the
// window's pixels.
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Image.h"
#include "platform/ui/Wnd.h"

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

struct PaintedText {
    std::wstring text;
    CRect rect;
    Font font;
    COLORREF colour = 0;
    // The extent of the text in its font.
    CSize extent;

    bool FitsItsRect() const { return extent.cx <= rect.Width() && extent.cy <= rect.Height(); }
    bool IsMark() const { return text.starts_with(L"#"); }
};

// A Qt surface that writes down each text drawn on it.
class TextsRecordingGraphics : public QtGraphics {
public:
    using QtGraphics::QtGraphics;

    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        if (!(format & DT_CALCRECT) && !text.empty())
            texts.push_back({text, rect, GetFont(), m_colour, GetTextExtent(text)});
        return QtGraphics::DrawText(text, rect, format);
    }
    void SetTextColor(COLORREF colour) override
    {
        m_colour = colour;
        QtGraphics::SetTextColor(colour);
    }

    std::vector<PaintedText> texts;

private:
    COLORREF m_colour = 0;
};

// The texts the window's paint draws. The window is painted once before:
// a column that grows for its numbers is painted again within the paint
// that measured them, and the second paint shows only what stays.
inline std::vector<PaintedText> PaintTexts(Wnd& window)
{
    const CRect client = window.GetClientRect();
    QImage image(std::max(1, client.Width()), std::max(1, client.Height()), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    std::vector<PaintedText> texts;
    for (int pass = 0; pass < 2; ++pass) {
        TextsRecordingGraphics graphics(painter, client);
        window.Paint(graphics);
        texts = std::move(graphics.texts);
    }
    return texts;
}

// The window as it shows on the screen.
inline Image GrabWindow(const Wnd& window)
{
    const CRect client = window.GetClientRect();
    QtImageSurface surface(client.Width(), client.Height());
    surface.PaintWindow(window);
    return surface.GetImage(client.Width(), client.Height());
}

// Pixels in `area` of the picture near the colour (antialiased text too).
inline int CountNear(const Image& image, const CRect& area, COLORREF colour)
{
    int found = 0;
    for (int y = std::max(area.top, 0); y < std::min(area.bottom, image.GetHeight()); ++y)
        for (int x = std::max(area.left, 0); x < std::min(area.right, image.GetWidth()); ++x) {
            const std::uint32_t pixel = image.GetPixel(x, y);
            const int distance = std::abs(static_cast<int>((pixel >> 16) & 0xFF) - GetRValue(colour)) +
                                 std::abs(static_cast<int>((pixel >> 8) & 0xFF) - GetGValue(colour)) +
                                 std::abs(static_cast<int>(pixel & 0xFF) - GetBValue(colour));
            found += distance < 60 ? 1 : 0;
        }
    return found;
}
