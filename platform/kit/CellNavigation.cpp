/*
 * Moves a selection over a list of cells by key. Navigate is the entry point: FirstPickable scans
 * the list in one direction for a cell the caller's predicate accepts, and InNextRow builds on it
 * to find rows by comparing cell tops. The cells are held by reference, so the caller's vector
 * must outlive this object, and a change to it is seen by the next call.
 */
#include "platform/kit/CellNavigation.h"

#include "platform/ui/VirtualKeys.h"

#include <algorithm>
#include <cstdlib>

CellNavigation::CellNavigation(const std::vector<CRect>& cells, std::function<bool(int)> pickable, int pageHeight)
    : m_cells(cells), m_pickable(std::move(pickable)), m_pageHeight(pageHeight)
{
}

bool CellNavigation::IsPickable(int index) const
{
    return index >= 0 && index < static_cast<int>(m_cells.size()) && m_pickable(index);
}

int CellNavigation::FirstPickable(int from, int step) const
{
    for (int i = from; i >= 0 && i < static_cast<int>(m_cells.size()); i += step)
        if (IsPickable(i))
            return i;
    return -1;
}

int CellNavigation::InNextRow(int index, int step) const
{
    const CRect& from = m_cells[static_cast<std::size_t>(index)];
    const int centre = (from.left + from.right) / 2;
    int rowTop = 0;
    int best = -1;
    // Cells of one row must stand together in the list and share the same top. The scan skips the
    // rest of the starting row, takes the next row that has a pickable cell, and stops at the
    // first pickable cell of the row after that.
    for (int i = FirstPickable(index + step, step); i >= 0; i = FirstPickable(i + step, step)) {
        const CRect& cell = m_cells[static_cast<std::size_t>(i)];
        if (cell.top == from.top)
            continue;
        if (best >= 0 && cell.top != rowTop)
            break;
        rowTop = cell.top;
        // The clamp to 0 only keeps the index valid before a candidate exists; best < 0 then
        // decides alone. The comparison is strict, so of two equally near cells the one met first
        // stays.
        const CRect& bestCell = m_cells[static_cast<std::size_t>(std::max(best, 0))];
        if (best < 0 || std::abs((cell.left + cell.right) / 2 - centre) < std::abs((bestCell.left + bestCell.right) / 2 - centre))
            best = i;
    }
    return best;
}

bool CellNavigation::IsNavigationKey(unsigned key)
{
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
    case VK_UP:
    case VK_DOWN:
    case VK_PRIOR:
    case VK_NEXT:
    case VK_HOME:
    case VK_END: return true;
    default: return false;
    }
}

int CellNavigation::Navigate(int index, unsigned key) const
{
    const int count = static_cast<int>(m_cells.size());
    const bool forward = key == VK_DOWN || key == VK_RIGHT || key == VK_NEXT || key == VK_HOME;
    // From here on index is a valid position, which the direct m_cells accesses below rely on.
    if (!IsPickable(index))
        return IsNavigationKey(key) ? (forward ? FirstPickable(0, 1) : FirstPickable(count - 1, -1)) : index;
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT: {
        const int next = FirstPickable(index + (key == VK_RIGHT ? 1 : -1), key == VK_RIGHT ? 1 : -1);
        return next >= 0 ? next : index;
    }
    case VK_UP:
    case VK_DOWN:
        return InNextRow(index, key == VK_DOWN ? 1 : -1);
    case VK_PRIOR:
    case VK_NEXT: {
        // Row by row while the cell stays within a page of where it was.
        const int step = key == VK_NEXT ? 1 : -1;
        const int startTop = m_cells[static_cast<std::size_t>(index)].top;
        // The first row is taken even when it is farther than a page. With rows 20 apart and a
        // page height of 50, a start at top 0 goes to 20, then 40, and stops because 60 is too
        // far.
        int at = InNextRow(index, step);
        if (at < 0)
            return index;
        for (int next = InNextRow(at, step);
             next >= 0 && std::abs(m_cells[static_cast<std::size_t>(next)].top - startTop) <= m_pageHeight;
             next = InNextRow(at, step))
            at = next;
        return at;
    }
    case VK_HOME:
        return FirstPickable(0, 1);
    case VK_END:
        return FirstPickable(count - 1, -1);
    default:
        return index;
    }
}
