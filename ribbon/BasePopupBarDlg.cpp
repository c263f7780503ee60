/*
 * Paints the popup gradient on the dialog and, when asked by message, behind its direct children.
 * The first message is answered with 1; the second brings the child's handle in wParam and a
 * Graphics pointer in lParam, and gives 1 only if something was painted.
 */
#include "ribbon/BasePopupBarDlg.h"

#include "platform/kit/ChildBackgroundMessages.h"
#include "platform/ui/Graphics.h"
#include "ribbon/PopupBarBackground.h"

BEGIN_MESSAGE_MAP(BasePopupBarDlg, Dialog)
E::Message<&ThisClass::OnCanPaintChildBackground>(WM_KIT_CANPAINTCHILDBACKGROUND),
E::Message<&ThisClass::OnPaintChildBackground>(WM_KIT_PAINTCHILDBACKGROUND),
END_MESSAGE_MAP()

bool BasePopupBarDlg::PaintChildBackground(Wnd* child, Graphics& graphics)
{
    if (!child || child->GetParent() != this)
        return false;
    // The dialog's gradient in the child's coordinates, across the child's
    // own width, so that it lines up with the dialog around the child.
    CRect area = GetClientRect();
    // Passing through screen coordinates keeps the dialog's full height: for a 200 high dialog and
    // a child 30 down, the area runs from -30 to 170.
    ClientToScreen(area);
    child->ScreenToClient(area);
    area.left = 0;
    area.right = child->GetClientRect().right;
    DrawPopupBarBackground(area, graphics);
    return true;
}

bool BasePopupBarDlg::OnEraseBkgnd(Graphics& graphics)
{
    DrawPopupBarBackground(GetClientRect(), graphics);
    return true;
}

LResult BasePopupBarDlg::OnCanPaintChildBackground(WParam /*wParam*/, LParam /*lParam*/) { return 1; }

LResult BasePopupBarDlg::OnPaintChildBackground(WParam wParam, LParam lParam)
{
    auto* graphics = reinterpret_cast<Graphics*>(lParam);
    Wnd* child = Wnd::FromHandle(WndHandle{static_cast<std::uint64_t>(wParam)});
    return graphics && PaintChildBackground(child, *graphics) ? 1 : 0;
}
