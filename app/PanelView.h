#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Wnd.h"

#include <vector>

class IPanelHost;
class ModuleWndBase;

// The one view of a panel; its children are the module windows.
// UI thread only.
class PanelView : public Wnd {
public:
    explicit PanelView(IPanelHost& host) : m_host(host) {}

    // The child as a module window, or null when it is another window.
    static ModuleWndBase* AsModuleWnd(Wnd* child);
    // The module windows among the children, topmost first.
    std::vector<ModuleWndBase*> GetModuleWindows() const;

    // The frame activated (or deactivated) the panel of this view.
    void OnActivateView(bool activate, PanelView* activated, PanelView* deactivated);
    void OnCurrentPanel();
    void OnPanelGoingBackground();
    // Every maximised child fills the client area.
    void FitMaximizedChildren();

    // The background of every panel in the current skin; the selected tab
    // takes it too, so that tab and panel read as one.
    static COLORREF GetBackColor();

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    IPanelHost& m_host;
};
