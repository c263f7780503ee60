#pragma once
#include "platform/util/Geometry.h"

#include <string>

class Graphics;
class StatusBar;
class Wnd;

// Pane style without borders.
constexpr unsigned SBPS_NOBORDERS = 0x100;

// One pane of a status bar: id, text, width and whether it is shown. A
// pane may host a child window (a progress bar) that fills it.
class StatusBarPane {
public:
    StatusBarPane(unsigned id, StatusBar* bar) : m_id(id), m_bar(bar) {}
    StatusBarPane(const StatusBarPane&) = delete;
    StatusBarPane& operator=(const StatusBarPane&) = delete;
    virtual ~StatusBarPane() = default;

    unsigned GetID() const { return m_id; }
    StatusBar* GetStatusBar() const { return m_bar; }

    const std::wstring& GetText() const { return m_text; }
    void SetText(const std::wstring& text);
    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(const std::wstring& caption) { m_caption = caption; }
    const std::wstring& GetTooltip() const { return m_tooltip; }
    void SetTooltip(const std::wstring& tooltip) { m_tooltip = tooltip; }
    int GetWidth() const { return m_width; }
    void SetWidth(int width);
    unsigned GetStyle() const { return m_style; }
    void SetStyle(unsigned style) { m_style = style; }
    bool IsVisible() const { return m_visible; }
    // Shown or hidden as the user's customisation would.
    void SetCustomizationVisible(bool visible);
    bool IsEnabled() const { return m_enabled; }
    void SetEnabled(bool enabled) { m_enabled = enabled; }

    Wnd* GetControl() const { return m_control; }
    // The window that fills the pane; the pane does not delete it.
    void SetControl(Wnd* control);

    virtual void Draw(Graphics& graphics, const CRect& rect);

private:
    unsigned m_id;
    StatusBar* m_bar;
    std::wstring m_text;
    std::wstring m_caption;
    std::wstring m_tooltip;
    int m_width = 0;
    unsigned m_style = 0;
    bool m_visible = true;
    bool m_enabled = true;
    Wnd* m_control = nullptr;
};
