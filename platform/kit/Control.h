#pragma once
#include <string>

class CmdUI;
class Controls;

// What a control is; the kit draws and handles each kind its own way.
enum class ControlType {
    Button = 1,
    Popup = 2,
    SplitButtonPopup = 3,
    ButtonPopup = 4,
    Edit = 5,
    ComboBox = 6,
    Label = 7,
    CheckBox = 8,
    RadioButton = 9,
    Gallery = 10,
};

// Button styles of a control.
enum class ControlStyle { Automatic, Caption, Icon, IconAndCaption, IconAndCaptionBelow };

// Control flags.
constexpr unsigned xtpFlagRightAlign = 0x1;
constexpr unsigned xtpFlagManualUpdate = 0x2;
constexpr unsigned xtpFlagNoMovable = 0x4;

// One control of a command bar, ribbon group or popup: its command id,
// texts, icon and state. Plain model, UI thread only; the collection it sits
// in owns it.
class Control {
public:
    explicit Control(ControlType type) : m_type(type) {}
    Control(const Control&) = delete;
    Control& operator=(const Control&) = delete;
    virtual ~Control() = default;

    ControlType GetType() const { return m_type; }

    unsigned GetID() const { return m_id; }
    void SetID(unsigned id) { m_id = id; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(const std::wstring& caption) { m_caption = caption; }
    const std::wstring& GetTooltip() const { return m_tooltip; }
    void SetTooltip(const std::wstring& tooltip) { m_tooltip = tooltip; }
    const std::wstring& GetDescription() const { return m_description; }
    void SetDescription(const std::wstring& description) { m_description = description; }
    const std::wstring& GetKeyboardTip() const { return m_keyboardTip; }
    void SetKeyboardTip(const std::wstring& tip) { m_keyboardTip = tip; }
    // The command whose icon the control shows; 0 = its own id.
    int GetIconId() const { return m_iconId != 0 ? m_iconId : static_cast<int>(m_id); }
    void SetIconId(int iconId) { m_iconId = iconId; }

    unsigned GetFlags() const { return m_flags; }
    void SetFlags(unsigned flags) { m_flags = flags; }
    ControlStyle GetStyle() const { return m_style; }
    void SetStyle(ControlStyle style) { m_style = style; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width) { m_width = width; }
    bool GetBeginGroup() const { return m_beginGroup; }
    void SetBeginGroup(bool beginGroup) { m_beginGroup = beginGroup; }

    bool IsVisible() const { return m_visible; }
    void SetVisible(bool visible) { m_visible = visible; }
    bool GetEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }
    // 0 unchecked, 1 checked, 2 indeterminate.
    int GetChecked() const { return m_checked; }
    void SetChecked(int checked) { m_checked = checked; }

    // Takes what the update handlers said into the control's state; true
    // when the control now shows something else.
    virtual bool ApplyCmdUI(const CmdUI& update);

    Controls* GetParentControls() const { return m_parent; }
    void SetParentControls(Controls* parent) { m_parent = parent; }

private:
    ControlType m_type;
    unsigned m_id = 0;
    std::wstring m_caption;
    std::wstring m_tooltip;
    std::wstring m_description;
    std::wstring m_keyboardTip;
    int m_iconId = 0;
    unsigned m_flags = 0;
    ControlStyle m_style = ControlStyle::Automatic;
    int m_width = 0;
    bool m_beginGroup = false;
    bool m_visible = true;
    bool m_enabled = true;
    int m_checked = 0;
    Controls* m_parent = nullptr;
};
