/*
 * Lays a row or column of nodes out inside a rectangle, with one splitter window per gap. Place
 * stores the rectangle, matches the windows to the children, has Distribute turn preferred lengths
 * and limits into final ones, then positions children and bars from the leading edge on; a nested
 * container repeats this in its own rectangle. MoveSplitter rewrites two preferred lengths and
 * calls Place again, so a drag ends in the same layout code as a resize. Insert and Replace only
 * change the list of children: a Place must follow before rectangles and bars match it.
 */
#include "platform/kit/DockingPaneSplitterContainer.h"

#include "platform/kit/DockingPaneManager.h"
#include "platform/kit/DockingSplitterWnd.h"

#include <algorithm>
#include <numeric>

DockingPaneSplitterContainer::DockingPaneSplitterContainer(DockingPaneManager& manager, bool horizontal)
    : m_manager(manager), m_horizontal(horizontal)
{
}

// Defaulted here rather than in the header, where DockingSplitterWnd is only declared: unique_ptr
// needs the complete type to delete it.
DockingPaneSplitterContainer::~DockingPaneSplitterContainer() = default;

int DockingPaneSplitterContainer::IndexOf(const DockingPaneNode* node) const
{
    for (std::size_t i = 0; i < m_children.size(); ++i)
        if (m_children[i].get() == node)
            return static_cast<int>(i);
    return -1;
}

// An anchor that is not a direct child counts as null, so the node goes to the start or the end.
// With children A and B, anchor A and `after` set, the position is 0 + 1, between the two. The
// node itself must not be null.
void DockingPaneSplitterContainer::Insert(std::unique_ptr<DockingPaneNode> node, const DockingPaneNode* anchor,
                                          bool after)
{
    node->SetContainer(this);
    const int index = IndexOf(anchor);
    auto at = index < 0 ? (after ? m_children.end() : m_children.begin())
                        : m_children.begin() + index + (after ? 1 : 0);
    m_children.insert(at, std::move(node));
}

std::unique_ptr<DockingPaneNode> DockingPaneSplitterContainer::Replace(const DockingPaneNode* old,
                                                                       std::unique_ptr<DockingPaneNode> node)
{
    const int index = IndexOf(old);
    // Without a match the caller gets its own node back and the container is unchanged.
    if (index < 0)
        return node;
    node->SetContainer(this);
    std::swap(m_children[static_cast<std::size_t>(index)], node);
    // After the swap `node` holds the old child, so this clears the link of the one leaving, not
    // of the one just put in.
    node->SetContainer(nullptr);
    return node;
}

// The bar thickness is the one given to the last Place, 0 before the first. In a row with 4 pixel
// bars, children of at least 100x50 and 80x70 need 100 + 80 + 4 = 184 by 70.
CSize DockingPaneSplitterContainer::GetMinTrackSize() const
{
    // Along the row the places add up; across it the widest limit holds.
    int along = m_splitterSize * std::max(0, static_cast<int>(m_children.size()) - 1);
    int across = 0;
    for (const auto& child : m_children) {
        const CSize size = child->GetMinTrackSize();
        along += Along(size);
        across = std::max(across, m_horizontal ? size.cy : size.cx);
    }
    return m_horizontal ? CSize{along, across} : CSize{across, along};
}

// Along the row the limits add up; across it the tightest one holds. The sum is capped at
// kUnlimited, so nested containers pass a bounded number upwards however many unlimited children
// they hold.
CSize DockingPaneSplitterContainer::GetMaxTrackSize() const
{
    long long along = m_splitterSize * std::max(0, static_cast<int>(m_children.size()) - 1);
    int across = kUnlimited;
    for (const auto& child : m_children) {
        const CSize size = child->GetMaxTrackSize();
        along += Along(size);
        across = std::min(across, m_horizontal ? size.cy : size.cx);
    }
    const int alongLimit = static_cast<int>(std::min<long long>(along, kUnlimited));
    return m_horizontal ? CSize{alongLimit, across} : CSize{across, alongLimit};
}

// The three vectors must have the same length, and a minimum wins over a smaller maximum.
// Preferred 100 and 200 with 360 available leave 60 to share: the first takes 60 * 100 / 300 = 20,
// the second 40. If the second may not exceed 210 it stops there, and the next pass gives the
// missing 30 to the first, ending at 150 and 210. When every place is at its limit the sum can
// stay off `available`.
std::vector<int> DockingPaneSplitterContainer::Distribute(const std::vector<int>& preferred,
                                                          const std::vector<int>& min, const std::vector<int>& max,
                                                          int available)
{
    const std::size_t n = preferred.size();
    std::vector<int> sizes(n);
    for (std::size_t i = 0; i < n; ++i)
        sizes[i] = std::clamp(preferred[i], min[i], std::max(min[i], max[i]));
    // Each pass shares the difference among the places not at a limit; a
    // pass that changes nothing ends it.
    for (std::size_t pass = 0; pass <= n; ++pass) {
        const long long diff = available - std::accumulate(sizes.begin(), sizes.end(), 0LL);
        std::vector<std::size_t> open;
        long long weight = 0;
        for (std::size_t i = 0; i < n; ++i)
            if (diff > 0 ? sizes[i] < std::max(min[i], max[i]) : sizes[i] > min[i]) {
                open.push_back(i);
                weight += sizes[i];
            }
        if (diff == 0 || open.empty())
            break;
        long long given = 0;
        bool changed = false;
        for (std::size_t k = 0; k < open.size(); ++k) {
            const std::size_t i = open[k];
            // The last open place takes the whole remainder, so integer division loses no pixel.
            // Places that are all 0 long have no proportions and get equal shares, which also
            // avoids dividing by zero.
            const long long share = k + 1 == open.size() ? diff - given
                                    : weight > 0         ? diff * sizes[i] / weight
                                                         : diff / static_cast<long long>(open.size());
            const int next = static_cast<int>(
                std::clamp<long long>(sizes[i] + share, min[i], std::max(min[i], max[i])));
            given += next - sizes[i];
            changed |= next != sizes[i];
            sizes[i] = next;
        }
        if (!changed)
            break;
    }
    return sizes;
}

void DockingPaneSplitterContainer::Place(const CRect& rect, int splitterSize)
{
    m_splitterSize = splitterSize;
    StorePlacement(rect);
    // Must come before the loop below, which indexes m_splitters for every gap.
    EnsureSplitters();
    const int count = static_cast<int>(m_children.size());
    std::vector<int> preferred, min, max;
    for (const auto& child : m_children) {
        preferred.push_back(Along(child->GetPreferredSize()));
        min.push_back(Along(child->GetMinTrackSize()));
        max.push_back(Along(child->GetMaxTrackSize()));
    }
    const int length = m_horizontal ? rect.Width() : rect.Height();
    // The bars are taken off first: two places in 304 pixels with a 4 pixel bar share 300.
    const std::vector<int> sizes = Distribute(preferred, min, max, length - splitterSize * std::max(0, count - 1));
    int at = m_horizontal ? rect.left : rect.top;
    for (int i = 0; i < count; ++i) {
        const int size = sizes[static_cast<std::size_t>(i)];
        const CRect place = m_horizontal ? CRect{at, rect.top, at + size, rect.bottom}
                                         : CRect{rect.left, at, rect.right, at + size};
        m_children[static_cast<std::size_t>(i)]->Place(place, splitterSize);
        at += size;
        if (i + 1 < count) {
            const CRect bar = m_horizontal ? CRect{at, rect.top, at + splitterSize, rect.bottom}
                                           : CRect{rect.left, at, rect.right, at + splitterSize};
            // A splitter made while the manager had no site has no window to move; its gap is kept
            // all the same.
            if (DockingSplitterWnd* splitter = m_splitters[static_cast<std::size_t>(i)].get();
                Wnd::IsWindow(splitter->GetSafeHwnd()))
                splitter->MoveWindow(bar);
            at += splitterSize;
        }
    }
}

// Starts from the placed lengths. With places of 100 and 200, where the first may grow freely and
// the second needs 150, a delta of 80 moves the bar by only 50.
int DockingPaneSplitterContainer::MoveSplitter(int index, int delta)
{
    if (index < 0 || index + 1 >= static_cast<int>(m_children.size()))
        return 0;
    DockingPaneNode& first = *m_children[static_cast<std::size_t>(index)];
    DockingPaneNode& second = *m_children[static_cast<std::size_t>(index) + 1];
    const int a = Along({first.GetPlacedRect().Width(), first.GetPlacedRect().Height()});
    const int b = Along({second.GetPlacedRect().Width(), second.GetPlacedRect().Height()});
    const int grow = std::min(Along(first.GetMaxTrackSize()) - a, b - Along(second.GetMinTrackSize()));
    const int shrink = std::min(a - Along(first.GetMinTrackSize()), Along(second.GetMaxTrackSize()) - b);
    // A neighbour already beyond its limit makes grow or shrink negative; raising them to 0 blocks
    // that direction and keeps the clamp's bounds in order.
    const int moved = std::clamp(delta, -std::max(0, shrink), std::max(0, grow));
    if (moved == 0)
        return 0;
    const auto resized = [this](DockingPaneNode& node, int length) {
        CSize size = node.GetPreferredSize();
        (m_horizontal ? size.cx : size.cy) = length;
        node.SetPreferredSize(size);
    };
    // The two lengths keep their sum, so the layout that follows finds no new difference to share
    // with the other places.
    resized(first, a + moved);
    resized(second, b - moved);
    Place(GetPlacedRect(), m_splitterSize);
    return moved;
}

std::unique_ptr<DockingSplitterWnd> DockingPaneSplitterContainer::CreateSplitterWnd()
{
    return std::make_unique<DockingSplitterWnd>(m_manager);
}

// Bars belong to positions, not to particular children: surplus ones are dropped from the end,
// lacking ones are appended, and all are bound again to this container and their index.
void DockingPaneSplitterContainer::EnsureSplitters()
{
    Wnd* site = m_manager.GetSite();
    // The size is unsigned, so subtracting 1 for an empty container would wrap to a huge count.
    const std::size_t wanted = m_children.empty() ? 0 : m_children.size() - 1;
    m_splitters.resize(std::min(m_splitters.size(), wanted));
    while (m_splitters.size() < wanted) {
        std::unique_ptr<DockingSplitterWnd> splitter = CreateSplitterWnd();
        if (site)
            splitter->Create(L"", WS_CHILD | WS_VISIBLE, {}, site);
        m_manager.OnSplitterCreated(*splitter);
        m_splitters.push_back(std::move(splitter));
    }
    for (std::size_t i = 0; i < m_splitters.size(); ++i)
        m_splitters[i]->Bind(this, static_cast<int>(i));
}
