#include "ribbon/PopupWindowManagerEx.h"

#include "platform/ui/Wnd.h"
#include "ribbon/PopupBarBackground.h"

bool PopupWindowManagerEx::FillWindowObjBackground(Graphics& graphics)
{
    // The window sits at the drop-down's origin and fills it.
    if (m_popupWindow && m_popupWindow->GetSafeHwnd() != WndHandle{})
        DrawPopupBarBackground(m_popupWindow->GetClientRect(), graphics);
    return true;
}
