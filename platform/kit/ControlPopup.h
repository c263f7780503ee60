#pragma once
#include "platform/kit/CommandBar.h"
#include "platform/kit/Control.h"

#include <memory>

// A control that opens a bar of its own: popup, split button or button
// popup. The popup keeps the only reference to its bar.
class ControlPopup : public Control {
public:
    explicit ControlPopup(ControlType type = ControlType::Popup) : Control(type) {}

    CommandBar* GetCommandBar() const { return m_commandBar.get(); }
    // Replaces the bar; returns the new one.
    CommandBar* SetCommandBar(std::unique_ptr<CommandBar> bar);

private:
    std::unique_ptr<CommandBar> m_commandBar;
};
