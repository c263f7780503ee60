#include "platform/core/ModuleWndBase.h"

#include "platform/core/DataForConnectedWindow.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/ui/Wnd.h"
#include "platform/ui/WndFrame.h"

#include <algorithm>
#include <atomic>
#include <map>

namespace {
std::atomic<bool> g_takeIntoAccountWndId{false};
// Module windows live on the UI thread only.
unsigned g_nextWindowId = 1;

// Module windows live on the UI thread only, so the handlers need no lock.
std::map<const void*, std::function<void(ModuleWndBase*)>>& DestroyHandlers()
{
    static std::map<const void*, std::function<void(ModuleWndBase*)>> handlers;
    return handlers;
}
}  // namespace

ModuleWndBase::ModuleWndBase() : m_windowId(g_nextWindowId++) {}

void ModuleWndBase::RestoreWindowId(unsigned savedId)
{
    if (!IsTakeIntoAccountWndId() || savedId == 0)
        return;
    m_windowId = savedId;
    // Windows made after it never take its number.
    g_nextWindowId = std::max(g_nextWindowId, savedId + 1);
}

std::shared_ptr<DataForConnectedWindow> ModuleWndBase::GetConnectedWindowData()
{
    const Wnd* window = GetWnd();
    return std::make_shared<DataForConnectedWindow>(window ? window->GetSafeHwnd() : WndHandle{}, GetWindowName(),
                                                    false, GetWindowId());
}

ModuleWndBase::~ModuleWndBase()
{
    for (const auto& [owner, handler] : DestroyHandlers())
        handler(this);
}

void ModuleWndBase::AddDestroyHandler(const void* owner, std::function<void(ModuleWndBase*)> handler)
{
    DestroyHandlers()[owner] = std::move(handler);
}

void ModuleWndBase::RemoveDestroyHandler(const void* owner) { DestroyHandlers().erase(owner); }

void ModuleWndBase::SetTakeIntoAccountWndId(bool takeIntoAccount)
{
    g_takeIntoAccountWndId.store(takeIntoAccount);
}

bool ModuleWndBase::IsTakeIntoAccountWndId() { return g_takeIntoAccountWndId.load(); }

void ModuleWndBase::MoveToPanelView(Wnd* panelView)
{
    Wnd* window = GetWnd();
    Wnd* left = window ? window->GetParent() : nullptr;
    if (!window || !panelView || left == panelView || !window->SetParent(panelView))
        return;
    // Panels may differ in size: pull the window back inside the new one,
    // the top-left corner first, so that its caption stays reachable.
    if (window->IsZoomed())
        WndFrame::FitMaximized(*window);
    else
        WndFrame::PullInsideParent(*window);
    OnCurrentViewGoingBackground();
    // Gone from the shown panel: the ribbon no longer works on it, and the
    // keys stay in the panel it left, whose window in front takes over.
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetModuleWndActive(this, false, false);
    for (const Wnd* focus = Wnd::GetFocus(); left && focus; focus = focus->GetParent())
        if (focus == window) {
            left->SetFocus();
            break;
        }
}
