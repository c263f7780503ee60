#pragma once
#include "orderssheet/OrdersSheetComplexPaneCtrl.h"
#include "orderssheet/OrdersSheetTableContainerBase.h"
#include "orderssheet/TableHandlerCommon.h"
#include "orderssheet/TableHandlerRowCurrValue.h"

#include <memory>

// The pane of the sell orders with the current-value strip under them.
// The sell table opens scrolled to its bottom once per data set; later the
// user's scroll position stays.
class OSComplexPaneContainer : public OrdersSheetTableContainerBase {
public:
    // A null owner throws std::invalid_argument.
    explicit OSComplexPaneContainer(IOrdersSheetPaneOwner* owner);
    ~OSComplexPaneContainer() override;

    bool CreateInPane(Wnd* parent) override;
    Wnd* GetContentWindow() override { return m_pane.get(); }
    void SetDataSet(TableDataSetOrdersSheet* dataSet) override;
    void Redraw(bool onlyIfChanged) override;
    void RefreshRows() override;
    void HideScrollbar(bool hide) override;
    void ClearSelection() override;
    void FitWindowToColumns() override;
    void UpdateRowHeights() override;
    int GetWidth() const override;
    void AlignPanes() override;
    void ResetScrollToBottom() override { m_scrolledToBottom = false; }
    int GetHeight() const override;
    int GetCurrentValueRowHeight() const override { return m_pane->GetStripHeight(); }
    void RebuildRows() override;
    // The header, a sell row and the current-value row in the pane.
    int GetOwnFontCap() const override;

    OrdersSheetComplexPaneCtrl& GetPane() { return *m_pane; }
    TableHandlerCommon& GetUpperHandler() { return *m_upperHandler; }
    TableHandlerRowCurrValue& GetRowHandler() { return *m_rowHandler; }

protected:
    OrdersSheetTableCtrl& MainTable() const override { return m_pane->GetUpperTable(); }
    TableHandlerCommon& MainHandler() const override { return *m_upperHandler; }
    std::vector<std::pair<OrdersSheetTableCtrl*, TableHandlerCommon*>> Tables() const override;
    void AttachHandlers() override;

private:
    void InvalidateTables();

    // The handlers outlive the tables that call them.
    std::unique_ptr<TableHandlerCommon> m_upperHandler;
    std::unique_ptr<TableHandlerRowCurrValue> m_rowHandler;
    std::shared_ptr<OrdersSheetComplexPaneCtrl> m_pane;
    bool m_scrolledToBottom = false;
};
