#pragma once
#include <optional>
#include <string>

class CmdTarget;

// An update request for the control of one command id: the update handlers
// say what the control shows, and the control applies what they said.
// UI thread only.
class CmdUI {
public:
    explicit CmdUI(unsigned id) : m_id(id) {}

    unsigned GetID() const { return m_id; }

    void Enable(bool on = true) { m_enabled = on; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    void SetCheck(int check = 1) { m_check = check; }
    // Checked as a radio item.
    void SetRadio(bool on = true)
    {
        m_check = on ? 1 : 0;
        m_radio = true;
    }
    void SetText(const std::wstring& text) { m_text = text; }
    // The handler lets the request go on to the next command target.
    void ContinueRouting() { m_continueRouting = true; }

    // Routes the request to `target`. When no handler decided the enabled
    // state and `disableIfNoHandler` is set, the control is enabled exactly
    // when some handler would run its command. True when an update handler
    // took the request.
    bool DoUpdate(CmdTarget& target, bool disableIfNoHandler);

    // What the handlers said; empty where they said nothing.
    std::optional<bool> GetEnabled() const { return m_enabled; }
    std::optional<int> GetCheck() const { return m_check; }
    bool IsRadio() const { return m_radio; }
    std::optional<std::wstring> GetText() const { return m_text; }

private:
    friend class CmdTarget;

    unsigned m_id;
    std::optional<bool> m_enabled;
    std::optional<int> m_check;
    bool m_radio = false;
    std::optional<std::wstring> m_text;
    bool m_continueRouting = false;
};
