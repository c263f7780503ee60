/*
 * Lays a gallery's items out in one rectangle and scrolls, draws, hit-tests and navigates on that
 * layout. The constructor computes the unscrolled cells, the row tops and the content height;
 * PlaceCells derives the scrolled cells that drawing and hit tests use. The scroll position is
 * kept in the gallery, and the row, page and EnsureVisible methods all change it through ScrollTo,
 * which clamps it and shifts the cells to match.
 */
#include "platform/kit/GalleryView.h"

#include "platform/kit/CellNavigation.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/GalleryGrid.h"
#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"

#include <algorithm>

GalleryView::GalleryView(ControlGallery& gallery, const CRect& rect, int side)
    : m_gallery(gallery), m_rect(rect)
{
    // kScrollBarSide asks for the scroll bar's width if the gallery shows one; another value is
    // itself the width of the side column.
    if (side == kScrollBarSide)
        side = gallery.IsShowScrollBar() ? GalleryScrollBar::kWidth : 0;
    m_sideLeft = std::max(rect.left, rect.right - side);
    const CRect& margin = gallery.GetItemsMargin();
    m_itemsRect = {rect.left + margin.left, rect.top + margin.top, m_sideLeft - margin.right, rect.bottom - margin.bottom};
    // Margins larger than the rectangle leave an empty items area instead of a negative one.
    m_itemsRect.right = std::max(m_itemsRect.left, m_itemsRect.right);
    m_itemsRect.bottom = std::max(m_itemsRect.top, m_itemsRect.bottom);
    if (gallery.GetItems())
        m_contentCells = GalleryGrid::Cells(*gallery.GetItems(), m_itemsRect);
    for (const CRect& cell : m_contentCells) {
        // Cells come row by row with rising tops, so comparing with the last one is enough. The
        // list ends up sorted and without duplicates, as the binary searches in ScrollRows need.
        if (m_rowTops.empty() || cell.top > m_rowTops.back())
            m_rowTops.push_back(cell.top);
        m_contentHeight = std::max(m_contentHeight, cell.bottom - m_itemsRect.top);
    }
    // A gallery whose items shrank keeps no scroll it no longer has.
    m_gallery.SetScrollPos(std::clamp(m_gallery.GetScrollPos(), 0, GetMaxScroll()));
    PlaceCells();
}

void GalleryView::PlaceCells()
{
    const int pos = m_gallery.GetScrollPos();
    // Starts from the unscrolled cells each time, so offsets do not add up over several scrolls.
    m_cells = m_contentCells;
    for (CRect& cell : m_cells) {
        cell.top -= pos;
        cell.bottom -= pos;
    }
}

int GalleryView::GetMaxScroll() const { return std::max(0, m_contentHeight - m_itemsRect.Height()); }

// Built anew from the current position on each call, so a hot or pressed part set on one result is
// not in the next.
GalleryScrollBar GalleryView::GetScrollBar() const
{
    const CRect bar{m_sideLeft, m_rect.top, m_rect.right, m_rect.bottom};
    return {bar, m_contentHeight, m_itemsRect.Height(), m_gallery.GetScrollPos(), m_gallery.GetEnabled()};
}

// The three buttons are stacked and the popup button takes the height left over. In a short
// rectangle the lower ones shrink to nothing instead of passing the bottom.
CRect GalleryView::GetButtonRect(int part) const
{
    const int up = std::min(m_rect.bottom, m_rect.top + kUpButtonHeight);
    const int down = std::min(m_rect.bottom, up + kDownButtonHeight);
    switch (part) {
    case kGalleryHitLineUp: return {m_sideLeft, m_rect.top, m_rect.right, up};
    case kGalleryHitLineDown: return {m_sideLeft, up, m_rect.right, down};
    case kGalleryHitPopup: return {m_sideLeft, down, m_rect.right, m_rect.bottom};
    default: return {};
    }
}

int GalleryView::HitTestButton(CPoint point) const
{
    for (const int part : {kGalleryHitLineUp, kGalleryHitLineDown, kGalleryHitPopup})
        if (GetButtonRect(part).PtInRect(point))
            return part;
    return kGalleryHitNone;
}

std::array<int, 3> GalleryView::GetButtonStates(int pressed) const
{
    const int pos = m_gallery.GetScrollPos();
    const std::array<bool, 3> disabled = {!m_gallery.GetEnabled() || pos <= 0,
                                          !m_gallery.GetEnabled() || pos >= GetMaxScroll(),
                                          !m_gallery.CanOpenPopup(m_gallery.GetCommandBar() != nullptr)};
    const std::array<int, 3> parts = {kGalleryHitLineUp, kGalleryHitLineDown, kGalleryHitPopup};
    std::array<int, 3> states{};
    // Disabled wins over pressed. While one part is pressed, the other enabled buttons get 1; with
    // nothing pressed they get 0.
    for (std::size_t i = 0; i < states.size(); ++i)
        states[i] = disabled[i] ? 4 : pressed == parts[i] ? 3 : pressed != kGalleryHitNone ? 1 : 0;
    return states;
}

void GalleryView::DrawItems(Graphics& graphics) const
{
    if (!m_gallery.GetItems())
        return;
    PaintManager& painter = PaintManager::Get();
    const ControlGalleryItems& items = *m_gallery.GetItems();
    graphics.Save();
    graphics.IntersectClipRect(m_itemsRect);
    for (int i = 0; i < items.GetItemCount(); ++i) {
        const GalleryItem& item = *items.GetItem(i);
        const CRect& cell = m_cells[static_cast<std::size_t>(i)];
        if (cell.bottom <= m_itemsRect.top)
            continue;
        // Tops do not decrease in item order, so nothing after this cell can be visible.
        if (cell.top >= m_itemsRect.bottom)
            break;
        const bool selected = i == m_gallery.GetSelectedItem();
        const bool checked = item.GetID() == m_gallery.GetCheckedItem();
        painter.DrawPopupGalleryItemBack(graphics, cell, selected, checked);
        // Set again for each item, so what one item's Draw selects does not carry over to the
        // next.
        graphics.SetFont(painter.GetPalette().font);
        graphics.SetTextColor(painter.GetPalette().controlText);
        item.Draw(graphics, cell, selected, checked);
    }
    graphics.Restore();
}

bool GalleryView::ScrollTo(int pos)
{
    pos = std::clamp(pos, 0, GetMaxScroll());
    if (pos == m_gallery.GetScrollPos())
        return false;
    m_gallery.SetScrollPos(pos);
    PlaceCells();
    return true;
}

// Steps to row tops. With tops at 0, 20 and 40 and position 25, one row down goes to 40 and one
// row up to 20, the top of the row partly scrolled out. Past the last top it goes to the maximum,
// before the first to 0.
bool GalleryView::ScrollRows(int rows)
{
    int pos = m_gallery.GetScrollPos();
    for (; rows > 0; --rows) {
        const auto next = std::upper_bound(m_rowTops.begin(), m_rowTops.end(), m_itemsRect.top + pos);
        pos = next == m_rowTops.end() ? GetMaxScroll() : *next - m_itemsRect.top;
    }
    for (; rows < 0; ++rows) {
        const auto at = std::lower_bound(m_rowTops.begin(), m_rowTops.end(), m_itemsRect.top + pos);
        pos = at == m_rowTops.begin() ? 0 : *std::prev(at) - m_itemsRect.top;
    }
    return ScrollTo(pos);
}

bool GalleryView::ScrollPages(int pages) { return ScrollTo(m_gallery.GetScrollPos() + pages * m_itemsRect.Height()); }

// Scrolls no further than needed. In an area from 0 to 100 at position 40, a cell from 90 to 110
// moves the position to 50. A cell taller than the area is aligned by its top, since aligning its
// bottom would hide its start.
bool GalleryView::EnsureVisible(int index)
{
    if (index < 0 || index >= static_cast<int>(m_cells.size()))
        return false;
    const CRect& cell = m_cells[static_cast<std::size_t>(index)];
    const int pos = m_gallery.GetScrollPos();
    if (cell.top < m_itemsRect.top || cell.Height() > m_itemsRect.Height())
        return ScrollTo(pos - (m_itemsRect.top - cell.top));
    if (cell.bottom > m_itemsRect.bottom)
        return ScrollTo(pos + cell.bottom - m_itemsRect.bottom);
    return false;
}

bool GalleryView::IsPickable(int index) const
{
    const GalleryItem* item = m_gallery.GetItems() ? m_gallery.GetItems()->GetItem(index) : nullptr;
    return item && !item->IsLabel() && item->IsEnabled();
}

int GalleryView::HitTestItem(CPoint point) const
{
    // A partly scrolled cell reaches beyond the items area; without this test a point in the
    // margin could pick an item that is clipped there.
    if (!m_itemsRect.PtInRect(point))
        return -1;
    const int index = GalleryGrid::HitTest(m_cells, point);
    return IsPickable(index) ? index : -1;
}

// Works on the unscrolled cells, so the result does not depend on the scroll position. It does not
// scroll either; EnsureVisible brings the new item into view.
int GalleryView::Navigate(int index, unsigned key) const
{
    return CellNavigation(m_contentCells, [this](int item) { return IsPickable(item); }, m_itemsRect.Height())
        .Navigate(index, key);
}
