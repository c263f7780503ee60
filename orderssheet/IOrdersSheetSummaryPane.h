#pragma once
#include "orderssheet/TableDataSetOrdersSheet.h"

class Wnd;

// A summary pane of one side (0 sell, 1 buy) as the pane manager drives it.
class IOrdersSheetSummaryPane {
public:
    virtual ~IOrdersSheetSummaryPane() = default;

    // Creates the pane's window as a child of the sheet window.
    virtual bool CreateInParent(Wnd& parent) = 0;
    virtual Wnd& GetPaneWindow() = 0;
    // Part 2: the totals; 1: the real (in-band) part.
    virtual void UpdateSummary(int part, const TableDataSetOrdersSheet::SummaryValues& values) = 0;
    // Takes the sheet style's colours again and repaints.
    virtual void RedrawSummary() = 0;
};
