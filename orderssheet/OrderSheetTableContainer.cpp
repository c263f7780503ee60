/*
 * Hosts one orders table inside a sheet pane and keeps its rows in step with the data set's
 * snapshot. CreateInPane makes the table window and AttachHandlers connects it to the handler.
 * RebuildRows takes the row count from the snapshot's layout, and RefreshRows wraps that step with
 * a snapshot hold, the focus restore and a repaint.
 */
#include "orderssheet/OrderSheetTableContainer.h"

#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/WindowMessages.h"

OrderSheetTableContainer::OrderSheetTableContainer(IOrdersSheetPaneOwner* owner)
    : OrdersSheetTableContainerBase(owner),
      m_handler(std::make_unique<TableHandlerCommon>(*this)),
      m_table(owner, OrdersSheetTableCtrl::kKeepAtTop)
{
}

OrderSheetTableContainer::~OrderSheetTableContainer()
{
    // The window goes while m_handler still exists, so a message sent during destruction still
    // finds its handler.
    m_table.DestroyWindow();
}

std::vector<std::pair<OrdersSheetTableCtrl*, TableHandlerCommon*>> OrderSheetTableContainer::Tables() const
{
    return {{&m_table, m_handler.get()}};
}

bool OrderSheetTableContainer::CreateInPane(Wnd* parent)
{
    // A null parent or a failed creation leaves before the header or the visibility is touched.
    if (!parent || !m_table.Create(kTableId, parent, true))
        return false;
    m_table.HideHeader(true);
    m_table.ShowWindow(SW_SHOW);
    return true;
}

void OrderSheetTableContainer::AttachHandlers()
{
    m_table.SetTableHandler(m_handler.get());
}

void OrderSheetTableContainer::Redraw(bool onlyIfChanged)
{
    if (!onlyIfChanged || m_handler->NeedsRedraw())
        m_table.InvalidateView(false);
}

void OrderSheetTableContainer::RebuildRows()
{
    TableDataSetOrdersSheet& dataSet = RequireDataSet("RebuildRows");
    // New lines are measured anew: no other height pass is needed.
    m_handler->RestartMeasuring();
    m_table.SetRows(dataSet.GetSnapshot()->Layout(GetTableSettings()->GetMode()).GetRowCount());
}

void OrderSheetTableContainer::RefreshRows()
{
    if (!DataSet())
        return;
    // The hold lasts until the method returns and so spans the row count, the focus restore and
    // the repaint request.
    const auto hold = DataSet()->HoldSnapshot();
    RebuildRows();
    // Comes after RebuildRows, because the focused row has to be looked up among the new rows.
    m_handler->RestoreFocusedRow();
    m_table.InvalidateView(false);
}

void OrderSheetTableContainer::HideScrollbar(bool hide)
{
    if (!HasWindow())
        return;
    m_table.ShowScrollbar(!hide);
    const CRect client = m_table.GetClientRect();
    // The size is read after the scrollbar changed and sent back as WM_SIZE, so the table lays
    // itself out again although its window was not resized.
    m_table.SendMessage(WM_SIZE, SIZE_RESTORED, MakeLParam(client.Width(), client.Height()));
}

void OrderSheetTableContainer::ClearSelection()
{
    // A negative focused row means nothing is selected, which saves a repaint.
    if (m_handler->GetFocusedRow() < 0)
        return;
    m_table.ClearSelection();
    m_table.InvalidateView(false);
}

void OrderSheetTableContainer::FitWindowToColumns()
{
    StoreColumnWidths();
    Owner().RecomputeMinimalWidth();
}

void OrderSheetTableContainer::UpdateRowHeights()
{
    m_handler->RestartMeasuring();
    m_table.UpdateAllHeights();
}

int OrderSheetTableContainer::GetWidth() const
{
    return HasWindow() ? m_table.GetWindowRect().Width() : 0;
}
