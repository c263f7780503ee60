#pragma once
#include "platform/kit/RibbonTabGroup.h"

#include <memory>
#include <string>
#include <vector>

class RibbonBar;
class RibbonControlTab;

// The colour of a context tab's header.
enum class ContextColor { None, Blue, Yellow, Green, Red, Purple, Cyan, Orange };

// One tab of the ribbon with its groups. A context tab has a colour and a
// header caption; adjacent visible tabs with the same header caption share
// one header.
class RibbonTab {
public:
    RibbonTab() = default;
    RibbonTab(const RibbonTab&) = delete;
    RibbonTab& operator=(const RibbonTab&) = delete;
    virtual ~RibbonTab() = default;

    unsigned GetID() const { return m_id; }
    void SetID(unsigned id) { m_id = id; }
    const std::wstring& GetCaption() const { return m_caption; }
    void SetCaption(const std::wstring& caption) { m_caption = caption; }
    const std::wstring& GetTooltip() const { return m_tooltip; }
    void SetTooltip(const std::wstring& tooltip) { m_tooltip = tooltip; }
    const std::wstring& GetKeyboardTip() const { return m_keyboardTip; }
    void SetKeyboardTip(const std::wstring& tip) { m_keyboardTip = tip; }

    bool IsVisible() const { return m_visible; }
    // Hiding the selected tab selects the first tab still visible.
    void SetVisible(bool visible);
    bool IsSelected() const;
    void Select();

    void SetContextTab(ContextColor color, const std::wstring& caption);
    ContextColor GetContextColor() const { return m_contextColor; }
    const std::wstring& GetContextCaption() const { return m_contextCaption; }
    void SetContextCaption(const std::wstring& caption) { m_contextCaption = caption; }

    RibbonTabGroup* AddGroup(std::unique_ptr<RibbonTabGroup> group);
    int GetGroupCount() const { return static_cast<int>(m_groups.size()); }
    RibbonTabGroup* GetGroup(int index) const;

    RibbonBar* GetRibbonBar() const { return m_ribbonBar; }
    RibbonControlTab* GetParent() const { return m_parent; }
    // Set by the tab strip that takes the tab.
    void Attach(RibbonBar* bar, RibbonControlTab* parent)
    {
        m_ribbonBar = bar;
        m_parent = parent;
    }

private:
    unsigned m_id = 0;
    std::wstring m_caption;
    std::wstring m_tooltip;
    std::wstring m_keyboardTip;
    bool m_visible = true;
    ContextColor m_contextColor = ContextColor::None;
    std::wstring m_contextCaption;
    std::vector<std::unique_ptr<RibbonTabGroup>> m_groups;
    RibbonBar* m_ribbonBar = nullptr;
    RibbonControlTab* m_parent = nullptr;
};
