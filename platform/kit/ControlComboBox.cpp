/*
 * Hands the combo box its drop-down bar; the box owns it, and replacing it destroys the earlier
 * one.
 */
#include "platform/kit/ControlComboBox.h"

CommandBar* ControlComboBox::SetCommandBar(std::unique_ptr<CommandBar> bar)
{
    m_dropDown = std::move(bar);
    return m_dropDown.get();
}
