/*
 * Offers a child window's background to its parent in two sent messages: the parent first says
 * whether it can paint, then gets the Graphics.
 */
#include "platform/kit/ParentBackground.h"

#include "platform/kit/ChildBackgroundMessages.h"
#include "platform/ui/Wnd.h"

bool PaintBackgroundFromParent(Wnd& child, Graphics& graphics)
{
    Wnd* parent = child.GetParent();
    return parent && parent->SendMessage(WM_KIT_CANPAINTCHILDBACKGROUND) != 0 &&
           parent->SendMessage(WM_KIT_PAINTCHILDBACKGROUND, static_cast<WParam>(child.GetSafeHwnd()),
                               reinterpret_cast<LParam>(&graphics)) != 0;
}
