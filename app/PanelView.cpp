#include "app/PanelView.h"

#include "app/IPanelHost.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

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
        if (m_host.GetActivePanelView() == this)
            m_host.SetActivePanelView(nullptr);
        return;
    }
    if (activated == m_host.GetActivePanelView())
        return;
    FitMaximizedChildren();
    m_host.SetActivePanelView(this);
    m_host.SetLastActivePanelView(this);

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

void PanelView::OnCurrentPanel()
{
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

LResult PanelView::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    const LResult result = Wnd::WindowProc(message, wParam, lParam);
    if (message == WM_SIZE)
        FitMaximizedChildren();
    return result;
}

COLORREF PanelView::GetBackColor()
{
    return PaintManager::Get().GetPalette().fieldBack;
}

bool PanelView::OnEraseBkgnd(Graphics& graphics)
{
    graphics.FillSolidRect(GetClientRect(), GetBackColor());
    return true;
}
