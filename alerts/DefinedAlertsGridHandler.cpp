/*
 * Draws the rows of the defined alerts and passes the user's actions on them to the grid's owner.
 * Each line is resolved to its row through the view's item data, and a line without a row gets no
 * cells. The measuring overrides mirror what DrawRow paints, so a change to one needs the same
 * change in the other.
 */
#include "alerts/DefinedAlertsGridHandler.h"

#include "alerts/AlertGridPainting.h"
#include "alerts/BLAlertsListGrid.h"
#include "alerts/IAlertsGridOwner.h"
#include "platform/controls/ITableView.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"

int DefinedAlertsGridHandler::DrawRow(Graphics& dc, int line, const CRect& rect)
{
    if (!m_view)
        return rect.Height();
    const RowLook look = BeginRow(dc, line, rect);
    const auto row = m_model.FindRowByItem(m_view->GetItemData(line));
    if (!row)
        return rect.Height();
    dc.SetFont(look.font ? *look.font : m_owner.GetNormalFont());
    dc.SetTextColor(row->IsActive() && row->IsEditable() ? look.text : ThemeColour(kThemeInactiveText));
    const bool cloud = row->GetKind() == IAlertListRow::kCloud;
    const auto cells = CellsOf(rect);
    for (const Cell& cell : cells) {
        CRect text = cell.rect;
        // The text stops short of the cloud mark, which is drawn at the cell's right edge.
        if (cloud && cell.column == 0)
            text.right -= kCloudMarkRoom;
        DrawCellText(dc, row->GetCellText(cell.column), text, DT_LEFT);
        if (cloud && cell.column == 0)
            AlertGridPainting::DrawCloudMark(dc, cell.rect.right, rect, look.background);
    }
    DrawGridLines(dc, rect, cells);
    DrawFocusFrame(dc, line, rect);
    return rect.Height();
}

int DefinedAlertsGridHandler::OnKey(int key)
{
    if (key != static_cast<int>(VK_DELETE))
        return AlertsInfoGridHandlerBase::OnKey(key);
    // Delete does not reach the base class; the row returned is the current one after the owner
    // has handled the deletion.
    m_owner.DeleteSelectedAlert();
    return GetCurrentRow();
}

void DefinedAlertsGridHandler::OnClick(int row, CPoint point)
{
    // The base handles the click first, so the caption is refreshed after it.
    AlertsInfoGridHandlerBase::OnClick(row, point);
    m_owner.UpdateRibbonCaption();
}

void DefinedAlertsGridHandler::OnDoubleClick()
{
    if (m_owner.HasWindow())
        m_owner.EditSelectedAlert();
}

// False leaves the text untouched. Like ExtraCellWidth, it needs a view to be set.
bool DefinedAlertsGridHandler::MeasuredText(int line, int columnId, std::wstring& text) const
{
    const auto row = m_model.FindRowByItem(m_view->GetItemData(line));
    if (row)
        text = row->GetCellText(columnId);
    return row != nullptr;
}

// The same room that DrawRow takes from the name in column 0 of a cloud row.
int DefinedAlertsGridHandler::ExtraCellWidth(int line, int columnId) const
{
    const auto row = m_model.FindRowByItem(m_view->GetItemData(line));
    return row && columnId == 0 && row->GetKind() == IAlertListRow::kCloud ? kCloudMarkRoom : 0;
}

// Without a match the current selection stays.
void DefinedAlertsGridHandler::SelectRow(const std::wstring& name, int kind)
{
    if (!m_view)
        return;
    for (int line = 0; line < m_view->GetItemCount(); ++line) {
        const auto row = m_model.FindRowByItem(m_view->GetItemData(line));
        if (row && row->GetKind() == kind && row->GetCellText(0) == name) {
            // The highlight and the focus frame mark the same line.
            SetCurrentRow(line, true);
            m_view->SelectItem(line, false);
            m_view->InvalidateView(false);
            m_owner.UpdateRibbonCaption();
            return;
        }
    }
}
