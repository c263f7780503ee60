#pragma once
#include "orderssheet/AdditonalRowData.h"
#include "orderssheet/MatrixDataBufor.h"
#include "orderssheet/OSAdditionalData.h"
#include "orderssheet/RealSummaryValues.h"

#include <map>
#include <memory>

// One published snapshot of one side of a book: both table layouts, the
// current-value row (sell side only), the side's totals and every window's
// real summary. Never changed after publication except, under the instance
// lock, the change states a window resets and the per-window entries.
struct OrdersSheetOutputDataSet {
    static constexpr int kOrderCells = 10;
    static constexpr int kOfferCells = 8;
    static constexpr int kDateCell = 5;
    static constexpr int kTimeCell = 6;

    explicit OrdersSheetOutputDataSet(int kind)
        : currentValue(kind == 0 ? std::make_shared<AdditonalRowData>() : nullptr), summarySide(kind)
    {
    }

    std::shared_ptr<AdditonalRowData> currentValue;
    MatrixDataBufor orders{kOrderCells, kDateCell, kTimeCell};
    MatrixDataBufor offers{kOfferCells};
    double totalValue = 0.0;
    int orderCount = 0;
    int summarySide = 0;
    std::map<WndHandle, RealSummaryValues> summaries;
    // The reference prices the snapshot was built with, for the summaries of
    // windows that join later.
    OSAdditionalData additional;

    const MatrixDataBufor& Layout(int mode) const { return mode == 2 ? offers : orders; }
    MatrixDataBufor& Layout(int mode) { return mode == 2 ? offers : orders; }
};
