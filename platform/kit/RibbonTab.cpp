/*
 * Holds a tab's visibility, context marking and groups, and leaves selection to the parent strip.
 * A tab counts as selected when it is the strip's selected item, so without a strip it never is,
 * and Select does nothing.
 */
#include "platform/kit/RibbonTab.h"

#include "platform/kit/RibbonBar.h"
#include "platform/kit/RibbonControlTab.h"

void RibbonTab::SetVisible(bool visible)
{
    if (m_visible == visible)
        return;
    m_visible = visible;
    // m_visible is already false here, so SelectFirstVisible passes this tab over; with no visible
    // tab left, none is selected.
    if (!visible && m_parent && IsSelected())
        m_parent->SelectFirstVisible();
    // The tab row and the context headers are drawn again, also when the
    // selected tab stays.
    if (m_ribbonBar)
        m_ribbonBar->Invalidate(false);
}

bool RibbonTab::IsSelected() const { return m_parent && m_parent->GetSelectedItem() == this; }

void RibbonTab::Select()
{
    if (m_parent)
        m_parent->SetSelectedItem(this);
}

void RibbonTab::SetContextTab(ContextColor color, const std::wstring& caption)
{
    m_contextColor = color;
    m_contextCaption = caption;
}

RibbonTabGroup* RibbonTab::AddGroup(std::unique_ptr<RibbonTabGroup> group)
{
    if (!group)
        return nullptr;
    group->SetParentTab(this);
    m_groups.push_back(std::move(group));
    return m_groups.back().get();
}

RibbonTabGroup* RibbonTab::GetGroup(int index) const
{
    return index >= 0 && index < GetGroupCount() ? m_groups[static_cast<size_t>(index)].get() : nullptr;
}
