/*
 * Creates the summary settings popup for the ribbon and refills it from the sheet. CreateWindowObj
 * has to succeed first, as UpdateWindowObjData does nothing without a live dialog.
 */
#include "orderssheet/OrdersSheetSummSettContainer.h"

namespace {

OrdersSheetSummSettContainer::SheetLookup& ModuleLookup()
{
    static OrdersSheetSummSettContainer::SheetLookup lookup;
    return lookup;
}

} // namespace

OrdersSheetSummSettContainer::OrdersSheetSummSettContainer(SheetLookup lookup) : m_lookup(std::move(lookup))
{
    // Asked at each use: the manager may come after the ribbon.
    if (!m_lookup)
        m_lookup = [] { return ModuleLookup() ? ModuleLookup()() : nullptr; };
}

void OrdersSheetSummSettContainer::SetModuleSheetLookup(SheetLookup lookup)
{
    ModuleLookup() = std::move(lookup);
}

bool OrdersSheetSummSettContainer::CreateWindowObj(Wnd* parent)
{
    // A live dialog is reused only under the same parent; another parent gets a new one.
    if (m_dialog && m_dialog->GetSafeHwnd() != WndHandle{} && m_dialog->GetParent() == parent)
        return true;
    auto dialog = std::make_shared<OrdersSheetSummarySettingsDlg>(GetPopupControl(), m_lookup);
    // A failed creation clears both m_dialog and m_popupWindow, so that no earlier popup stays
    // registered.
    m_dialog = dialog->Create(OrdersSheetSummarySettingsDlg::kTemplateId, parent) ? dialog : nullptr;
    m_popupWindow = m_dialog;
    return m_dialog != nullptr;
}

void OrdersSheetSummSettContainer::UpdateWindowObjData()
{
    if (m_dialog && m_dialog->GetSafeHwnd() != WndHandle{})
        m_dialog->LoadFromSheet();
}
