#pragma once
#include "platform/util/Geometry.h"

#include <memory>
#include <string>
#include <string_view>

class Graphics;
class ITableView;
class ITableContextMenu;

// A cell of a table by column and row.
struct TableCell {
    int column = 0;
    int row = 0;
    bool operator==(const TableCell&) const = default;
};

// How a table asks its owner for what it shows and tells it what happens.
// Rows are the table's lines; -1 means no row. A handler must supply the
// pure operations; every other one has a default so that a handler overrides
// only what it needs. The declaration order is the table's calling order and
// is kept.
class ITableHandler {
public:
    virtual ~ITableHandler();

    virtual void OnLayout();
    // After the rows of a paint pass, with the rectangle painted.
    virtual void OnPaintEnd(Graphics& dc, const CRect& rect);
    // Paints one row; answers the height used.
    virtual int DrawRow(Graphics& dc, int row, const CRect& rect) = 0;
    virtual void SetTable(ITableView* view) = 0;
    // A key with its modifiers; by default the modifiers are dropped and the
    // key goes to OnKey.
    virtual int OnKeyWithModifiers(int key, unsigned modifiers);
    // Answers the row to bring into view.
    virtual int OnKey(int key) = 0;
    virtual void OnClick(int row, CPoint point) = 0;
    virtual int GetCurrentRow() = 0;
    // The row the table shows as selected; by default the current row.
    virtual int GetSelectedRow();
    virtual void OnColumnResizeEnd();
    virtual void OnColumnResize(int column, int width);
    virtual void OnPaintStart() = 0;
    virtual void SetFocused(bool focused) = 0;
    virtual bool IsFocused();
    virtual int GetRowHeight(int row) = 0;
    virtual void SetCurrentRow(int row, bool ensureVisible) = 0;
    // Negative values leave that part unchanged.
    virtual void SetCurrentCell(int column, int row);
    virtual TableCell GetCurrentCell();
    // The cell under the keyboard cursor; by default the current cell.
    virtual TableCell GetCursorCell();
    virtual bool NeedsRedraw() = 0;
    virtual void SetNeedsRedraw() = 0;
    virtual void OnHeaderClick(int column);
    virtual void OnHeaderDoubleClick(int column);
    // True when the handler paints the header itself.
    virtual bool DrawsHeader();
    virtual void OnScroll();
    virtual int GetCellIndent(int row, int column);
    // The group a row belongs to, -1 for none.
    virtual int GetRowGroup(int row);
    virtual bool IsMultiSelect();
    virtual void OnMouseWheel(int delta);
    // The width a column (by id) needs to show its widest text.
    virtual int GetColumnWidthNeeded(int columnId) = 0;
    // True when the handler dealt with the click; otherwise the table shows
    // its context menu.
    virtual bool OnRightClick(int row, CPoint point);
    // Index of an image drawn in the cell, 0 for none.
    virtual int GetCellImage(int row, int column);
    // -1: as many rows as the table has items.
    virtual int GetRowCount();
    // Sorting: whether rowA goes before rowB by the column.
    virtual bool IsLess(int rowA, int rowB, int column);
    // The table's items were added or removed.
    virtual void OnItemsChanged() = 0;
    virtual void OnSortChanged(int column);
    virtual void OnMouseLeave();
    virtual bool HasToolTips();
    virtual bool CanDrag(int row);
    virtual void OnDoubleClick();
    virtual void SetArrowCursor();
    // The cell at a point of the table's client area.
    virtual TableCell HitTest(int x, int y);
    virtual bool CanSelectRow(int row);
    // A drag starts from the current cell.
    virtual void BeginDrag();
    // Columns and rows that do not scroll.
    virtual void GetFrozenArea(int& columns, int& rows);
    // True when the table draws grid lines itself.
    virtual bool WantsGridLines();
    virtual void OnSelectionChanged(int row);
    virtual std::wstring GetToolTipText(int row, int column);
    virtual void SetRowContextMenu(int row, std::shared_ptr<ITableContextMenu> menu);
    virtual void OnSelectionCleared();
    virtual bool IsDragging();
    // The first row whose text in the column is `text`; -1 when none.
    virtual int FindRow(int column, std::wstring_view text);
    // The height of every row when all rows are alike (overrides by
    // SetItemHeight aside), so that the table works out where a row lies
    // instead of asking each row; 0 when rows differ.
    virtual int GetUniformRowHeight();
    // Tables whose columns widen as their fonts grow: a number that changes
    // whenever the widths the columns need (GetColumnWidthNeeded) may have;
    // 0, the default, keeps the widths as they were given.
    virtual unsigned GetColumnsNeedStamp();
};
