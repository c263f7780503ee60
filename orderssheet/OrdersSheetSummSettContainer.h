#pragma once
#include "orderssheet/OrdersSheetSummarySettingsDlg.h"
#include "ribbon/PopupWindowManagerEx.h"

#include <memory>

// The manager of the ribbon's "Parametry podsumowania" popup (control
// 452): makes the band popup under each new drop-down and refills it from the
// last sheet window at every drop-down. Made without a lookup (as the
// ribbon makes it), it asks the module's: the orders sheet manager's last
// window, installed by the manager while it lives.
class OrdersSheetSummSettContainer : public PopupWindowManagerEx {
public:
    using SheetLookup = OrdersSheetSummarySettingsDlg::SheetLookup;

    explicit OrdersSheetSummSettContainer(SheetLookup lookup = {});

    static void SetModuleSheetLookup(SheetLookup lookup);

    bool CreateWindowObj(Wnd* parent) override;
    void UpdateWindowObjData() override;
    IEventObserver* GetWindowEventObserver() override { return m_dialog.get(); }

    OrdersSheetSummarySettingsDlg* GetDialog() const { return m_dialog.get(); }

private:
    SheetLookup m_lookup;
    std::shared_ptr<OrdersSheetSummarySettingsDlg> m_dialog;
};
