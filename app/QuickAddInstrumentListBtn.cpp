/*
 * Paints the usual arrow unless the button has a parent that is disabled; then only background and
 * outline are drawn.
 */
#include "app/QuickAddInstrumentListBtn.h"

#include "platform/ui/Graphics.h"

void QuickAddInstrumentListBtn::OnPaint(Graphics& graphics)
{
    const Wnd* popup = GetParent();
    if (!popup || popup->IsWindowEnabled()) {
        ExpandCollapseBtn::OnPaint(graphics);
        return;
    }
    graphics.FillSolidRect(GetClientRect(), RGB(255, 255, 255));
    PaintOutline(graphics);
}
