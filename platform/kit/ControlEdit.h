#pragma once
#include "platform/kit/Control.h"

#include <string>

// A control the user types into; its text is apart from its caption.
class ControlEdit : public Control {
public:
    explicit ControlEdit(ControlType type = ControlType::Edit) : Control(type) {}

    const std::wstring& GetEditText() const { return m_editText; }
    void SetEditText(const std::wstring& text) { m_editText = text; }

    // While the user types in it, the program leaves its text alone.
    bool IsFocused() const { return m_focused; }
    void SetFocused(bool focused) { m_focused = focused; }
    // Update handlers' text goes into the edit, not the caption.
    void ApplyCmdUI(const CmdUI& update) override;
    // Whether a typed text may be confirmed; one refused keeps the editing.
    virtual bool AcceptText(const std::wstring& /*text*/) { return true; }

private:
    std::wstring m_editText;
    bool m_focused = false;
};
