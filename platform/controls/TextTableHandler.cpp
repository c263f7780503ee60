/*
 * Paints the rows of a text grid and keeps its current cell, focus and redraw flag. DrawRow asks
 * the subclass for each visible cell's look and text, draws the cell, and passes the widths of cut
 * or newly long values to m_numberWidths, from which GetColumnWidthNeeded answers. Clicks and
 * focus changes paint nothing themselves: they raise m_needsRedraw, and OnPaintStart clears it.
 * Rows are drawn and columns are hit only once SetTable has given a view.
 */
#include "platform/controls/TextTableHandler.h"

#include "platform/controls/ITableView.h"
#include "platform/ui/CellText.h"
#include "platform/ui/Graphics.h"

#include <algorithm>

TextTableHandler::CellLook TextTableHandler::GetCellLook(int, int)
{
    return {};
}

int TextTableHandler::DrawRow(Graphics& dc, int row, const CRect& rect)
{
    if (!m_view)
        return rect.Height();
    const CRect clip = dc.GetClipBox();
    const int dataRow = DataRow(row);
    dc.SetBkMode(Graphics::BkMode::Transparent);
    // One fill for the row; cells fill only where their background differs.
    const COLORREF rowBackground = GetCellLook(dataRow, -1).background;
    // Only the part inside the clip box is filled, so a row much wider than the window costs no
    // more than its visible stretch.
    dc.FillSolidRect({std::max(rect.left, clip.left), rect.top, std::min(rect.right, clip.right), rect.bottom}, rowBackground);
    int left = rect.left;
    const Font* shownFont = nullptr;
    for (int i = 0; i < m_view->GetColumnCount() && left < clip.right; ++i) {
        const int width = m_view->GetColumnWidth(i);
        const CRect cell{left, rect.top, left + width, rect.bottom};
        // The edge moves on before the skip below, so a column out of sight still pushes the later
        // ones to their places.
        left += width;
        // Cells scrolled out of sight are not drawn.
        if (width <= 0 || cell.right <= clip.left)
            continue;
        const int id = m_view->GetColumnId(i);
        const CellLook look = GetCellLook(dataRow, id);
        if (look.background != rowBackground)
            dc.FillSolidRect(cell, look.background);
        if (look.font && look.font != shownFont) {
            dc.SetFont(*look.font);
            shownFont = look.font;
        }
        dc.SetTextColor(look.text);
        CRect text{cell.left + kCellPadding, cell.top, cell.right - kCellPadding, cell.bottom};
        const std::wstring value = GetCellText(dataRow, id);
        const auto fontKey = reinterpret_cast<std::uintptr_t>(look.font);
        // A number its cell cuts is measured too: one of a length measured
        // may still be wider ("12,34" after "-1,23").
        const bool whole = CellText::Draw(dc, value, text, look.format | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
        // A cut value goes straight to measuring; IsNew is asked only about values drawn whole, so
        // GetTextExtent is not called for every cell.
        if (!whole || m_numberWidths.IsNew(id, fontKey, value, HoldsWords(id)))
            m_numberWidths.Take(id, fontKey, value, dc.GetTextExtent(value).cx);
    }
    return rect.Height();
}

void TextTableHandler::DrawBottomGridLine(Graphics& dc, const CRect& row, int right, const Pen& pen)
{
    // A pen of width w covers w / 2 pixels above its line and (w - 1) / 2 below.
    const int y = row.bottom - 1 - (std::max(pen.width, 1) - 1) / 2;
    // With bottom 100, a pen of width 3 gets y = 98 and covers 97 to 99; width 1 gets y = 99.
    dc.DrawLine({row.left, y}, {right, y}, pen);
}

// Turns a line on screen into the row number the subclass knows. It uses m_view unchecked, so
// callers test it first, as DrawRow does.
int TextTableHandler::DataRow(int line) const
{
    // A handler that counts its own rows has no items behind them.
    return line < m_view->GetItemCount() ? static_cast<int>(m_view->GetItemData(line)) : line;
}

int TextTableHandler::OnKey(int)
{
    return m_current.row;
}

void TextTableHandler::OnClick(int row, CPoint point)
{
    m_focused = true;
    m_current.row = row;
    // HitTest serves for the column alone, its row being 0 for any hit; the row comes from the
    // caller. A click past the last column keeps the old column.
    const TableCell hit = HitTest(point.x, point.y);
    if (hit.column >= 0)
        m_current.column = hit.column;
    m_needsRedraw = true;
}

void TextTableHandler::SetFocused(bool focused)
{
    m_focused = focused;
    m_needsRedraw = true;
}

int TextTableHandler::GetRowHeight(int)
{
    return m_rowHeight;
}

void TextTableHandler::SetCurrentRow(int row, bool)
{
    m_current.row = row;
}

void TextTableHandler::SetCurrentCell(int column, int row)
{
    // A negative argument leaves its half of the cell as it was, so either can be set alone.
    if (column >= 0)
        m_current.column = column;
    if (row >= 0)
        m_current.row = row;
}

int TextTableHandler::GetColumnWidthNeeded(int columnId)
{
    const int widest = m_numberWidths.Widest(columnId);
    // Zero means nothing has been measured yet; a widest value of 30 pixels gives 38.
    return widest > 0 ? widest + 2 * kCellPadding : 0;
}

TableCell TextTableHandler::HitTest(int x, int)
{
    if (!m_view)
        return {-1, -1};
    int left = 0;
    for (int i = 0; i < m_view->GetColumnCount(); ++i) {
        const int width = m_view->GetColumnWidth(i);
        // Each column owns its left edge but not its right: with widths 50 and 30, x = 50 is
        // column 1 and x = 80 is none. The result is the column's index, not its id.
        if (width > 0 && x >= left && x < left + width)
            return {i, 0};
        left += width;
    }
    return {-1, -1};
}
