/*
 * Connects the orders-sheet commands to the running program. Sheets come from two sources, the
 * manager's last window and the currently active one, and both are handed out as command windows
 * or null. Questions, colour choice and style editing are passed on to the mediator, the shared
 * colour dialog and the injected editor.
 */
#include "commands/OrdersSheetCommandHost.h"

#include "commands/CmdTargetBase.h"
#include "moreoptions/OrdersSheetOptionsModule.h"
#include "orderssheet/IOrdersSheetCommandWindow.h"
#include "orderssheet/IOrdersSheetWindow.h"
#include "orderssheet/OrdersSheetManager.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ModuleWndBase.h"
#include "platform/core/PluginBase.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"

OrdersSheetCommandHost::OrdersSheetCommandHost(OrdersSheetManager* manager, DisplayOptions::StyleEditor styleEditor)
    : m_manager(manager), m_styleEditor(std::move(styleEditor))
{
}

IOrdersSheetCommandWindow* OrdersSheetCommandHost::GetManagerSheet() const
{
    // The cast gives null both when there is no last window and when that window does not
    // implement the command interface.
    return m_manager ? dynamic_cast<IOrdersSheetCommandWindow*>(m_manager->GetLastWindow()) : nullptr;
}

IOrdersSheetCommandWindow* OrdersSheetCommandHost::GetActiveSheet() const { return GetActiveOrderSheetMainDlg(); }

std::shared_ptr<StyleBase> OrdersSheetCommandHost::GetDefaultSheetStyle() const
{
    return m_manager ? m_manager->GetDefaultStyle() : nullptr;
}

bool OrdersSheetCommandHost::AskYesNo(const std::wstring& caption, const std::wstring& text)
{
    IAppMediator* mediator = PluginBase::GetAppMediator();
    // Without a mediator nobody can be asked, and the answer counts as No.
    return mediator && mediator->ShowMessage(caption, text, MB_YESNO) == static_cast<int>(IDYES);
}

std::optional<COLORREF> OrdersSheetCommandHost::ChooseColour(COLORREF current)
{
    return CmdTargetBase::RunColourDialog(current);
}

void OrdersSheetCommandHost::EditStyle(const std::wstring& title, const std::shared_ptr<StyleBase>& style)
{
    // Calling an empty std::function would throw, so without an editor the request is dropped.
    if (m_styleEditor)
        m_styleEditor(title, style);
}
