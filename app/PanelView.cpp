#include "app/PanelView.h"

#include "app/AlertFrameHooks.h"
#include "app/IPanelHost.h"
#include "app/VersionInfoView.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"
#include "styles/StyleEditModeHandler.h"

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

    ModuleWndBase* target = AsModuleWnd(GetTopWindow());
    if (!target) {
        const auto windows = GetModuleWindows();
        target = windows.empty() ? nullptr : windows.front();
    }
    if (!target) {
        m_host.ClearActiveModuleWnd();
        return;
    }
    const bool hasWindow = target->GetWnd() && IsWindow(target->GetWnd()->GetSafeHwnd());
    if (hasWindow && (!target->ShowHideMechanismOn() || target->Visible()) && m_host.IsSessionLoaded())
        target->ForceActivate();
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
    AlertFrameHooks::ReparentSharedWindows(*this);
    for (ModuleWndBase* window : GetModuleWindows())
        window->OnCurrentView();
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
    const CRect client = GetClientRect();
    for (Wnd* child : GetChildren()) {
        if ((child->GetStyle() & WS_MAXIMIZE) != 0)
            child->MoveWindow(client);
    }
}

bool PanelView::PreTranslateMessage(Msg& message)
{
    const bool handled = Wnd::PreTranslateMessage(message);
    if (message.message != WM_NCLBUTTONDOWN)
        return handled;
    // The frame's minimise and close buttons do their own work.
    constexpr WParam kMinimizeButton = 8;
    constexpr WParam kCloseButton = 20;
    Wnd* target = Wnd::FromHandle(message.hwnd);
    if (message.wParam == kMinimizeButton || message.wParam == kCloseButton || !target || target->GetParent() != this)
        return handled;
    if (ModuleWndBase* window = AsModuleWnd(target))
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
    CRect frame = edited.GetWindowRect();
    ScreenToClient(frame);
    for (COLORREF colour : {palette.accent, palette.controlBorder, palette.groupSeparator}) {
        frame = {frame.left - 1, frame.top - 1, frame.right + 1, frame.bottom + 1};
        graphics.DrawRectangle(frame, Pen{Pen::Solid, 1, colour});
    }
}
