#pragma once
#include "platform/controls/ColumnNumberWidths.h"
#include "platform/controls/ITableHandler.h"
#include "platform/ui/Color.h"
#include "platform/ui/Font.h"
#include "platform/ui/Pen.h"

#include <string>

// A table handler for grids of plain text cells: it keeps the current
// cell, focus and redraw flag, and paints each visible cell of a row with
// the text and colours a subclass gives by row and column id.
class TextTableHandler : public ITableHandler {
public:
    struct CellLook {
        COLORREF text = RGB(0, 0, 0);
        COLORREF background = RGB(255, 255, 255);
        unsigned format = 0; // DT_LEFT, DT_CENTER or DT_RIGHT
        // The table's font when null; the handler keeps the font it points to.
        const Font* font = nullptr;
    };
    static constexpr int kCellPadding = 4;

    explicit TextTableHandler(int rowHeight = 18) : m_rowHeight(rowHeight) {}

    virtual std::wstring GetCellText(int row, int columnId) = 0;
    virtual CellLook GetCellLook(int row, int columnId);
    ITableView* GetView() const { return m_view; }

    int DrawRow(Graphics& dc, int row, const CRect& rect) override;
    void SetTable(ITableView* view) override { m_view = view; }
    int OnKey(int key) override;
    void OnClick(int row, CPoint point) override;
    int GetCurrentRow() override { return m_current.row; }
    void OnPaintStart() override { m_needsRedraw = false; }
    void SetFocused(bool focused) override;
    bool IsFocused() override { return m_focused; }
    int GetRowHeight(int row) override;
    void SetCurrentRow(int row, bool ensureVisible) override;
    void SetCurrentCell(int column, int row) override;
    TableCell GetCurrentCell() override { return m_current; }
    bool NeedsRedraw() override { return m_needsRedraw; }
    void SetNeedsRedraw() override { m_needsRedraw = true; }
    // The widest number (or word, in a column that holds words) the column
    // has shown since its fonts last changed, with the cell's padding.
    int GetColumnWidthNeeded(int columnId) override;
    unsigned GetColumnsNeedStamp() override { return m_numberWidths.GetStamp(); }
    void OnItemsChanged() override { m_needsRedraw = true; }
    TableCell HitTest(int x, int y) override;

protected:
    // The row's bottom grid line from its left edge to `right`, the pen's
    // whole width inside the row: the next row's fill would cover what
    // hung below it.
    static void DrawBottomGridLine(Graphics& dc, const CRect& row, int right, const Pen& pen);
    // Whether the column's names and captions widen it as its numbers do,
    // so that a larger font cuts no word; a column of long free texts (a
    // path) keeps its width.
    virtual bool HoldsWords(int /*columnId*/) const { return false; }
    // Drawn numbers are measured here when longer than the column's widest
    // or cut by their cells; a subclass clears it when its fonts change.
    ColumnNumberWidths& NumberWidths() { return m_numberWidths; }

private:
    int DataRow(int line) const;

    ITableView* m_view = nullptr;
    int m_rowHeight;
    ColumnNumberWidths m_numberWidths;
    TableCell m_current{-1, -1};
    bool m_focused = false;
    bool m_needsRedraw = false;
};
