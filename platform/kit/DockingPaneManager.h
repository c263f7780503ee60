#pragma once
#include "platform/kit/DockingPane.h"
#include "platform/kit/DockingPanePaintManager.h"
#include "platform/kit/DockingPaneSplitterContainer.h"
#include "platform/ui/Msg.h"

#include <memory>
#include <vector>

class DockingSplitterWnd;
class Wnd;

// The docking panes of one site window as a model that owns the geometry:
// panes docked beside each other or beside the whole layout, each kept
// within its track sizes, splitter bars between them drawn by the paint
// manager. The pane windows and splitters are children of the site, so the
// window layer (and the Qt backend) show them as any window. UI thread only.
class DockingPaneManager {
public:
    // Sent to the site: wParam kPaneAction, lParam points to the int action.
    static constexpr unsigned kNotifyMessage = 0x2AAD;
    static constexpr WParam kPaneAction = 4;
    // A splitter drag starts, and ends.
    static constexpr int kActionSplitterTracking = 20;
    static constexpr int kActionSplitterTracked = 21;
    // The kind of place OnCreatePane makes.
    static constexpr int kSplitterContainerType = 2;

    enum class Direction { Left, Right, Top, Bottom };

    DockingPaneManager();
    virtual ~DockingPaneManager();
    DockingPaneManager(const DockingPaneManager&) = delete;
    DockingPaneManager& operator=(const DockingPaneManager&) = delete;

    bool InstallDockingPanes(Wnd* site);
    // Null before InstallDockingPanes or once the site has gone.
    Wnd* GetSite() const;

    // A pane of `rect`'s size docked on that side of `neighbour` (null: of
    // the whole layout).
    DockingPane* CreatePane(int id, const CRect& rect, Direction direction, DockingPaneNode* neighbour = nullptr);
    DockingPane* FindPane(int id) const;
    // In creation order.
    const std::vector<DockingPane*>& GetPaneList() const { return m_panes; }

    void SetCustomTheme(std::unique_ptr<DockingPanePaintManager> paintManager);
    DockingPanePaintManager& GetPaintManager() const { return *m_paintManager; }
    int GetSplitterSize() const { return m_paintManager->GetSplitterSize(); }

    // Lays the panes out over the site's client area, or over `rect`;
    // every place keeps its new size for the next layout.
    void RecalcFrameLayout();
    void RecalcLayout(const CRect& rect);

    // For the splitters: tells the site of a pane action.
    void NotifyPaneAction(int action);
    // Every splitter made for the layout passes here once.
    virtual void OnSplitterCreated(DockingSplitterWnd& /*splitter*/) {}

protected:
    // Makes the places of kind `type`; a subclass makes its own containers.
    virtual std::unique_ptr<DockingPaneSplitterContainer> OnCreatePane(int type, bool horizontal);

private:
    std::unique_ptr<DockingPaneSplitterContainer> MakeContainer(bool horizontal);

    WndHandle m_site{};
    std::unique_ptr<DockingPanePaintManager> m_paintManager;
    std::unique_ptr<DockingPaneSplitterContainer> m_root;
    std::vector<DockingPane*> m_panes;
};
