#pragma once
#include "platform/util/Geometry.h"

#include <functional>
#include <utility>
#include <vector>

// How the navigation keys move over cells laid out in rows (a gallery's
// items, the colour picker's swatches): Left and Right to the next pickable
// cell in order, Up and Down to the pickable cell of the next row nearest
// across, Page Up and Page Down row by row while within a page, Home and End
// to the first and the last pickable cell.
class CellNavigation {
public:
    // `pickable` tells the cells a key may land on; `pageHeight` is what
    // Page Up and Page Down cover.
    CellNavigation(const std::vector<CRect>& cells, std::function<bool(int)> pickable, int pageHeight);

    // Where `key` moves from `index` (-1 or an unpickable cell: from before
    // the first, or after the last, as the key goes); -1 when Up or Down
    // leaves past the first or last row; `index` for other keys.
    int Navigate(int index, unsigned key) const;
    // The first pickable cell from `from` on, going by `step`; -1 none.
    int FirstPickable(int from, int step) const;
    // The arrows, Page Up, Page Down, Home and End.
    static bool IsNavigationKey(unsigned key);

private:
    int InNextRow(int index, int step) const;
    bool IsPickable(int index) const;

    const std::vector<CRect>& m_cells;
    std::function<bool(int)> m_pickable;
    int m_pageHeight;
};
