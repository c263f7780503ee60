#pragma once
#include "orderssheet/OrdersSheetSummarySettingsDlg.h"
#include "ribbon/PopupWindowManagerEx.h"

#include <memory>

// The manager of the ribbon's "Parametry podsumowania" popup (control
// 452): makes the band popup under each new drop-down and refills it from the
// last sheet window at every drop-down.
class OrdersSheetSummSettContainer : public PopupWindowManagerEx {
public:
    explicit OrdersSheetSummSettContainer(OrdersSheetSummarySettingsDlg::SheetLookup lookup = {})
        : m_lookup(std::move(lookup))
    {
    }

    bool CreateWindowObj(Wnd* parent) override;
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override { return m_dialog.get(); }

    OrdersSheetSummarySettingsDlg* GetDialog() const { return m_dialog.get(); }

private:
    OrdersSheetSummarySettingsDlg::SheetLookup m_lookup;
    std::shared_ptr<OrdersSheetSummarySettingsDlg> m_dialog;
};
