/*
 * Paints the optional arrow over the button, then the outline, so the outline stays on top.
 */
#include "ribbon/ExpandCollapseBtn.h"

#include "platform/ui/Graphics.h"
#include "ribbon/KitColor.h"

namespace {
constexpr int kOutlineColour = 16;
}

void ExpandCollapseBtn::SetArrowFunction(SmallArrowFunction arrow)
{
    m_arrow = arrow;
    // The arrow may be set before the window exists; the first paint then picks it up.
    if (GetSafeHwnd() != WndHandle{})
        Invalidate();
}

void ExpandCollapseBtn::PaintOver(Graphics& graphics)
{
    if (m_arrow) {
        const CRect client = GetClientRect();
        m_arrow(graphics, &client);
    }
    PaintOutline(graphics);
}

void ExpandCollapseBtn::PaintOutline(Graphics& graphics) const
{
    graphics.DrawRectangle(GetClientRect(), Pen{Pen::Solid, 1, KitColor(kOutlineColour)});
}
