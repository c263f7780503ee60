#pragma once
#include "orderssheet/IOrdersSheetMenuCmdDestination.h"

// A sheet's command destination that ignores every change; fakes override
// the calls their tests watch.
class NullCmdDestination : public IOrdersSheetMenuCmdDestination {
public:
    void SetMode(const int*) override {}
    void SetChartVisibility(const bool*) override {}
    void SetColumnsLock(const bool*) override {}
    void SetSummWndVisibility(const bool*) override {}
    void SetRowCurrValueVisibility(const bool*) override {}
    void SetOrdersWndVisibility(const bool*) override {}
    void SetVScrollVisibility(const bool*) override {}
    void SetCursorVisibility(const bool*) override {}
    void SetRealBorder(int, float) override {}
    void MoveColumn(int, int) override {}
    void SetColumnVisibility(int, bool) override {}
};
