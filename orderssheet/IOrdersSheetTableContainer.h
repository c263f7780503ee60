#pragma once
#include "orderssheet/TableDataSetOrdersSheet.h"

#include <memory>

class AlertExprArgList;
class DDBaseDataObject;
class OrdersSheetColumnNeeds;
class OrdersSheetSettings;
class OrdersSheetTableSettings;
class TableCtrl;
class Wnd;

// One of the two left-hand panes of a sheet window: the pane of sell orders
// with the current-value strip (the complex pane) or the pane of buy orders.
// The pane manager, the sheet window and the cell handlers drive a pane's
// tables through it without knowing its layout; the two panes are partners
// so that column widths, resize markers and selections stay in step.
class IOrdersSheetTableContainer {
public:
    virtual ~IOrdersSheetTableContainer() = default;

    // Creates the pane's window as a child of `parent`; the pane manager
    // then puts GetContentWindow() into its docking pane.
    virtual bool CreateInPane(Wnd* parent) = 0;
    virtual Wnd* GetContentWindow() = 0;
    // Null throws std::invalid_argument.
    virtual void SetDataSet(TableDataSetOrdersSheet* dataSet) = 0;
    virtual bool Rebuild(int* width) = 0;
    virtual void Redraw(bool onlyIfChanged) = 0;
    virtual void ShowColumn(int position, bool visible) = 0;
    virtual bool AreColumnsLocked() const = 0;
    virtual double GetColumnRealWidth(int position) const = 0;
    virtual int GetMinWidthVisibleColumns() const = 0;
    virtual void LockColumns(bool lock) = 0;
    virtual int GetColumnCount() const = 0;
    virtual void RefreshRows() = 0;
    virtual void UpdateHeightsAndRedraw() = 0;
    // Starts the sheet window's instrument drag.
    virtual void NotifyOwner() = 0;
    // The same drag carrying the alert argument of a dragged cell.
    virtual void NotifyOwnerOfCellDrag(const DDBaseDataObject& /*cell*/) { NotifyOwner(); }
    virtual OrdersSheetTableSettings* GetTableSettings() = 0;
    virtual OrdersSheetSettings* GetSettings() = 0;
    // Column and row of the focused cell (-1 when none); `isLast`, when
    // given, tells whether the row is the pane's last data row.
    virtual void GetFocusedCell(int& column, int& row, bool* isLast) const = 0;
    virtual void HideScrollbar(bool hide) = 0;
    virtual bool SetFocusedCell(int column, int row, bool redraw) = 0;
    virtual void SetPartnerContainer(IOrdersSheetTableContainer* partner) = 0;
    virtual TableDataSetOrdersSheet::SummaryValues GetSummaryValues() = 0;
    virtual void SyncPartnerColumnWidth(int column, int width) = 0;
    // The partner resized a column: every table of this pane takes the width.
    virtual void FollowPartnerColumnWidth(int /*column*/, int /*width*/) {}
    // A table scrolled sideways: every table of this pane, and with
    // `withPartner` the partner's, shows its columns from `position`.
    virtual void ScrollColumnsTo(int /*position*/, bool /*withPartner*/) {}
    virtual void ClearResizeMarker() = 0;
    // -1 none, -2 the whole window is being resized, else a column.
    virtual void SetResizeMarker(int value) = 0;
    virtual void ClearPartnerSelection() = 0;
    virtual void ClearSelection() = 0;
    // Whether the sheet window is active.
    virtual void SetHandlerOption(bool windowActive) = 0;
    virtual void StoreColumnWidths() = 0;
    // The widths the sheet's columns need, shared by all its tables.
    virtual OrdersSheetColumnNeeds& GetColumnNeeds() = 0;
    virtual void SetColumnWidth(int position, int width) = 0;
    virtual void FitWindowToColumns() = 0;
    virtual void UpdateRowHeights() = 0;
    virtual int GetWidth() const = 0;
    virtual void AlignPanes() = 0;
    // Whether the sheet window has an instrument.
    virtual bool IsOwnerFlagSet() const = 0;
    virtual void ResetHandler() = 0;
    virtual void ResetScrollToBottom() = 0;
    virtual void SetAlertArgument(const std::shared_ptr<AlertExprArgList>& argument) = 0;
    virtual int GetHeight() const = 0;
    virtual int GetRowCount() const = 0;
    virtual TableCtrl* GetTableCtrl() = 0;
    virtual void RebuildRows() = 0;
    // No data set throws std::invalid_argument.
    virtual void BindHandlerToDataSet() = 0;
    virtual void BuildColumns(int mode, int* width) = 0;
    virtual void ApplyColumnsVisibility(int mode) = 0;
    // The client height of the current-value row table beneath the upper
    // table (the complex pane only); the docking layout adds it to the
    // upper pane so that both tables show the same height.
    virtual int GetCurrentValueRowHeight() const { return 0; }
    // The largest character height this pane's rows are drawn in: where
    // its rows (header, a row, the current-value row) would no longer fit
    // it (DrawnFontCap); 0 for none.
    virtual int GetOwnFontCap() const = 0;
    // The cap both panes draw by, their columns one under another: the
    // lower of the two panes' own caps.
    virtual int GetFontCap() const = 0;
};
