/*
 * Keeps a list of tabs and the index of the selected one in step. Requests to select by tab or by
 * visibility end in SetCurSel, which stores the index before it tells the bar.
 */
#include "platform/kit/RibbonControlTab.h"

#include "platform/kit/RibbonBar.h"

RibbonTab* RibbonControlTab::InsertItem(int index, std::unique_ptr<RibbonTab> tab, const std::wstring& caption,
                                        unsigned id)
{
    if (!tab)
        return nullptr;
    if (index < 0 || index > GetItemCount())
        index = GetItemCount();
    tab->Attach(m_bar, this);
    tab->SetCaption(caption);
    tab->SetID(id);
    RibbonTab* added = m_tabs.insert(m_tabs.begin() + index, std::move(tab))->get();
    // The selected tab has moved one place on, so its index follows and the bar hears of no
    // change: with 1 selected, an insert at 0 makes it 2.
    if (m_selected >= index)
        ++m_selected;
    if (index == 0 && m_selected == -1)
        SetCurSel(0);
    if (m_bar)
        m_bar->Invalidate();
    return added;
}

RibbonTab* RibbonControlTab::GetItem(int index) const
{
    return index >= 0 && index < GetItemCount() ? m_tabs[static_cast<size_t>(index)].get() : nullptr;
}

RibbonTab* RibbonControlTab::FindItem(unsigned id) const
{
    for (const auto& tab : m_tabs)
        if (tab->GetID() == id)
            return tab.get();
    return nullptr;
}

int RibbonControlTab::IndexOf(const RibbonTab* tab) const
{
    for (int i = 0; i < GetItemCount(); ++i)
        if (m_tabs[static_cast<size_t>(i)].get() == tab)
            return i;
    return -1;
}

void RibbonControlTab::SetSelectedItem(RibbonTab* tab)
{
    // A null or foreign tab gives -1, so `tab` is dereferenced only when the strip owns it.
    const int index = IndexOf(tab);
    if (index >= 0 && tab->IsVisible())
        SetCurSel(index);
}

void RibbonControlTab::SelectFirstVisible()
{
    for (int i = 0; i < GetItemCount(); ++i) {
        if (m_tabs[static_cast<size_t>(i)]->IsVisible()) {
            SetCurSel(i);
            return;
        }
    }
    SetCurSel(-1);
}

void RibbonControlTab::SetCurSel(int index)
{
    if (index == m_selected)
        return;
    m_selected = index;
    if (m_bar)
        m_bar->OnTabChanged(GetSelectedItem());
}
