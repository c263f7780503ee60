/*
 * Runs two tables in one pane: the sell rows above and a one-row strip below, each with its own
 * handler. New data comes through RefreshRows, which rebuilds rows and heights, restores focus,
 * scrolls down once per data set and repaints. The strip's measured height decides how the pane is
 * divided, so it is measured before LayoutTables, and the spacer row is filled after it.
 */
#include "orderssheet/OSComplexPaneContainer.h"

#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/OrdersSheetTableCtrl.h"
#include "platform/threading/SafeAutoLock.h"
#include "platform/ui/DrawnFontCap.h"
#include "platform/ui/WindowMessages.h"

// The handlers get a reference to this container before m_pane is built, so their constructors
// must not reach for the tables.
OSComplexPaneContainer::OSComplexPaneContainer(IOrdersSheetPaneOwner* owner)
    : OrdersSheetTableContainerBase(owner),
      m_upperHandler(std::make_unique<TableHandlerCommon>(*this)),
      m_rowHandler(std::make_unique<TableHandlerRowCurrValue>(*this)),
      m_pane(std::make_shared<OrdersSheetComplexPaneCtrl>(owner))
{
}

OSComplexPaneContainer::~OSComplexPaneContainer()
{
    // The pane is shared, so releasing the pointer here might not end it; its window is destroyed
    // explicitly.
    m_pane->DestroyWindow();
}

std::vector<std::pair<OrdersSheetTableCtrl*, TableHandlerCommon*>> OSComplexPaneContainer::Tables() const
{
    return {{&m_pane->GetUpperTable(), m_upperHandler.get()}, {&m_pane->GetRowTable(), m_rowHandler.get()}};
}

bool OSComplexPaneContainer::CreateInPane(Wnd* parent)
{
    return m_pane->CreateInPane(parent);
}

void OSComplexPaneContainer::SetDataSet(TableDataSetOrdersSheet* dataSet)
{
    OrdersSheetTableContainerBase::SetDataSet(dataSet);
    // Makes the next RefreshRows scroll the new data set's rows to the bottom.
    m_scrolledToBottom = false;
}

void OSComplexPaneContainer::AttachHandlers()
{
    m_pane->GetUpperTable().SetTableHandler(m_upperHandler.get());
    OrdersSheetTableCtrl& row = m_pane->GetRowTable();
    row.SetTableHandler(m_rowHandler.get());
    // The strip has exactly one row, and the count check keeps a repeated attach from adding
    // another. The qualified call picks the AddItem of TableCtrl itself.
    if (row.GetItemCount() == 0)
        row.TableCtrl::AddItem(0);
}

void OSComplexPaneContainer::InvalidateTables()
{
    m_pane->GetUpperTable().InvalidateView(false);
    m_pane->GetRowTable().InvalidateView(false);
}

void OSComplexPaneContainer::Redraw(bool onlyIfChanged)
{
    // One changed table is enough to repaint both.
    if (!onlyIfChanged || m_upperHandler->NeedsRedraw() || m_rowHandler->NeedsRedraw())
        InvalidateTables();
}

void OSComplexPaneContainer::RebuildRows()
{
    TableDataSetOrdersSheet& dataSet = RequireDataSet("RebuildRows");
    // New lines are measured anew: no other height pass is needed.
    m_upperHandler->RestartMeasuring();
    m_pane->GetUpperTable().SetRows(dataSet.GetSnapshot()->Layout(GetTableSettings()->GetMode()).GetRowCount());
    OrdersSheetTableCtrl& row = m_pane->GetRowTable();
    m_rowHandler->RestartMeasuring();
    // The strip is measured first because its height is what LayoutTables needs; the spacer
    // depends on the room the sell table then gets.
    row.UpdateAllHeights();
    m_pane->LayoutTables(row.GetAllItemsHeight());
    m_upperHandler->FillSpacerRow();
}

void OSComplexPaneContainer::RefreshRows()
{
    if (!DataSet())
        return;
    // Held until the method returns, so row building, focus and scrolling all run under the same
    // hold.
    const auto hold = DataSet()->HoldSnapshot();
    RebuildRows();
    m_upperHandler->RestoreFocusedRow();
    m_rowHandler->RestoreFocusedRow();
    if (!m_scrolledToBottom) {
        // Only possible now that the rows exist; later refreshes leave the position to the user.
        m_pane->GetUpperTable().SetVScrollMaxPos();
        m_scrolledToBottom = true;
    }
    InvalidateTables();
}

void OSComplexPaneContainer::HideScrollbar(bool hide)
{
    if (!HasWindow())
        return;
    OrdersSheetTableCtrl& upper = m_pane->GetUpperTable();
    upper.ShowScrollbar(!hide);
    const CRect client = upper.GetClientRect();
    // The client size is sent again as a WM_SIZE so that the table lays itself out for the changed
    // scrollbar; the pane is then divided anew with the strip height unchanged.
    upper.SendMessage(WM_SIZE, SIZE_RESTORED, MakeLParam(client.Width(), client.Height()));
    m_pane->LayoutTables(m_pane->GetStripHeight());
}

void OSComplexPaneContainer::ClearSelection()
{
    // A negative row means no focus; with none in either table the repaint is spared.
    if (m_upperHandler->GetFocusedRow() < 0 && m_rowHandler->GetFocusedRow() < 0)
        return;
    m_pane->GetUpperTable().ClearSelection();
    m_pane->GetRowTable().ClearSelection();
    m_pane->Invalidate(false);
}

void OSComplexPaneContainer::FitWindowToColumns()
{
    StoreColumnWidths();
    if (GetSettings()->columnsLock) {
        const OrdersSheetTableCtrl& upper = m_pane->GetUpperTable();
        const int needed =
            upper.GetTotalColumnsWidth() + (upper.IsVScrollVisible() ? TableCtrl::kScrollBarSize : 0);
        // Changes the window by the difference between the columns and the pane: window 600, pane
        // 400 and columns 450 give 650. Columns narrower than the pane shrink it.
        Owner().SetWindowWidth(Owner().GetWindowWidth() + needed - GetWidth());
    }
    Owner().RecomputeMinimalWidth();
}

// Measures the existing rows again, for instance after a style change, without touching the row
// count as RebuildRows does.
void OSComplexPaneContainer::UpdateRowHeights()
{
    OrdersSheetTableCtrl& upper = m_pane->GetUpperTable();
    OrdersSheetTableCtrl& row = m_pane->GetRowTable();
    m_upperHandler->RestartMeasuring();
    upper.UpdateAllHeights();
    m_rowHandler->RestartMeasuring();
    row.UpdateAllHeights();
    m_pane->LayoutTables(row.GetAllItemsHeight());
    m_upperHandler->FillSpacerRow();
}

int OSComplexPaneContainer::GetOwnFontCap() const
{
    if (m_pane->GetSafeHwnd() == WndHandle{})
        return 0;
    // The strip's height follows the font, so the whole pane is measured;
    // the sell table's sideways bar comes and goes with the columns.
    const int height = m_pane->GetClientRect().Height() - TableCtrl::kScrollBarSize;
    // The header counts as a row only while it is shown: header, sell row and strip make 3,
    // otherwise 2.
    const int rows = m_pane->GetUpperTable().GetHeaderHeight() > 0 ? 3 : 2;
    return height > 0 ? DrawnFontCap::ForPane(height, rows) : 0;
}

int OSComplexPaneContainer::GetWidth() const
{
    return m_pane->GetSafeHwnd() != WndHandle{} ? m_pane->GetWindowRect().Width() : 0;
}

int OSComplexPaneContainer::GetHeight() const
{
    if (m_pane->GetSafeHwnd() == WndHandle{})
        return 0;
    // Only the header and the strip count; the sell rows are left out.
    return m_pane->GetUpperTable().GetHeaderHeight() + m_pane->GetRowTable().GetClientRect().Height();
}

void OSComplexPaneContainer::AlignPanes()
{
    Owner().AlignAfterResize();
}
