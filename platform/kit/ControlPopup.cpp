/*
 * Gives the popup control its bar; the control owns it, and replacing it destroys the earlier one.
 */
#include "platform/kit/ControlPopup.h"

CommandBar* ControlPopup::SetCommandBar(std::unique_ptr<CommandBar> bar)
{
    m_commandBar = std::move(bar);
    return m_commandBar.get();
}
