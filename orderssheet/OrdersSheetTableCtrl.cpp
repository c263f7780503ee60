/*
 * Fits the general table control to the orders sheet by numbering its lines from the data rows and
 * redirecting its input. Column moves go to the owner's command destination, dropped objects to
 * the sheet window, and keys other than the paging ones to the handler that keeps the cell cursor.
 * SetRows and AddItem number lines by the same rule, with an extra first line when the table keeps
 * to the bottom. The owner is used without further null checks and must outlive the control.
 */
#include "orderssheet/OrdersSheetTableCtrl.h"

#include "orderssheet/IOrdersSheetMenuCmdDestination.h"
#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/TableDataSetOrdersSheet.h"
#include "orderssheet/TableHandlerCommon.h"
#include "platform/core/DDBaseDataObject.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/VirtualKeys.h"

#include <stdexcept>

OrdersSheetTableCtrl::OrdersSheetTableCtrl(IOrdersSheetPaneOwner* owner, int keepAtBottom)
    : m_keepAtBottom(keepAtBottom), m_owner(owner)
{
    if (!owner)
        throw std::invalid_argument("OrdersSheetTableCtrl: no owner");
    if (keepAtBottom == kKeepAtBottom)
        KeepVScrollToBottomSide();
    SetVScrollAlwaysVisible(true);
    EnableMouseMovingColumns(true);
    // The sheet's handlers fill each row they draw.
    SetRowsFilledByHandler(true);
    // The cell cursor marks the focus; rows are not shaded as selected.
    Look look;
    look.selectionAlpha = 0;
    SetLook(look);
}

int OrdersSheetTableCtrl::OnCreate()
{
    const int result = TableCtrl::OnCreate();
    // Drops are registered only once the base class has reported success with 0.
    if (result == 0)
        m_dropTarget.Register(*this, *this);
    return result;
}

void OrdersSheetTableCtrl::OnDestroy()
{
    // Revoked before the base class handles the destruction.
    m_dropTarget.Revoke();
    TableCtrl::OnDestroy();
}

LResult OrdersSheetTableCtrl::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == TCM_COLUMNMOVED) {
        // The message ends here and the base class does not see it; wParam is the column's old
        // position and lParam the new one.
        m_owner->GetCmdDestination().MoveColumn(static_cast<int>(wParam), static_cast<int>(lParam));
        return 0;
    }
    return TableCtrl::WindowProc(message, wParam, lParam);
}

void OrdersSheetTableCtrl::OnPaint(Graphics& graphics)
{
    // The whole pass reads one snapshot: the processing thread publishes
    // the next one after it.
    const auto* handler = dynamic_cast<const TableHandlerCommon*>(GetHandler());
    const TableDataSetOrdersSheet* dataSet = handler ? handler->GetDataSet() : nullptr;
    // The hold is a local, so it lasts until the base class has finished painting. Without a data
    // set the pass runs with no hold.
    const auto hold = dataSet ? dataSet->HoldSnapshot() : nullptr;
    TableCtrl::OnPaint(graphics);
}

void OrdersSheetTableCtrl::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    // Page keys only scroll: the cell cursor moves with the arrows.
    switch (key) {
    case VK_PRIOR:
    case VK_NEXT:
        // One page is the list's height: from 300 with a height of 200, Page Up asks for 100 and
        // Page Down for 500.
        SetVScrollPos(GetVScrollPos() + (key == VK_PRIOR ? -1 : 1) * GetListCtrlHeight());
        return;
    case VK_HOME:
    case VK_END:
        SetVScrollPos(key == VK_HOME ? 0 : GetVScrollMax());
        return;
    default:
        break;
    }
    auto* handler = dynamic_cast<TableHandlerCommon*>(GetHandler());
    if (!handler)
        return;
    // The cell is compared before and after, so a key that leaves the cursor in place causes
    // neither scrolling nor a repaint.
    const TableCell before{handler->GetFocusedColumn(), handler->GetFocusedRow()};
    const int row = handler->OnKey(static_cast<int>(key));
    if (TableCell{handler->GetFocusedColumn(), handler->GetFocusedRow()} == before)
        return;
    EnsureVisible(row);
    Invalidate(false);
}

// For three data rows a table with a spacer gets the items 0, 1, 2, 3, where 0 is the spacer and
// data row n is n + 1. Without a spacer the items are 0, 1, 2.
void OrdersSheetTableCtrl::SetRows(int dataRows)
{
    const bool spacer = m_keepAtBottom == kKeepAtBottom;
    std::vector<TableItemData> items;
    items.reserve(static_cast<std::size_t>(dataRows) + 1);
    if (spacer)
        items.push_back(0);
    for (int row = 0; row < dataRows; ++row)
        items.push_back(static_cast<TableItemData>(row + (spacer ? 1 : 0)));
    SetItems(std::move(items));
}

void OrdersSheetTableCtrl::AddItem(TableItemData data)
{
    if (m_keepAtBottom != kKeepAtBottom) {
        TableCtrl::AddItem(data);
        return;
    }
    // The spacer must be the first line, so adding data row 0 to an empty table creates the items
    // 0 and 1.
    if (GetItemCount() == 0)
        TableCtrl::AddItem(0);
    TableCtrl::AddItem(data + 1);
}

void OrdersSheetTableCtrl::LockColumns(bool lock)
{
    TableCtrl::LockColumns(lock);
    UpdateMinWidth();
}

void OrdersSheetTableCtrl::ShowScrollbar(bool show)
{
    m_scrollbarShown = show;
    TableCtrl::ShowScrollbar(show);
}

void OrdersSheetTableCtrl::SetTableColumnWidth(int column, TableCtrl& table, int width)
{
    table.UpdateColumnWidths(column, width);
    // An unlocked table keeps its minimum width for now; LockColumns recomputes it on the next
    // call.
    if (table.AreColumnsLocked())
        table.UpdateMinWidth();
    // Row heights do not depend on widths: a repaint is enough.
    table.InvalidateView(false);
}

bool OrdersSheetTableCtrl::ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point)
{
    Wnd* window = m_owner->GetSheetWindow();
    auto* sheet = dynamic_cast<DragAndDropDataProcess*>(window);
    // With no sheet window, or one that takes no drops, the object is destroyed on return and the
    // drop still counts as handled.
    if (!sheet)
        return true;
    // The point is in this table's client coordinates and the sheet needs its own, so it passes
    // through screen coordinates. For a table at (10, 50) in the sheet, (5, 5) becomes (15, 55).
    ClientToScreen(point);
    window->ScreenToClient(point);
    return sheet->ProcessDroppedObject(std::move(object), point);
}
