#include "platform/ui/Graphics.h"

#include "platform/ui/Image.h"

void Graphics::DrawImage(const Image& image, CPoint at, int alpha)
{
    const CRect whole{0, 0, image.GetWidth(), image.GetHeight()};
    DrawImage(image, CRect{at.x, at.y, at.x + whole.right, at.y + whole.bottom}, whole, alpha);
}

void Graphics::FillSolidRects(std::span<const CRect> rects, COLORREF color)
{
    for (const CRect& rect : rects)
        FillSolidRect(rect, color);
}

void Graphics::FillSolidRects(std::span<const CRect> rects, std::span<const COLORREF> colors)
{
    for (std::size_t i = 0; i < rects.size() && i < colors.size(); ++i)
        FillSolidRect(rects[i], colors[i]);
}
