#pragma once
#include "platform/ui/Color.h"
#include "platform/ui/Wnd.h"

#include <vector>

class IPanelHost;
class ModuleWndBase;
class VersionInfoView;

// The one view of a panel; its children are the module windows.
// UI thread only.
class PanelView : public Wnd {
public:
    explicit PanelView(IPanelHost& host) : m_host(host) {}
    bool PaintsEveryPixel() const override { return true; }   // the background fills the whole client

    // The child as a module window, or null when it is another window.
    static ModuleWndBase* AsModuleWnd(Wnd* child);
    // The module windows among the children, topmost first.
    std::vector<ModuleWndBase*> GetModuleWindows() const;
    // The what's-new page filling this view (the news panel's), else null.
    VersionInfoView* GetNewsView() const;

    // The frame activated (or deactivated) the panel of this view.
    void OnActivateView(bool activate, PanelView* activated, PanelView* deactivated);
    // The shared floating windows move to this view, then its module
    // windows hear that their panel is current.
    void OnCurrentPanel();
    void OnPanelGoingBackground();
    // Every maximised child fills the client area.
    void FitMaximizedChildren();
    // A module window made in this view gets its frame, a free place
    // (PanelWindowPlacement) and the front; its activation follows once
    // its module has set it up.
    void AdoptNewModuleWindow(Wnd& window);
    // The saved place of a window read back from a panel file.
    void RestoreWindowPlacement(Wnd& window, const CRect& rect, bool maximized, bool minimized);
    // The place a panel file keeps for a window: its normal rectangle.
    static CRect GetNormalRect(Wnd& window);

    // The background of every panel in the current skin; the selected tab
    // takes it too, so that tab and panel read as one.
    static COLORREF GetBackColor();

    // A press on a module window's frame activates it.
    bool PreTranslateMessage(Msg& message) override;

protected:
    LResult WindowProc(unsigned message, WParam wParam, LParam lParam) override;
    // The focus goes on to the active module window.
    void OnSetFocus(Wnd* other) override;
    bool OnEraseBkgnd(Graphics& graphics) override;

private:
    // Posted to the view: activate the module window (lParam its handle).
    static constexpr unsigned kMsgActivateAdopted = 0x8000 + 0x2A1;

    void ActivateAdopted(WndHandle handle);
    // The windows that float over whichever panel is current come here:
    // the alert definition windows and the chart inspector; the quote
    // table's column list is hidden.
    void ReparentSharedWindows();

    // Style-edit mode: a gradient behind the edited window and three lines
    // around it.
    void PaintStyleEditBackground(Graphics& graphics, const Wnd& edited) const;

    IPanelHost& m_host;
};
