#pragma once
#include "orderssheet/TableHandlerCommon.h"

// The one-row table under the sell orders: the last price (or the
// theoretical opening price, in brackets) in the price column, in the
// column's own text style or the sheet's current-value row style. It shows
// the sell side's data set; its row is the data set's row -1. A sheet
// without an instrument says there how to choose one.
class TableHandlerRowCurrValue : public TableHandlerCommon {
public:
    using TableHandlerCommon::TableHandlerCommon;

    int MapRow(int /*row*/) const override { return -1; }
    static constexpr const wchar_t* kChooseInstrumentHint =
        L"Naciśnij Insert, aby wybrać instrument, albo przeciągnij go tutaj";

    int DrawRow(Graphics& dc, int row, const CRect& rect) override;
    // A double click lines the panes up again.
    void OnDoubleClick() override;
};
