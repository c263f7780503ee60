/*
 * Builds a tree of docked panes and lays it out over the site window. Containers in the tree own
 * the nodes, each running either horizontally or vertically, while the pane list holds plain
 * pointers for lookup by id. CreatePane only changes the tree; the panes get their rectangles when
 * RecalcFrameLayout or RecalcLayout places the root. The site is held as a handle and looked up on
 * each use.
 */
#include "platform/kit/DockingPaneManager.h"

#include "platform/kit/DockingSplitterWnd.h"
#include "platform/ui/Wnd.h"

#include <algorithm>

namespace {

bool IsHorizontal(DockingPaneManager::Direction direction)
{
    return direction == DockingPaneManager::Direction::Left || direction == DockingPaneManager::Direction::Right;
}

bool IsAfter(DockingPaneManager::Direction direction)
{
    return direction == DockingPaneManager::Direction::Right || direction == DockingPaneManager::Direction::Bottom;
}

} // namespace

DockingPaneManager::DockingPaneManager() : m_paintManager(std::make_unique<DockingPanePaintManager>()) {}

DockingPaneManager::~DockingPaneManager() = default;

bool DockingPaneManager::InstallDockingPanes(Wnd* site)
{
    // A refused window leaves the earlier site in place.
    if (!site || !Wnd::IsWindow(site->GetSafeHwnd()))
        return false;
    m_site = site->GetSafeHwnd();
    return true;
}

Wnd* DockingPaneManager::GetSite() const
{
    return Wnd::FromHandle(m_site);
}

std::unique_ptr<DockingPaneSplitterContainer> DockingPaneManager::OnCreatePane(int, bool horizontal)
{
    return std::make_unique<DockingPaneSplitterContainer>(*this, horizontal);
}

// Goes through the virtual OnCreatePane, so containers that CreatePane adds are of the subclass's
// kind too.
std::unique_ptr<DockingPaneSplitterContainer> DockingPaneManager::MakeContainer(bool horizontal)
{
    return OnCreatePane(kSplitterContainerType, horizontal);
}

// Left and Right need a horizontal container, Top and Bottom a vertical one. If the container at
// hand already runs that way the pane joins it; otherwise a new container wraps the neighbour, or
// the whole root when there is none. In a row A, B, docking C at the bottom of B gives A beside a
// column of B over C; with no neighbour, C goes below the entire row.
DockingPane* DockingPaneManager::CreatePane(int id, const CRect& rect, Direction direction, DockingPaneNode* neighbour)
{
    auto owned = std::make_unique<DockingPane>(id, CSize{rect.Width(), rect.Height()});
    DockingPane* pane = owned.get();
    const bool horizontal = IsHorizontal(direction);
    const bool after = IsAfter(direction);
    DockingPaneSplitterContainer* container = neighbour ? neighbour->GetContainer() : m_root.get();
    if (!container) {
        m_root = MakeContainer(horizontal);
        m_root->Insert(std::move(owned), nullptr, after);
    } else if (container->IsHorizontal() == horizontal) {
        container->Insert(std::move(owned), neighbour, after);
    } else if (neighbour) {
        // Across the neighbour's row: the neighbour and the pane share its place.
        auto wrap = MakeContainer(horizontal);
        // The wrapper takes over the neighbour's preferred size, since it now stands in the
        // neighbour's place in the outer container.
        wrap->SetPreferredSize(neighbour->GetPreferredSize());
        // Kept because ownership of the wrapper moves into the outer container on the next line.
        DockingPaneSplitterContainer* inner = wrap.get();
        std::unique_ptr<DockingPaneNode> old = container->Replace(neighbour, std::move(wrap));
        // The neighbour must be in the wrapper before the new pane goes in, because the pane is
        // positioned relative to it.
        inner->Insert(std::move(old), nullptr, true);
        inner->Insert(std::move(owned), neighbour, after);
    } else {
        auto wrap = MakeContainer(horizontal);
        // The size has to be read before the next line moves the root away.
        wrap->SetPreferredSize(m_root->GetPreferredSize());
        wrap->Insert(std::move(m_root), nullptr, true);
        wrap->Insert(std::move(owned), nullptr, after);
        m_root = std::move(wrap);
    }
    m_panes.push_back(pane);
    return pane;
}

// With duplicate ids, the pane created first is found.
DockingPane* DockingPaneManager::FindPane(int id) const
{
    const auto found = std::ranges::find(m_panes, id, &DockingPane::GetID);
    return found == m_panes.end() ? nullptr : *found;
}

void DockingPaneManager::SetCustomTheme(std::unique_ptr<DockingPanePaintManager> paintManager)
{
    // Null keeps the current paint manager, so GetPaintManager and GetSplitterSize can dereference
    // it without a check.
    if (paintManager)
        m_paintManager = std::move(paintManager);
}

void DockingPaneManager::RecalcFrameLayout()
{
    if (Wnd* site = GetSite())
        RecalcLayout(site->GetClientRect());
}

// Works without a site, as the caller supplies the rectangle; before the first pane is created it
// does nothing.
void DockingPaneManager::RecalcLayout(const CRect& rect)
{
    if (m_root)
        m_root->Place(rect, GetSplitterSize());
}

void DockingPaneManager::NotifyPaneAction(int action)
{
    // SendMessage returns only after the site has handled the message, so a pointer to the local
    // action is valid for the handler, which must not keep it.
    if (Wnd* site = GetSite())
        site->SendMessage(kNotifyMessage, kPaneAction, reinterpret_cast<LParam>(&action));
}
