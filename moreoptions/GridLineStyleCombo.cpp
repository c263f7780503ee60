/*
 * Fills a combo box with pen styles and paints each item as a sample line instead of text.
 */
#include "moreoptions/GridLineStyleCombo.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"

void GridLineStyleCombo::FillItems()
{
    ResetContent();
    m_penStyles.clear();
    // The index returned by AddString is the key, so the drawing code finds the style from the
    // item's index alone.
    for (int style = Pen::Solid; style < kPenStyles; ++style)
        m_penStyles[AddString(L"")] = style;
}

int GridLineStyleCombo::GetPenStyle(int index) const
{
    const auto found = m_penStyles.find(index);
    return found == m_penStyles.end() ? Pen::Solid : found->second;
}

std::pair<CPoint, CPoint> GridLineStyleCombo::SampleLine(const CRect& rect)
{
    // Integer division: a width of 100 gives an inset of 10, and a width below 10 gives none.
    const int inset = rect.Width() / 10;
    const int y = rect.top + rect.Height() / 2;
    return {{rect.left + inset, y}, {rect.right - inset, y}};
}

bool GridLineStyleCombo::DrawItem(Graphics& graphics, int index, const CRect& rect, bool selected)
{
    graphics.FillSolidRect(rect, selected ? Look::Highlight : Look::Window);
    const auto [from, to] = SampleLine(rect);
    graphics.DrawLine(from, to, Pen{GetPenStyle(index), 1, selected ? Look::HighlightText : kLineColour});
    return true;
}
