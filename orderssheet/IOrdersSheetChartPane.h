#pragma once
#include "orderssheet/TableDataSetOrdersSheet.h"

class OrdersSheetSettings;
class Wnd;

// The summary chart pane between the two summary panes, as the pane
// manager drives it.
class IOrdersSheetChartPane {
public:
    virtual ~IOrdersSheetChartPane() = default;

    // Creates the pane's window as a child of the sheet window.
    virtual bool CreateInSheet(Wnd& sheet) = 0;
    virtual Wnd& GetPaneWindow() = 0;
    virtual void SetSettings(const OrdersSheetSettings* settings) = 0;
    // The sell side's summary first.
    virtual void SetSummaryValues(const TableDataSetOrdersSheet::SummaryValues& sell,
                                  const TableDataSetOrdersSheet::SummaryValues& buy) = 0;
    virtual void RedrawChart() = 0;
};
