/*
 * Paints colour cells, for gallery items and for callers of the static DrawCell alike. An item
 * keeps its colour in its id, which Draw casts back.
 */
#include "ribbon/GalleryItemFontColor.h"

#include "platform/ui/Graphics.h"

namespace {

// COLORREF holds blue, green, red from the high byte down, so this is red F2, green 94, blue 36:
// an orange.
constexpr COLORREF kHotFrame = 0x3694F2;
constexpr COLORREF kCurrentFrame = 0x1048EF;
constexpr COLORREF kInnerFrame = 0x94E2FF;
constexpr COLORREF kCellLine = 0xC5C5C5;

} // namespace

GalleryItemFontColor::GalleryItemFontColor(COLORREF color, const std::wstring& text, bool topGap, bool bottomGap)
    : m_topGap(topGap), m_bottomGap(bottomGap)
{
    SetID(static_cast<int>(color));
    SetCaption(text);
    SetToolTip(text);
}

void GalleryItemFontColor::Draw(Graphics& graphics, const CRect& cell, bool selected, bool checked) const
{
    DrawCell(graphics, cell, static_cast<COLORREF>(GetID()), m_topGap, m_bottomGap, selected, checked);
}

void GalleryItemFontColor::DrawCell(Graphics& graphics, CRect rect, COLORREF color, bool topGap, bool bottomGap,
                                    bool hot, bool current)
{
    rect.left += 2;
    rect.right -= 2;
    if (topGap)
        rect.top += 2;
    if (bottomGap)
        rect.bottom -= 2;
    graphics.FillSolidRect(rect, color);
    if (hot || current) {
        // Hot wins over current when both are set; the inner frame lies one pixel inside.
        graphics.DrawRectangle(rect, Pen{Pen::Solid, 1, hot ? kHotFrame : kCurrentFrame});
        graphics.DrawRectangle({rect.left + 1, rect.top + 1, rect.right - 1, rect.bottom - 1},
                               Pen{Pen::Solid, 1, kInnerFrame});
        return;
    }
    const Pen line{Pen::Solid, 1, kCellLine};
    graphics.DrawLine({rect.left, rect.top}, {rect.left, rect.bottom}, line);
    // Right and bottom edges are exclusive, so the last filled column is right - 1.
    graphics.DrawLine({rect.right - 1, rect.top}, {rect.right - 1, rect.bottom}, line);
    // Only a side with a gap gets a horizontal line, so cells stacked without gaps read as one
    // strip.
    if (topGap)
        graphics.DrawLine({rect.left, rect.top}, {rect.right, rect.top}, line);
    if (bottomGap)
        graphics.DrawLine({rect.left, rect.bottom - 1}, {rect.right, rect.bottom - 1}, line);
}
