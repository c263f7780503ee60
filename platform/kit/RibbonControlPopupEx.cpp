/*
 * Ties a popup control's drop-down to a shared popup window manager and closes its chain, executed
 * or not.
 */
#include "platform/kit/RibbonControlPopupEx.h"

#include "platform/kit/ManagedPopupBar.h"
#include "platform/kit/PopupWindowManager.h"

RibbonControlPopupEx::RibbonControlPopupEx(std::shared_ptr<PopupWindowManager> manager, ControlType type)
    : ControlPopup(type), m_manager(std::move(manager))
{
    SetCommandBar(std::make_unique<ManagedPopupBar>(m_manager));
    if (m_manager)
        m_manager->OnRibbonPopupControlCreated(this);
}

void RibbonControlPopupEx::ClosePopupBar(bool ok)
{
    // With no command bar, or one of another type, nothing is closed.
    auto* popup = dynamic_cast<PopupBar*>(GetCommandBar());
    if (!popup)
        return;
    if (ok)
        popup->CloseChainExecuted(*this);
    else
        popup->CloseChain();
}
