#pragma once
#include "orderssheet/IOrdersSheetTableContainer.h"

#include <vector>

class IOrdersSheetPaneOwner;
class OrdersSheetTableCtrl;
class TableHandlerCommon;
struct TableColumnDescription;

// What the two table panes of a sheet share: the sheet's settings, the data
// set, the partner pane, the columns built from the column records and the
// operations that go through the pane's main table and its handler. A pane
// names its main table (the one with the header) and all of its tables.
class OrdersSheetTableContainerBase : public IOrdersSheetTableContainer {
public:
    // A null owner throws std::invalid_argument.
    explicit OrdersSheetTableContainerBase(IOrdersSheetPaneOwner* owner);

    void SetDataSet(TableDataSetOrdersSheet* dataSet) override;
    bool AreColumnsLocked() const override;
    double GetColumnRealWidth(int position) const override;
    int GetMinWidthVisibleColumns() const override;
    void LockColumns(bool lock) override;
    int GetColumnCount() const override;
    void ShowColumn(int position, bool visible) override;
    void UpdateHeightsAndRedraw() override;
    void NotifyOwner() override;
    void NotifyOwnerOfCellDrag(const DDBaseDataObject& cell) override;
    OrdersSheetTableSettings* GetTableSettings() override;
    OrdersSheetSettings* GetSettings() override;
    void GetFocusedCell(int& column, int& row, bool* isLast) const override;
    bool SetFocusedCell(int column, int row, bool redraw) override;
    void SetPartnerContainer(IOrdersSheetTableContainer* partner) override { m_partner = partner; }
    TableDataSetOrdersSheet::SummaryValues GetSummaryValues() override;
    void SyncPartnerColumnWidth(int column, int width) override;
    void FollowPartnerColumnWidth(int column, int width) override;
    void ScrollColumnsTo(int position, bool withPartner) override;
    void ClearResizeMarker() override;
    void ClearPartnerSelection() override;
    void SetHandlerOption(bool windowActive) override;
    void StoreColumnWidths() override;
    OrdersSheetColumnNeeds& GetColumnNeeds() override;
    void SetColumnWidth(int position, int width) override;
    bool IsOwnerFlagSet() const override;
    void ResetHandler() override;
    void SetAlertArgument(const std::shared_ptr<AlertExprArgList>& argument) override;
    int GetRowCount() const override;
    TableCtrl* GetTableCtrl() override;
    void BuildColumns(int mode, int* width) override;
    void ApplyColumnsVisibility(int mode) override;
    bool Rebuild(int* width) override;
    void SetResizeMarker(int value) override;
    void BindHandlerToDataSet() override;
    int GetFontCap() const override;

protected:
    virtual OrdersSheetTableCtrl& MainTable() const = 0;
    virtual TableHandlerCommon& MainHandler() const = 0;
    // Every table of the pane with its handler, the main one first.
    virtual std::vector<std::pair<OrdersSheetTableCtrl*, TableHandlerCommon*>> Tables() const = 0;
    // Tables given their handlers (BuildColumns' first step).
    virtual void AttachHandlers() = 0;
    bool HasWindow() const;

    IOrdersSheetPaneOwner& Owner() const { return m_owner; }
    TableDataSetOrdersSheet* DataSet() const { return m_dataSet; }
    // The data set, or std::invalid_argument naming `operation`.
    TableDataSetOrdersSheet& RequireDataSet(const char* operation) const;
    // Data rows the main table shows.
    int DataRows() const;

private:
    std::vector<TableColumnDescription> ColumnDescriptions(int mode, int& visibleWidth) const;

    IOrdersSheetPaneOwner& m_owner;
    IOrdersSheetTableContainer* m_partner = nullptr;
    TableDataSetOrdersSheet* m_dataSet = nullptr;
    // Set while this pane moves its tables, whose handlers report it back.
    bool m_scrollingColumns = false;
};
