/*
 * Brings a module window into view, and deals with the popup in front of the main frame before it
 * closes. Both work on the windows they find through window calls and messages, and keep no state
 * between calls. Showing runs in a fixed order: the panel first, then the window's show state, its
 * position, the focus and last the ribbon.
 */
#include "app/FrameWindowHelpers.h"

#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "app/PulpitFrame.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/ui/Dialog.h"
#include "platform/ui/DialogStyles.h"

namespace {

// Tells the window its frame is drawn active.
constexpr unsigned kMsgNcActivate = 0x0086;

// Touching edges count as outside: with an area 800 wide, a window whose left edge is 800 lies
// outside, one at 799 does not.
bool LiesWhollyOutside(const CRect& rect, const CRect& area)
{
    return rect.top >= area.bottom || rect.bottom <= area.top || rect.left >= area.right || rect.right <= area.left;
}

} // namespace

namespace {

bool IsShownPopup(const Wnd* window)
{
    return window && (window->GetStyle() & WS_POPUP) != 0 && window->IsWindowVisible();
}

Wnd* TopPopup(PulpitFrame& frame)
{
    if (Wnd* child = frame.GetTopWindow(); IsShownPopup(child))
        return child;
    // Popups the frame owns are top-level windows and not its children, so they need this second
    // search.
    for (WndHandle handle : Wnd::GetTopLevelWindows()) {
        Wnd* window = Wnd::FromHandle(handle);
        if (IsShownPopup(window) && window->GetOwner() == &frame)
            return window;
    }
    return nullptr;
}

} // namespace

void FrameWindowHelpers::DismissTopPopup(PulpitFrame& frame)
{
    Wnd* popup = TopPopup(frame);
    if (!popup)
        return;
    if (dynamic_cast<Dialog*>(popup))
        popup->SendMessage(WM_COMMAND, IDCANCEL);
    else
        popup->ShowWindow(SW_MINIMIZE);
}

void FrameWindowHelpers::ShowModuleWnd(PulpitFrame& frame, Wnd* window)
{
    if (!window || !Wnd::IsWindow(window->GetSafeHwnd()))
        return;
    auto* view = dynamic_cast<PanelView*>(window->GetParent());
    if (!view)
        return;
    if (view != frame.GetActivePanelView()) {
        if (auto* panel = dynamic_cast<PanelFrame*>(view->GetParent()))
            frame.ActivatePanel(*panel);
    }
    // A minimised window opens again; a maximised one stays so.
    if (window->IsIconic() && window->GetFrame())
        window->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    else
        window->ShowWindow(window->IsZoomed() ? SW_SHOWMAXIMIZED : SW_SHOWNORMAL);
    // Measured after the show state is set, since restoring changes the rectangle, and turned into
    // the view's coordinates to compare with its client area.
    CRect rect = window->GetWindowRect();
    view->ScreenToClient(rect);
    if (LiesWhollyOutside(rect, view->GetClientRect()))
        window->MoveWindow(kBackInViewOffset, kBackInViewOffset, rect.Width(), rect.Height());
    window->BringWindowToTop();
    window->SetFocus();
    window->SendMessage(kMsgNcActivate, 1);
    // The ribbon follows the window shown.
    if (ModuleWndBase* module = PanelView::AsModuleWnd(window))
        module->ForceActivate();
}
