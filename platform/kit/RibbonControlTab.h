#pragma once
#include "platform/kit/RibbonTab.h"

#include <memory>
#include <vector>

class RibbonBar;

// The ribbon's tab strip: owns the tabs, in order, and the selection.
class RibbonControlTab {
public:
    static constexpr unsigned ControlId = 9604;

    explicit RibbonControlTab(RibbonBar* bar) : m_bar(bar) {}
    RibbonControlTab(const RibbonControlTab&) = delete;
    RibbonControlTab& operator=(const RibbonControlTab&) = delete;
    virtual ~RibbonControlTab() = default;

    RibbonBar* GetRibbonBar() const { return m_bar; }

    // Takes the tab at `index` (clamped to the end); the first tab inserted
    // at 0 while nothing is selected becomes the selection. Null tab: null.
    RibbonTab* InsertItem(int index, std::unique_ptr<RibbonTab> tab, const std::wstring& caption, unsigned id);

    int GetItemCount() const { return static_cast<int>(m_tabs.size()); }
    RibbonTab* GetItem(int index) const;
    RibbonTab* FindItem(unsigned id) const;
    int IndexOf(const RibbonTab* tab) const;

    // -1 when nothing is selected.
    int GetCurSel() const { return m_selected; }
    RibbonTab* GetSelectedItem() const { return GetItem(m_selected); }
    // A hidden or foreign tab is not selected. The bar hears of a change.
    void SetSelectedItem(RibbonTab* tab);
    void SelectFirstVisible();

private:
    void SetCurSel(int index);

    RibbonBar* m_bar;
    std::vector<std::unique_ptr<RibbonTab>> m_tabs;
    int m_selected = -1;
};
