#pragma once
#include "orderssheet/OrdersSheetTableContainerBase.h"
#include "orderssheet/OrdersSheetTableCtrl.h"
#include "orderssheet/TableHandlerCommon.h"

#include <memory>

// The pane of the buy orders: one table without a header (the sell pane's
// header above serves both), best order at the top.
class OrderSheetTableContainer : public OrdersSheetTableContainerBase {
public:
    static constexpr unsigned kTableId = 10000002;

    // A null owner throws std::invalid_argument.
    explicit OrderSheetTableContainer(IOrdersSheetPaneOwner* owner);
    ~OrderSheetTableContainer() override;

    bool CreateInPane(Wnd* parent) override;
    Wnd* GetContentWindow() override { return &m_table; }
    void Redraw(bool onlyIfChanged) override;
    void RefreshRows() override;
    void HideScrollbar(bool hide) override;
    void ClearSelection() override;
    void FitWindowToColumns() override;
    void UpdateRowHeights() override;
    int GetWidth() const override;
    void AlignPanes() override {}
    void ResetScrollToBottom() override {}
    int GetHeight() const override { return 0; }
    void RebuildRows() override;
    int GetOwnFontCap() const override { return HasWindow() ? m_table.GetFontCap() : 0; }

    TableHandlerCommon& GetHandler() { return *m_handler; }

protected:
    OrdersSheetTableCtrl& MainTable() const override { return m_table; }
    TableHandlerCommon& MainHandler() const override { return *m_handler; }
    std::vector<std::pair<OrdersSheetTableCtrl*, TableHandlerCommon*>> Tables() const override;
    void AttachHandlers() override;

private:
    // The handler outlives the table that calls it.
    std::unique_ptr<TableHandlerCommon> m_handler;
    mutable OrdersSheetTableCtrl m_table;
};
