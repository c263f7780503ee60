#include "app/FrameWindowHelpers.h"

#include "app/PanelFrame.h"
#include "app/PanelView.h"
#include "app/PulpitFrame.h"

namespace {

// Tells the window its frame is drawn active.
constexpr unsigned kMsgNcActivate = 0x0086;

bool LiesWhollyOutside(const CRect& rect, const CRect& area)
{
    return rect.top >= area.bottom || rect.bottom <= area.top || rect.left >= area.right || rect.right <= area.left;
}

} // namespace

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
    window->ShowWindow(SW_SHOWNORMAL);
    CRect rect = window->GetWindowRect();
    view->ScreenToClient(rect);
    if (LiesWhollyOutside(rect, view->GetClientRect()))
        window->MoveWindow(kBackInViewOffset, kBackInViewOffset, rect.Width(), rect.Height());
    window->BringWindowToTop();
    window->SetFocus();
    window->SendMessage(kMsgNcActivate, 1);
}
