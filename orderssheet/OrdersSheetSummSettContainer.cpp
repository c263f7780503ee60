#include "orderssheet/OrdersSheetSummSettContainer.h"

bool OrdersSheetSummSettContainer::CreateWindowObj(Wnd* parent)
{
    if (m_dialog && m_dialog->GetSafeHwnd() != WndHandle{} && m_dialog->GetParent() == parent)
        return true;
    auto dialog = std::make_shared<OrdersSheetSummarySettingsDlg>(GetPopupControl(), m_lookup);
    m_dialog = dialog->Create(OrdersSheetSummarySettingsDlg::kTemplateId, parent) ? dialog : nullptr;
    m_popupWindow = m_dialog;
    return m_dialog != nullptr;
}

void OrdersSheetSummSettContainer::UpdateWindowObjData()
{
    if (m_dialog && m_dialog->GetSafeHwnd() != WndHandle{})
        m_dialog->LoadFromSheet();
}
