/*
 * Draws the history of fired alerts and tells the base class how wide each cell's content is.
 * DrawRow finds the row behind a line, picks its font, and draws either plain text or, in an icon
 * column, an arrow, the name and perhaps a cloud mark. ExtraCellWidth adds up the same paddings,
 * so the two must change together.
 */
#include "alerts/GeneratedAlertsGridHandler.h"

#include "alerts/AlertGridPainting.h"
#include "alerts/BLAlertsHistory.h"
#include "alerts/IAlertsGridOwner.h"
#include "platform/controls/ITableView.h"
#include "platform/ui/Graphics.h"

#include <algorithm>

namespace {

constexpr int kHistoryTab = 1;

} // namespace

int GeneratedAlertsGridHandler::DrawRow(Graphics& dc, int line, const CRect& rect)
{
    // With another page active nothing is drawn, but the height is still returned.
    if (m_owner.GetActiveTab() != kHistoryTab || !m_owner.HasWindow() || !m_view)
        return rect.Height();
    const RowLook look = BeginRow(dc, line, rect);
    const auto row = m_model.FindRowByItem(m_view->GetItemData(line));
    if (!row)
        return rect.Height();
    // A new alert stays in the highlight font until its highlight is over.
    if (!row->IsHighlightOver())
        dc.SetFont(m_owner.GetHighlightFont());
    else
        dc.SetFont(look.font ? *look.font : m_owner.GetNormalFont());
    dc.SetTextColor(look.text);
    const auto cells = CellsOf(rect);
    for (const Cell& cell : cells) {
        // Columns without an icon take their own text and alignment; the icon column shows the
        // row's name, aligned left.
        if (!row->HasIcon(cell.column)) {
            DrawCellText(dc, row->GetCellText(cell.column), cell.rect,
                         static_cast<unsigned>(row->GetCellAlignment(cell.column)));
            continue;
        }
        // Centres the arrow: in a cell 21 high it starts 5 below the top (5.5 cut).
        const int arrowTop = cell.rect.top + (cell.rect.Height() - kArrowSize) / 2;
        AlertGridPainting::DrawSideArrow(dc, {cell.rect.left + kCellPadding, arrowTop}, row->GetSide());
        CRect text = cell.rect;
        text.left += kCellPadding + kArrowSize;
        // In a very narrow cell the text shrinks to no width, and its right edge never passes left
        // of its start.
        if (row->IsCloudEvent())
            text.right = std::max(text.left, text.right - kCloudMarkRoom);
        DrawCellText(dc, row->GetName(), text, DT_LEFT);
        if (row->IsCloudEvent())
            AlertGridPainting::DrawCloudMark(dc, cell.rect.right, rect, look.background);
    }
    DrawGridLines(dc, rect, cells);
    DrawFocusFrame(dc, line, rect);
    return rect.Height();
}

int GeneratedAlertsGridHandler::ExtraCellWidth(int line, int columnId) const
{
    const auto row = m_model.FindRowByItem(m_view->GetItemData(line));
    if (!row || !row->HasIcon(columnId))
        return 0;
    return kCellPadding + kArrowSize + (row->IsCloudEvent() ? kCloudMarkRoom : 0);
}

// Without a row the text is left as it was.
bool GeneratedAlertsGridHandler::MeasuredText(int line, int columnId, std::wstring& text) const
{
    const auto row = m_model.FindRowByItem(m_view->GetItemData(line));
    if (row)
        text = row->GetDisplayText(columnId);
    return row != nullptr;
}
