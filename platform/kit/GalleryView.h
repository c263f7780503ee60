#pragma once
#include "platform/kit/GalleryScrollBar.h"
#include "platform/util/Geometry.h"

#include <array>
#include <vector>

class ControlGallery;
class Graphics;

// A gallery as a bar shows it in a rectangle: the items' area beside its
// scroll bar, the cells moved by the gallery's scroll position, and the
// scrolling and keyboard moves over them. Scrolling goes by rows and never
// past the last row; items that fit do not scroll. A gallery in a group
// has a column of three buttons instead of the bar: up, down and the one
// that drops its popup. Rebuild the view after the gallery's items change.
class GalleryView {
public:
    // The side width of a gallery in a popup: its scroll bar's, when shown.
    static constexpr int kScrollBarSide = -1;
    // The button column of a gallery in a group, and its buttons' heights.
    static constexpr int kButtonsWidth = 15;
    static constexpr int kUpButtonHeight = 21;
    static constexpr int kDownButtonHeight = 19;

    GalleryView(ControlGallery& gallery, const CRect& rect, int side = kScrollBarSide);

    const CRect& GetItemsRect() const { return m_itemsRect; }
    // One cell per item, in the bar's coordinates.
    const std::vector<CRect>& GetCells() const { return m_cells; }
    int GetContentHeight() const { return m_contentHeight; }
    int GetMaxScroll() const;
    // The bar beside the items; meaningful when the gallery shows one.
    GalleryScrollBar GetScrollBar() const;
    // A button of the column (kGalleryHitLineUp, kGalleryHitLineDown,
    // kGalleryHitPopup), and the one under the point (kGalleryHitNone).
    CRect GetButtonRect(int part) const;
    int HitTestButton(CPoint point) const;
    // The states of the up, down and popup buttons with `pressed` held:
    // 0 normal, 1 another held, 3 this held, 4 disabled (up at the first
    // row, down at the last, the popup when the gallery cannot open it).
    std::array<int, 3> GetButtonStates(int pressed) const;
    // The items over the paint manager's item backgrounds, clipped to their area.
    void DrawItems(Graphics& graphics) const;
    // How many laid-out positions begin a row.
    int GetRowStarts() const { return static_cast<int>(m_rowTops.size()); }

    // Each answers whether the position changed.
    bool ScrollTo(int pos);
    // Row by row: a positive count down, a negative one up.
    bool ScrollRows(int rows);
    bool ScrollPages(int pages);
    // Scrolls the least that shows the whole cell of the item (its top
    // when it is taller than the view).
    bool EnsureVisible(int index);

    // The item under the point that can be picked, or -1.
    int HitTestItem(CPoint point) const;
    // Where a navigation key (arrows, Page Up/Down, Home, End) moves the
    // selection from `index` (-1: none yet); -1 when Up or Down leaves the
    // gallery past its first or last row; `index` for other keys.
    int Navigate(int index, unsigned key) const;

private:
    bool IsPickable(int index) const;
    void PlaceCells();

    ControlGallery& m_gallery;
    CRect m_rect;
    // Where the scroll bar or the button column begins.
    int m_sideLeft = 0;
    // The rectangle less the side and the gallery's item margins.
    CRect m_itemsRect;
    // Cells with the items' area scrolled to the top.
    std::vector<CRect> m_contentCells;
    std::vector<CRect> m_cells;
    std::vector<int> m_rowTops;
    int m_contentHeight = 0;
};
