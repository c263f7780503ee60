/*
 * Lays out, paints and drives the column of groups and links. No rectangles are stored: painting,
 * hit testing and scrolling work them out again from GetVisibleItems and the scroll offset, so a
 * change of content needs a repaint and, where the column gets shorter, a ScrollTo that clamps the
 * offset again. Input from the user goes through FocusByUser and Click, which tell the owner,
 * while SetFocusedItem changes the same m_focused silently. That pointer refers to an item owned
 * by m_groups or by a group, so code that removes or hides links moves it as well.
 */
#include "platform/kit/TaskPanel.h"

#include "platform/kit/NotifiedWnd.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

namespace {

constexpr int kMargin = 6;
constexpr COLORREF kBackground = RGB(214, 223, 247);
constexpr COLORREF kGroupFill = RGB(255, 255, 255);
constexpr COLORREF kGroupText = RGB(33, 93, 198);
constexpr COLORREF kLinkText = RGB(0, 0, 0);
constexpr COLORREF kFocusFill = RGB(204, 228, 247);
constexpr COLORREF kFocusBorder = RGB(0, 120, 215);

} // namespace

void TaskPanel::Item::SetCaption(const std::wstring& caption)
{
    m_caption = caption;
    m_panel.Invalidate();
}

TaskPanel::Item& TaskPanel::Item::AddLinkItem(int id, const std::wstring& caption)
{
    m_links.push_back(std::unique_ptr<Item>(new Item(m_panel, id, this)));
    m_links.back()->m_caption = caption;
    m_panel.Invalidate();
    return *m_links.back();
}

void TaskPanel::Item::RemoveAllLinks()
{
    // The focus moves to the group before the links are freed, since both this test and later
    // painting read through m_focused.
    if (m_panel.m_focused != nullptr && m_panel.m_focused->m_group == this)
        m_panel.m_focused = this;
    m_links.clear();
    // The same offset is passed again to have it clamped, because the column may now be shorter
    // than it was when scrolled.
    m_panel.ScrollTo(m_panel.m_scroll);
    m_panel.Invalidate();
}

TaskPanel::Item* TaskPanel::Item::FindLink(int id) const
{
    for (const auto& link : m_links)
        if (link->m_id == id)
            return link.get();
    return nullptr;
}

void TaskPanel::Item::SetExpanded(bool expanded)
{
    m_expanded = expanded;
    // A hidden link is missing from GetVisibleItems, so the arrow keys would lose their place if
    // it kept the focus.
    if (!expanded && m_panel.m_focused != nullptr && m_panel.m_focused->m_group == this)
        m_panel.m_focused = this;
    m_panel.ScrollTo(m_panel.m_scroll);
    m_panel.Invalidate();
}

TaskPanel::TaskPanel() = default;

// The window goes while the groups and this class's overrides still exist; during the base
// destructor virtual calls would no longer reach them.
TaskPanel::~TaskPanel() { DestroyWindow(); }

TaskPanel::Item& TaskPanel::AddGroup(int id)
{
    m_groups.push_back(std::unique_ptr<Item>(new Item(*this, id, nullptr)));
    Invalidate();
    return *m_groups.back();
}

void TaskPanel::RemoveAllGroups()
{
    m_focused = nullptr;
    m_groups.clear();
    m_scroll = 0;
    Invalidate();
}

void TaskPanel::SetFocusedItem(Item* item)
{
    m_focused = item;
    // A link in a collapsed group has no rectangle, so its group is expanded before EnsureVisible
    // asks for one.
    if (item != nullptr && item->m_group != nullptr && !item->m_group->m_expanded)
        item->m_group->SetExpanded(true);
    EnsureVisible(item);
    Invalidate();
}

void TaskPanel::NotifyOwner(WParam code, Item* item)
{
    NotifiedWnd(*this).SendMessage(NotifyMessage, code, reinterpret_cast<LParam>(item));
}

std::vector<TaskPanel::Item*> TaskPanel::GetVisibleItems() const
{
    std::vector<Item*> items;
    for (const auto& group : m_groups) {
        items.push_back(group.get());
        if (group->m_expanded)
            for (const auto& link : group->m_links)
                items.push_back(link.get());
    }
    return items;
}

CRect TaskPanel::GetItemRect(const Item* item) const
{
    // Positions are client coordinates with the scroll taken off. Unscrolled, a first group with
    // two links takes 6 to 31, the links 31 to 51 and 51 to 71, and the next group starts at 77.
    // An item that is not shown gets an empty rectangle.
    int top = kMargin - m_scroll;
    const int right = GetClientRect().Width() - kMargin;
    for (const Item* shown : GetVisibleItems()) {
        const int height = shown->IsGroup() ? GroupHeight : LinkHeight;
        // Each group but the first starts a margin below the one before.
        if (shown->IsGroup() && shown != m_groups.front().get())
            top += kMargin;
        if (shown == item)
            return {kMargin, top, right, top + height};
        top += height;
    }
    return {};
}

int TaskPanel::TotalHeight() const
{
    if (m_groups.empty())
        return 0;
    // Adding m_scroll undoes the shift in GetItemRect, so the height does not depend on the
    // offset. One expanded group with two links gives 71 + 6 = 77.
    return GetItemRect(GetVisibleItems().back()).bottom + m_scroll + kMargin;
}

void TaskPanel::ScrollTo(int offset)
{
    // The limit is held at 0 when the content is shorter than the window, as std::clamp needs a
    // lower bound no greater than the upper.
    const int limit = std::max(0, TotalHeight() - GetClientRect().Height());
    offset = std::clamp(offset, 0, limit);
    if (offset != m_scroll) {
        m_scroll = offset;
        Invalidate();
    }
}

void TaskPanel::EnsureVisible(const Item* item)
{
    if (item == nullptr)
        return;
    const CRect rect = GetItemRect(item);
    // The item ends up one margin inside the edge it was beyond: with top -10 at offset 50 the new
    // offset is 34, which puts the top at 6.
    if (rect.top < 0)
        ScrollTo(m_scroll + rect.top - kMargin);
    else if (rect.bottom > GetClientRect().Height())
        ScrollTo(m_scroll + rect.bottom - GetClientRect().Height() + kMargin);
}

void TaskPanel::FocusByUser(Item* item)
{
    // A click on the item that has the focus already therefore sends ItemClick without
    // FocusChanged.
    if (item == nullptr || item == m_focused)
        return;
    SetFocusedItem(item);
    NotifyOwner(FocusChanged, item);
}

void TaskPanel::Click(Item& item)
{
    // The group is toggled before the owner is told, so a handler of ItemClick reads the new state
    // from IsExpanded.
    if (item.IsGroup() && item.m_expandable)
        item.SetExpanded(!item.m_expanded);
    NotifyOwner(ItemClick, &item);
}


// Without this a dialog would take the arrow keys to move between its controls.
unsigned TaskPanel::OnGetDlgCode() { return DLGC_WANTARROWS; }

void TaskPanel::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    const auto items = GetVisibleItems();
    if (items.empty())
        return;
    const auto at = std::find(items.begin(), items.end(), m_focused);
    // With nothing focused the index is -1, and both Up and Down land on the first item. At either
    // end the clamped index gives the focused item again, which FocusByUser ignores.
    const int index = at == items.end() ? -1 : static_cast<int>(at - items.begin());
    const int last = static_cast<int>(items.size()) - 1;
    switch (key) {
    case VK_UP:
        FocusByUser(items[static_cast<std::size_t>(std::max(0, index - 1))]);
        break;
    case VK_DOWN:
        FocusByUser(items[static_cast<std::size_t>(std::min(last, index + 1))]);
        break;
    case VK_HOME:
        FocusByUser(items.front());
        break;
    case VK_END:
        FocusByUser(items.back());
        break;
    case VK_LEFT:
    case VK_RIGHT:
        if (m_focused != nullptr && m_focused->IsGroup() && m_focused->m_expandable)
            m_focused->SetExpanded(key == VK_RIGHT);
        break;
    case VK_RETURN:
    case VK_SPACE:
        if (m_focused != nullptr)
            Click(*m_focused);
        break;
    default:
        break;
    }
}

void TaskPanel::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    SetFocus();
    for (Item* item : GetVisibleItems())
        if (GetItemRect(item).PtInRect(point)) {
            FocusByUser(item);
            Click(*item);
            return;
        }
}

bool TaskPanel::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    // The division comes first, so one notch of 120 moves three link heights, 60 pixels; a
    // positive delta scrolls up.
    ScrollTo(m_scroll - delta / WHEEL_DELTA * LinkHeight * 3);
    return true;
}

void TaskPanel::OnSetFocus(Wnd* other)
{
    Wnd::OnSetFocus(other);
    Invalidate();
}

void TaskPanel::OnKillFocus(Wnd* other)
{
    Wnd::OnKillFocus(other);
    Invalidate();
}

void TaskPanel::OnPaint(Graphics& graphics)
{
    graphics.FillSolidRect(GetClientRect(), kBackground);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    for (const auto& group : m_groups) {
        // The white boxes are drawn before the items, which lie on top. An expanded group's box
        // reaches from its caption to 4 pixels below its last link.
        CRect groupRect = GetItemRect(group.get());
        if (group->m_expanded && !group->m_links.empty())
            groupRect.bottom = GetItemRect(group->m_links.back().get()).bottom + 4;
        graphics.FillSolidRect(groupRect, kGroupFill);
        graphics.DrawRectangle(groupRect, Pen{Pen::Solid, 1, RGB(160, 180, 220)});
    }
    const bool active = GetFocus() == this;
    for (const Item* item : GetVisibleItems()) {
        CRect rect = GetItemRect(item);
        if (item == m_focused) {
            const CRect fill{rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2};
            graphics.FillSolidRect(fill, kFocusFill);
            if (active)
                graphics.DrawRectangle(fill, Pen{Pen::Solid, 1, kFocusBorder});
        }
        graphics.SetFont(item->IsGroup() ? Font{Font{}.faceName, Font{}.height, Font::Bold} : Font{});
        graphics.SetTextColor(item->IsGroup() ? kGroupText : kLinkText);
        rect.left += item->IsGroup() ? 8 : 20;
        rect.right -= item->IsGroup() && item->m_expandable ? 20 : 4;
        graphics.DrawText(item->GetCaption(), rect, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
        if (item->IsGroup() && item->m_expandable) {
            // A chevron: up when expanded, down when collapsed.
            const int x = rect.right + 6;
            const int y = rect.top + rect.Height() / 2;
            // Screen y grows downwards, so d = -1 puts the middle point at y - 2 and the ends at y
            // + 2, a tip pointing up.
            const int d = item->m_expanded ? -1 : 1;
            const CPoint chevron[] = {{x, y - 2 * d}, {x + 4, y + 2 * d}, {x + 8, y - 2 * d}};
            graphics.DrawPolyline(chevron, Pen{Pen::Solid, 2, kGroupText});
        }
    }
}
