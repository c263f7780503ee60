/*
 * Paints the standard button first, so that PaintOver draws on top of it.
 */
#include "ribbon/CustomBtn.h"

void CustomBtn::OnPaint(Graphics& graphics)
{
    ButtonCtrl::OnPaint(graphics);
    PaintOver(graphics);
}
