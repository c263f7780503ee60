/*
 * Paints a flat button in one pass: background, picture, text, then the focus frame, with the
 * pressed state carried as a one pixel offset.
 */
#include "alerts/AddExpressionButton.h"

#include "alerts/AlertGridPainting.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"

void AddExpressionButton::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, Look::Face);
    const int sunk = IsPressed() ? 1 : 0;
    const Image& picture = AlertGridPainting::Picture(AlertGridPainting::kAddExpression);
    if (!picture.IsNull())
        graphics.DrawImage(picture, CPoint{sunk, (client.Height() - picture.GetHeight()) / 2 - 1 + sunk});
    PrepareText(graphics, IsWindowEnabled());
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    if (IsWindowEnabled())
        graphics.SetTextColor(AlertGridPainting::kAddText);
    // Top and bottom move together, so the centred text sinks a whole pixel; moving only one edge
    // would shift it by half a pixel.
    CRect text{kTextLeft + sunk, sunk, client.right, client.bottom + sunk};
    graphics.DrawText(GetWindowText(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    if (HasFocus())
        DrawFocusRect(graphics, {kTextLeft - 2, 1, client.right - 1, client.bottom - 1});
}
