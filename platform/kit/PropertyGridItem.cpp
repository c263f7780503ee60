/*
 * Keeps the tree of grid rows and the default text behaviour that typed items override. A parent
 * owns its children and hands the grid pointer down, so a subtree built before it joins a grid is
 * attached in one call. Changes go the other way, through that pointer to the grid, and are not
 * reported while it is null.
 */
#include "platform/kit/PropertyGridItem.h"

#include "platform/kit/PropertyGrid.h"
#include "platform/ui/Graphics.h"

PropertyGridItem::PropertyGridItem(std::wstring caption, std::wstring value)
    : m_caption(std::move(caption)), m_value(std::move(value))
{
}

PropertyGridItem::~PropertyGridItem() = default;

bool PropertyGridItem::SetValue(const std::wstring& text)
{
    m_value = text;
    return true;
}

std::wstring PropertyGridItem::GetDisplayText() const
{
    // GetValue is virtual, so a derived item's text is masked as well, one star per character:
    // "abc" shows as "***".
    return m_password ? std::wstring(GetValue().size(), L'*') : GetValue();
}

void PropertyGridItem::DrawValue(Graphics& graphics, const CRect& rect) const
{
    CRect textRect = rect;
    graphics.DrawText(GetDisplayText(), textRect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}

bool PropertyGridItem::OnChar(unsigned /*character*/) { return false; }
bool PropertyGridItem::OnKeyDown(unsigned /*key*/) { return false; }
bool PropertyGridItem::OnLButtonDown(CPoint /*point*/) { return false; }

int PropertyGridItem::GetIndent() const
{
    int indent = 0;
    for (const PropertyGridItem* item = m_parent; item != nullptr; item = item->m_parent)
        ++indent;
    return indent;
}

void PropertyGridItem::ExpandAll()
{
    if (HasChilds())
        Expand();
    for (const auto& child : m_children)
        child->ExpandAll();
}

PropertyGrid* PropertyGridItem::GetGrid() const { return m_grid; }

void PropertyGridItem::SetGrid(PropertyGrid* grid)
{
    m_grid = grid;
    for (const auto& child : m_children)
        child->SetGrid(grid);
}

void PropertyGridItem::OnValueChanged()
{
    if (m_grid != nullptr)
        m_grid->NotifyValueChanged(*this);
}

void PropertyGridItem::AdoptChild(std::unique_ptr<PropertyGridItem> child)
{
    // The links are set while child still holds the item, as the move below leaves it null. The
    // grid is told last, once the row is in the list.
    child->m_parent = this;
    child->SetGrid(m_grid);
    m_children.push_back(std::move(child));
    if (m_grid != nullptr)
        m_grid->OnItemsChanged();
}
