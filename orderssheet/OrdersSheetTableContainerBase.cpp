/*
 * Carries out a pane's work on its tables, with the layout taken from the owner's sheet settings
 * and the rows from a data set it points to. Rebuild is the full path: it checks the windows,
 * binds the data set to the handlers, and lets BuildColumns turn the column records into headers,
 * rows, visibility and locking. Width changes and horizontal scrolling also go to the partner
 * pane, through calls that this class does not send back. SetDataSet has to come before Rebuild,
 * because binding throws without a data set.
 */
#include "orderssheet/OrdersSheetTableContainerBase.h"

#include "orderssheet/IOrdersSheetPaneOwner.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "orderssheet/OrdersSheetTableCtrl.h"
#include "orderssheet/TableHandlerCommon.h"

#include <stdexcept>
#include <string>

// The owner is kept as a reference, so null has to be refused inside the initialiser, before the
// pointer is dereferenced. The owner must outlive the pane.
OrdersSheetTableContainerBase::OrdersSheetTableContainerBase(IOrdersSheetPaneOwner* owner)
    : m_owner(owner ? *owner : throw std::invalid_argument("OrdersSheetTableContainer: no pane owner"))
{
}

// Only stores the pointer, which this class does not own. The handlers go on with the data set
// they had until BindHandlerToDataSet runs.
void OrdersSheetTableContainerBase::SetDataSet(TableDataSetOrdersSheet* dataSet)
{
    if (!dataSet)
        throw std::invalid_argument("IOrdersSheetTableContainer::SetDataSet: no data set");
    m_dataSet = dataSet;
}

TableDataSetOrdersSheet& OrdersSheetTableContainerBase::RequireDataSet(const char* operation) const
{
    if (!m_dataSet)
        throw std::invalid_argument(std::string("IOrdersSheetTableContainer::") + operation + ": no data set");
    return *m_dataSet;
}

void OrdersSheetTableContainerBase::BindHandlerToDataSet()
{
    // Checked before the loop, so a missing data set throws with no handler changed.
    TableDataSetOrdersSheet& dataSet = RequireDataSet("BindHandlerToDataSet");
    for (const auto& [table, handler] : Tables())
        handler->SetDataSet(&dataSet);
}

// One table without a window is enough for false, which keeps Rebuild from filling a half-created
// pane.
bool OrdersSheetTableContainerBase::HasWindow() const
{
    for (const auto& [table, handler] : Tables())
        if (table->GetSafeHwnd() == WndHandle{})
            return false;
    return true;
}

int OrdersSheetTableContainerBase::DataRows() const
{
    // The spacer line counts as a table item but is no row of the data set: 11 items with a spacer
    // are 10 data rows. A spacer pane with no items gives -1, and SetFocusedCell then still
    // refuses every row.
    return MainTable().GetItemCount() - (MainHandler().HasSpacerRow() ? 1 : 0);
}

// On false nothing has been changed, and `width` has not been written.
bool OrdersSheetTableContainerBase::Rebuild(int* width)
{
    if (!HasWindow())
        return false;
    // Binding comes first, so the rows are rebuilt while the handlers already point at the current
    // data set.
    BindHandlerToDataSet();
    BuildColumns(GetTableSettings()->GetMode(), width);
    return true;
}

// Hidden columns are described too, so a column's index in the table equals its display position;
// they are only left out of the width. Widths 60, 80 and 80 with the second hidden give three
// descriptions and a visibleWidth of 140.
std::vector<TableColumnDescription> OrdersSheetTableContainerBase::ColumnDescriptions(int mode,
                                                                                     int& visibleWidth) const
{
    const OrdersSheetTableSettings& table = m_owner.GetSheetSettings().GetTableSettings();
    std::vector<TableColumnDescription> columns;
    visibleWidth = 0;
    for (int position = 0; position < table.GetDisplayColumnCount(mode); ++position) {
        const OrdersSheetColumnProperties& column = table.GetColumnAt(mode, position);
        columns.push_back({OrdersSheetTableSettings::GetColumnKindName(column.GetKind(), mode), column.GetWidth()});
        if (column.IsVisible())
            visibleWidth += column.GetWidth();
    }
    return columns;
}

void OrdersSheetTableContainerBase::BuildColumns(int mode, int* width)
{
    AttachHandlers();
    int visibleWidth = 0;
    const std::vector<TableColumnDescription> columns = ColumnDescriptions(mode, visibleWidth);
    for (const auto& [table, handler] : Tables())
        table->RebuildHeader(columns);
    RebuildRows();
    // The tables are unlocked while the visibility changes. Locking recomputes the minimum width,
    // so the saved lock state is applied last, when the set of visible columns is settled.
    for (const auto& [table, handler] : Tables())
        table->LockColumns(false);
    ApplyColumnsVisibility(mode);
    LockColumns(m_owner.GetSheetSettings().columnsLock);
    if (width)
        *width = visibleWidth + (m_owner.GetSheetSettings().vScrollVisibility ? TableCtrl::kScrollBarSize : 0);
}

void OrdersSheetTableContainerBase::ApplyColumnsVisibility(int mode)
{
    const OrdersSheetTableSettings& table = m_owner.GetSheetSettings().GetTableSettings();
    for (int position = 0; position < table.GetDisplayColumnCount(mode); ++position)
        ShowColumn(position, table.GetColumnAt(mode, position).IsVisible());
}

// Changes the tables only; the visible flag in the column record stays as it was. Tables without a
// window are passed over.
void OrdersSheetTableContainerBase::ShowColumn(int position, bool visible)
{
    for (const auto& [table, handler] : Tables())
        if (table->GetSafeHwnd() != WndHandle{})
            table->ShowColumn(position, visible);
}

// The state is not written to the settings. BuildColumns applies columnsLock from there, so a lock
// not recorded in it is lost at the next build.
void OrdersSheetTableContainerBase::LockColumns(bool lock)
{
    for (const auto& [table, handler] : Tables())
        table->LockColumns(lock);
}

bool OrdersSheetTableContainerBase::AreColumnsLocked() const
{
    return MainTable().AreColumnsLocked();
}

double OrdersSheetTableContainerBase::GetColumnRealWidth(int position) const
{
    return MainTable().GetColumnWidth(position);
}

int OrdersSheetTableContainerBase::GetMinWidthVisibleColumns() const
{
    return MainTable().GetMinWidthVisibleColumns();
}

int OrdersSheetTableContainerBase::GetColumnCount() const
{
    return MainTable().GetColumnCount();
}

int OrdersSheetTableContainerBase::GetRowCount() const
{
    return MainTable().GetItemCount();
}

TableCtrl* OrdersSheetTableContainerBase::GetTableCtrl()
{
    return &MainTable();
}

void OrdersSheetTableContainerBase::UpdateHeightsAndRedraw()
{
    // Heights come first, so that the redraw uses the new ones.
    UpdateRowHeights();
    Redraw(false);
}

void OrdersSheetTableContainerBase::NotifyOwner()
{
    m_owner.StartInstrumentDrag();
}

void OrdersSheetTableContainerBase::NotifyOwnerOfCellDrag(const DDBaseDataObject& cell)
{
    m_owner.StartCellDrag(cell);
}

OrdersSheetTableSettings* OrdersSheetTableContainerBase::GetTableSettings()
{
    return &m_owner.GetSheetSettings().GetTableSettings();
}

OrdersSheetSettings* OrdersSheetTableContainerBase::GetSettings()
{
    return &m_owner.GetSheetSettings();
}

// `isLast` may be null and is left unwritten when no row has the focus, so the caller must give it
// a starting value. With 10 data rows it becomes true for row 9.
void OrdersSheetTableContainerBase::GetFocusedCell(int& column, int& row, bool* isLast) const
{
    const TableHandlerCommon& handler = MainHandler();
    column = handler.GetFocusedColumn();
    row = handler.GetFocusedRow();
    if (isLast && row >= 0)
        *isLast = row == DataRows() - 1;
}

bool OrdersSheetTableContainerBase::SetFocusedCell(int column, int row, bool redraw)
{
    // Rows are data rows without the spacer: a table of 11 items with a spacer accepts 0 to 9.
    if (column < 0 || column >= GetColumnCount() || row < 0 || row >= DataRows())
        return false;
    // The handler takes the row first, the reverse of this method's order.
    MainHandler().SetFocusedCell(row, column);
    if (redraw)
        MainTable().InvalidateView(false);
    return true;
}

TableDataSetOrdersSheet::SummaryValues OrdersSheetTableContainerBase::GetSummaryValues()
{
    const Wnd* window = m_owner.GetSheetWindow();
    // Unlike the callers of RequireDataSet, this works without a data set and returns default
    // values instead of throwing.
    return m_dataSet ? m_dataSet->GetSummaryValues(window ? window->GetSafeHwnd() : WndHandle{})
                     : TableDataSetOrdersSheet::SummaryValues{};
}

void OrdersSheetTableContainerBase::SyncPartnerColumnWidth(int column, int width)
{
    if (m_partner && m_partner->GetTableCtrl()) {
        // The marker is set before the width, so the repaint that the new width causes finds it in
        // place. ClearResizeMarker takes it off after the drag.
        m_partner->SetResizeMarker(column);
        m_partner->FollowPartnerColumnWidth(column, width);
    }
    // This pane's other tables follow the one being dragged.
    for (const auto& [table, handler] : Tables())
        if (table != &MainTable())
            OrdersSheetTableCtrl::SetTableColumnWidth(column, *table, width);
}

// Sets widths and nothing more. It must not call SyncPartnerColumnWidth, or the two panes would
// keep passing the same change to each other.
void OrdersSheetTableContainerBase::FollowPartnerColumnWidth(int column, int width)
{
    for (const auto& [table, handler] : Tables())
        if (table->GetSafeHwnd() != WndHandle{})
            OrdersSheetTableCtrl::SetTableColumnWidth(column, *table, width);
}

// Scrolling to 40 moves this pane's tables to 40 and then calls the partner with withPartner
// false, so the partner moves its own tables and stops there. Reports from the handlers that
// arrive during the move find the flag set and return at once.
void OrdersSheetTableContainerBase::ScrollColumnsTo(int position, bool withPartner)
{
    if (m_scrollingColumns)
        return;
    m_scrollingColumns = true;
    for (const auto& [table, handler] : Tables())
        table->SetHScrollPos(position);
    if (withPartner && m_partner)
        m_partner->ScrollColumnsTo(position, false);
    m_scrollingColumns = false;
}

void OrdersSheetTableContainerBase::SetResizeMarker(int value)
{
    // A handler that has no data set yet is skipped.
    for (const auto& [table, handler] : Tables())
        if (handler->GetDataSet())
            handler->SetResizeMarker(value);
}

void OrdersSheetTableContainerBase::ClearResizeMarker()
{
    // The pane whose column was dragged has cleared its own marker; the
    // partner that followed it shows its numbers fitted again.
    if (!m_partner)
        return;
    m_partner->SetResizeMarker(TableHandlerCommon::kNoResize);
    m_partner->Redraw(false);
}

void OrdersSheetTableContainerBase::ClearPartnerSelection()
{
    TableCtrl* table = m_partner ? m_partner->GetTableCtrl() : nullptr;
    if (!table || table->GetSafeHwnd() == WndHandle{})
        return;
    table->ClearSelection();
    table->InvalidateView(false);
}

// Only the main table's handler is told; those of the pane's other tables are not.
void OrdersSheetTableContainerBase::SetHandlerOption(bool windowActive)
{
    MainHandler().SetWindowActive(windowActive);
}

// Copies the main table's widths into the records of the current mode, matching them by position,
// so the table must still hold that mode's columns. A hidden column is skipped and its record
// keeps the width it had.
void OrdersSheetTableContainerBase::StoreColumnWidths()
{
    OrdersSheetTableSettings& table = *GetTableSettings();
    const int mode = table.GetMode();
    for (int position = 0; position < table.GetDisplayColumnCount(mode); ++position) {
        OrdersSheetColumnProperties& column = table.GetColumnAt(mode, position);
        // The width given, not the one a larger font's numbers drew.
        if (column.IsVisible())
            column.SetWidth(MainTable().GetColumnUserWidth(position));
    }
}

OrdersSheetColumnNeeds& OrdersSheetTableContainerBase::GetColumnNeeds()
{
    return m_owner.GetColumnNeeds();
}

// Changes the record only; the tables take the width at the next BuildColumns.
void OrdersSheetTableContainerBase::SetColumnWidth(int position, int width)
{
    OrdersSheetTableSettings& table = *GetTableSettings();
    table.GetColumnAt(table.GetMode(), position).SetWidth(width);
}

bool OrdersSheetTableContainerBase::IsOwnerFlagSet() const
{
    return m_owner.HasInstrument();
}

void OrdersSheetTableContainerBase::ResetHandler()
{
    for (const auto& [table, handler] : Tables())
        handler->OnColumnResizeEnd();
}

void OrdersSheetTableContainerBase::SetAlertArgument(const std::shared_ptr<AlertExprArgList>& /*argument*/)
{
    // The panes show no alert values.
}

// A cap of zero or less means none. Own 12 and partner 10 give 10, while own 12 and partner 0 give
// 12. The partner is asked for its own cap, since its GetFontCap could ask this pane in turn and
// never end.
int OrdersSheetTableContainerBase::GetFontCap() const
{
    const int own = GetOwnFontCap();
    const int partner = m_partner ? m_partner->GetOwnFontCap() : 0;
    if (own <= 0 || partner <= 0)
        return std::max(own, partner);
    return std::min(own, partner);
}
