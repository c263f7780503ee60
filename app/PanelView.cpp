#include "app/PanelView.h"

#include "app/AlertFrameHooks.h"
#include "app/IPanelHost.h"
#include "app/PanelWindowPlacement.h"
#include "app/VersionInfoView.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/PaintManager.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/MinMaxInfo.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/WndFrame.h"
#include "sessionstatistics/SessionStatisticsWindow.h"
#include "styles/StyleEditModeHandler.h"

#include <algorithm>

ModuleWndBase* PanelView::AsModuleWnd(Wnd* child)
{
    return dynamic_cast<ModuleWndBase*>(child);
}

std::vector<ModuleWndBase*> PanelView::GetModuleWindows() const
{
    std::vector<ModuleWndBase*> windows;
    for (Wnd* child : GetChildren()) {
        if (ModuleWndBase* window = AsModuleWnd(child))
            windows.push_back(window);
    }
    return windows;
}

void PanelView::OnActivateView(bool activate, PanelView* activated, PanelView* /*deactivated*/)
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    if (!activate) {
        if (VersionInfoView* news = GetNewsView())
            news->OnActivateView(false);
        if (m_host.GetActivePanelView() == this)
            m_host.SetActivePanelView(nullptr);
        return;
    }
    if (activated == m_host.GetActivePanelView())
        return;
    FitMaximizedChildren();
    m_host.SetActivePanelView(this);
    m_host.SetLastActivePanelView(this);
    if (VersionInfoView* news = GetNewsView()) {
        news->OnActivateView(true);
        return;
    }

    // The topmost shown module window; a hidden one (the statistics put away
    // by F9) is no window the user works in and serves no context tabs. Its
    // own style tells: the panel itself may not be shown yet.
    const std::vector<ModuleWndBase*> windows = GetModuleWindows();
    const auto shown = std::find_if(windows.begin(), windows.end(), [](ModuleWndBase* window) {
        const Wnd* wnd = window->GetWnd();
        return wnd && IsWindow(wnd->GetSafeHwnd()) && (wnd->GetStyle() & WS_VISIBLE);
    });
    if (shown == windows.end()) {
        m_host.ClearActiveModuleWnd();
        return;
    }
    if (m_host.IsSessionLoaded())
        (*shown)->ForceActivate();
}

VersionInfoView* PanelView::GetNewsView() const
{
    for (Wnd* child : GetChildren()) {
        if (auto* news = dynamic_cast<VersionInfoView*>(child))
            return news;
    }
    return nullptr;
}

void PanelView::OnCurrentPanel()
{
    ReparentSharedWindows();
    for (ModuleWndBase* window : GetModuleWindows())
        window->OnCurrentView();
}

void PanelView::ReparentSharedWindows()
{
    AlertFrameHooks::ReparentSharedWindows(*this);
    GetTableConsumer()->ShowConfigTypeFieldsWnd(false);
    GetChartConsumer()->SetParentInspectorWindow(this);
}

void PanelView::OnPanelGoingBackground()
{
    if (!IsWindow(GetSafeHwnd()))
        return;
    for (ModuleWndBase* window : GetModuleWindows())
        window->OnCurrentViewGoingBackground();
}

void PanelView::FitMaximizedChildren()
{
    for (Wnd* child : GetChildren()) {
        if ((child->GetStyle() & WS_MAXIMIZE) != 0)
            WndFrame::FitMaximized(*child);
    }
}

void PanelView::AdoptNewModuleWindow(Wnd& window)
{
    std::vector<CRect> taken;
    for (Wnd* child : GetChildren()) {
        if (child != &window && AsModuleWnd(child) && child->IsWindowVisible() && !child->IsZoomed())
            taken.push_back(WndFrame::FrameRect(*child));
    }
    window.ModifyStyle(WS_MAXIMIZE | WS_MINIMIZE, WS_CAPTION);
    CRect place = PanelWindowPlacement::NewWindowRect(GetClientRect(), taken);
    // The statistics window takes the size its panes need: it is placed in
    // the free cell, not given the cell's size (it would keep that as if the
    // user had sized it).
    if (dynamic_cast<const SessionStatisticsWindow*>(&window)) {
        const CRect own = window.GetWindowRect();
        place = {place.left, place.top, place.left + own.Width(), place.top + own.Height()};
    }
    window.MoveWindow(place);
    window.BringWindowToTop();
    PostMessage(kMsgActivateAdopted, 0, static_cast<LParam>(static_cast<std::uint64_t>(window.GetSafeHwnd())));
}

void PanelView::ActivateAdopted(WndHandle handle)
{
    Wnd* window = Wnd::FromHandle(handle);
    ModuleWndBase* module = window && window->GetParent() == this ? AsModuleWnd(window) : nullptr;
    // Only while it is still the one in front: a desktop that loads puts
    // its own window there.
    if (module && GetTopWindow() == window && m_host.GetActivePanelView() == this && m_host.IsSessionLoaded() &&
        m_host.GetActiveModuleWnd() != module)
        module->ForceActivate();
}

void PanelView::RestoreWindowPlacement(Wnd& window, const CRect& rect, bool maximized, bool minimized)
{
    window.ModifyStyle(WS_MAXIMIZE | WS_MINIMIZE, WS_CAPTION);
    // The view may not have its size yet: at start the main window takes its
    // final, maximised size only after the last session is restored. A saved
    // place is kept within the largest the view may grow to, the screens';
    // PanelFrame::BringModuleWindowsIntoView keeps it within reach.
    const CRect client = GetClientRect();
    const MINMAXINFO limits = GetMinMaxInfo(*this);
    const CRect reach{0, 0, std::max(client.right, limits.ptMaxTrackSize.x),
                      std::max(client.bottom, limits.ptMaxTrackSize.y)};
    window.MoveWindow(PanelWindowPlacement::KeptInView(rect, reach));
    if (maximized)
        window.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    else if (minimized)
        window.SendMessage(WM_SYSCOMMAND, SC_MINIMIZE);
}

CRect PanelView::GetNormalRect(Wnd& window)
{
    if (WndFrame* frame = window.GetFrame())
        return frame->GetNormalRect(window);
    CRect rect = window.GetWindowRect();
    if (const Wnd* parent = window.GetParent())
        parent->ScreenToClient(rect);
    return rect;
}

bool PanelView::PreTranslateMessage(Msg& message)
{
    const bool handled = Wnd::PreTranslateMessage(message);
    const unsigned kind = message.message;
    if (kind != WM_NCLBUTTONDOWN && kind != WM_LBUTTONDOWN && kind != WM_RBUTTONDOWN)
        return handled;
    // The frame's minimise and close buttons do their own work.
    if (kind == WM_NCLBUTTONDOWN && (message.wParam == HTMINBUTTON || message.wParam == HTCLOSE))
        return handled;
    // A press anywhere in a module window, frame or content, makes it the
    // one in front that the ribbon serves.
    Wnd* target = Wnd::FromHandle(message.hwnd);
    while (target && target->GetParent() != this)
        target = target->GetParent();
    ModuleWndBase* window = target ? AsModuleWnd(target) : nullptr;
    if (window && (kind == WM_NCLBUTTONDOWN || m_host.GetActiveModuleWnd() != window))
        window->ForceActivate();
    return handled;
}

void PanelView::OnSetFocus(Wnd* other)
{
    ModuleWndBase* window = m_host.GetActiveModuleWnd();
    Wnd* focus = window ? window->GetWnd() : nullptr;
    if (focus && IsWindow(focus->GetSafeHwnd())) {
        if (Wnd::GetFocus() != focus)
            focus->SetFocus();
        return;
    }
    Wnd::OnSetFocus(other);
}

LResult PanelView::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == WM_PARENTNOTIFY && wParam == WM_CREATE) {
        Wnd* child = Wnd::FromHandle(WndHandle{static_cast<std::uint64_t>(lParam)});
        if (child && child->GetParent() == this && AsModuleWnd(child))
            AdoptNewModuleWindow(*child);
        return 0;
    }
    if (message == kMsgActivateAdopted) {
        ActivateAdopted(WndHandle{static_cast<std::uint64_t>(lParam)});
        return 0;
    }
    const LResult result = Wnd::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE)
        FitMaximizedChildren();
    if (message == WM_SIZE || message == WM_MOVE)
        StyleEditModeHandler::Instance().UpdateEditedWindowPosition();
    return result;
}

COLORREF PanelView::GetBackColor()
{
    return PaintManager::Get().GetPalette().fieldBack;
}

bool PanelView::OnEraseBkgnd(Graphics& graphics)
{
    const Wnd* edited = StyleEditModeHandler::Instance().GetEditedWindow();
    if (!edited || edited->GetParent() != this) {
        graphics.FillSolidRect(GetClientRect(), GetBackColor());
        return true;
    }
    PaintStyleEditBackground(graphics, *edited);
    return true;
}

void PanelView::PaintStyleEditBackground(Graphics& graphics, const Wnd& edited) const
{
    // A darker field from top to bottom sets the edited window apart.
    const KitPalette& palette = PaintManager::Get().GetPalette();
    graphics.FillGradient(GetClientRect(), palette.groupsBack, palette.fieldBack, Graphics::Gradient::Vertical);
    CRect frame = WndFrame::ShownRect(edited);
    for (COLORREF colour : {palette.accent, palette.controlBorder, palette.groupSeparator}) {
        frame = {frame.left - 1, frame.top - 1, frame.right + 1, frame.bottom + 1};
        graphics.DrawRectangle(frame, Pen{Pen::Solid, 1, colour});
    }
}
