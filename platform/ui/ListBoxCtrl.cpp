/*
 * Shows a scrollable list of text items with at most one selected. Changes to the items go through
 * ItemsChanged, which brings the scroll bar and the first shown row back in line with the count.
 * Mouse, keys and typed characters lead to SelectByUser, which tells the parent, whereas SetCurSel
 * changes the selection silently. Scrolling goes through SetTopIndex, which keeps the top row
 * within range, and painting starts from that row.
 */
#include "platform/ui/ListBoxCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/TextHelper.h"

#include <algorithm>

namespace {

bool SameText(const std::wstring& a, const std::wstring& b)
{
    return TextHelper::ToLower(a) == TextHelper::ToLower(b);
}

} // namespace

int ListBoxCtrl::OnCreate()
{
    const CRect client = GetClientRect();
    m_scrollBar.Create(L"", WS_CHILD | SBS_VERT, {client.right - ScrollBarCtrl::kArrowSize, 0, client.right, client.bottom},
                       this, 0);
    // Items may have been added before the window existed; this sets up the new scroll bar for
    // them.
    ItemsChanged();
    return 0;
}

int ListBoxCtrl::GetItemHeight() const
{
    return MeasuringGraphics()->GetTextExtent(L"Ag").cy + 4;
}

// The rows' rectangle: the client area without its one-pixel border and, while the scroll bar
// shows, without its strip. Painting and hit testing share it, so a click lands on the row drawn
// there.
CRect ListBoxCtrl::ItemsArea() const
{
    CRect area = GetClientRect();
    area = {area.left + 1, area.top + 1, area.right - 1, area.bottom - 1};
    if (m_scrollBar.GetStyle() & WS_VISIBLE)
        area.right -= ScrollBarCtrl::kArrowSize;
    return area;
}

// Counts whole rows only: a client height of 100 with rows of 20 gives 98 / 20 = 4. The minimum of
// 1 keeps paging and scrolling moving in a very low window.
int ListBoxCtrl::GetVisibleCount() const
{
    return std::max(1, (GetClientRect().Height() - 2) / GetItemHeight());
}

int ListBoxCtrl::AddString(const std::wstring& text)
{
    int index = GetCount();
    if (GetStyle() & LBS_SORT) {
        // The new text goes before the first greater one, ignoring case, so equal texts stay in
        // the order they were added. Adding "b" to "a", "B", "c" gives index 2. This counts on the
        // items being sorted already, which InsertString does not check.
        const auto at = std::find_if(m_items.begin(), m_items.end(), [&](const Item& item) {
            return TextHelper::ToLower(item.text) > TextHelper::ToLower(text);
        });
        index = static_cast<int>(at - m_items.begin());
    }
    return InsertString(index, text);
}

int ListBoxCtrl::InsertString(int index, const std::wstring& text)
{
    // A negative index appends; an index equal to the count does too.
    if (index < 0)
        index = GetCount();
    if (index > GetCount())
        return LB_ERR;
    m_items.insert(m_items.begin() + index, Item{text, 0});
    // The selection stays on the same item, not the same index: with item 3 selected, inserting at
    // 3 makes it 4. No selection (-1) is left alone.
    if (m_selection >= index)
        ++m_selection;
    ItemsChanged();
    return index;
}

int ListBoxCtrl::DeleteString(int index)
{
    if (index < 0 || index >= GetCount())
        return LB_ERR;
    m_items.erase(m_items.begin() + index);
    // Removing the selected item leaves nothing selected, and the parent is not notified.
    if (m_selection == index)
        m_selection = -1;
    else if (m_selection > index)
        --m_selection;
    ItemsChanged();
    return GetCount();
}

void ListBoxCtrl::ResetContent()
{
    m_items.clear();
    m_selection = -1;
    m_top = 0;
    ItemsChanged();
}

std::wstring ListBoxCtrl::GetText(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<std::size_t>(index)].text : std::wstring{};
}

// The search begins after `after` and wraps round, trying that item itself last: with 5 items and
// `after` 2 the order is 3, 4, 0, 1, 2. A negative `after` starts at item 0. An empty list never
// enters the loop, so there is no division by zero.
int ListBoxCtrl::FindStringExact(int after, const std::wstring& text) const
{
    const int count = GetCount();
    for (int step = 1; step <= count; ++step) {
        const int index = ((after < 0 ? -1 : after) + step) % count;
        if (SameText(m_items[static_cast<std::size_t>(index)].text, text))
            return index;
    }
    return LB_ERR;
}

int ListBoxCtrl::FindString(int after, const std::wstring& prefix) const
{
    const int count = GetCount();
    const std::wstring wanted = TextHelper::ToLower(prefix);
    for (int step = 1; step <= count; ++step) {
        const int index = ((after < 0 ? -1 : after) + step) % count;
        if (TextHelper::ToLower(m_items[static_cast<std::size_t>(index)].text).starts_with(wanted))
            return index;
    }
    return LB_ERR;
}

void ListBoxCtrl::SetItemData(int index, std::uintptr_t data)
{
    if (index >= 0 && index < GetCount())
        m_items[static_cast<std::size_t>(index)].data = data;
}

std::uintptr_t ListBoxCtrl::GetItemData(int index) const
{
    return index >= 0 && index < GetCount() ? m_items[static_cast<std::size_t>(index)].data : 0;
}

// -1 clears the selection, which EnsureVisible then ignores.
int ListBoxCtrl::SetCurSel(int index)
{
    if (index >= GetCount() || index < -1)
        return LB_ERR;
    m_selection = index;
    EnsureVisible(index);
    Invalidate();
    return index;
}

void ListBoxCtrl::SelectByUser(int index)
{
    // Clamping lets key and drag handlers pass indexes beyond the ends: Down on the last item
    // stays there. An unchanged selection is scrolled into view but not reported again.
    index = std::clamp(index, 0, GetCount() - 1);
    if (index < 0 || index == m_selection) {
        EnsureVisible(index);
        return;
    }
    SetCurSel(index);
    if (GetStyle() & LBS_NOTIFY)
        NotifyParent(LBN_SELCHANGE);
}

void ListBoxCtrl::SetTopIndex(int index)
{
    // The last page stays full: 10 items with 4 visible allow a top of at most 6. A list that fits
    // always has top 0.
    const int top = std::clamp(index, 0, std::max(0, GetCount() - GetVisibleCount()));
    if (top == m_top)
        return;
    m_top = top;
    m_scrollBar.SetScrollPos(m_top);
    Invalidate();
}

// Scrolls by the least needed. With 4 rows visible from top 0, item 7 gives top 4, making it the
// last full row.
void ListBoxCtrl::EnsureVisible(int index)
{
    if (index < 0)
        return;
    if (index < m_top)
        SetTopIndex(index);
    else if (index >= m_top + GetVisibleCount())
        SetTopIndex(index - GetVisibleCount() + 1);
}

void ListBoxCtrl::ItemsChanged()
{
    if (GetSafeHwnd() == WndHandle{})
        return;
    const bool overflow = GetCount() > GetVisibleCount();
    // Range and page together give the same limit as SetTopIndex in the usual scroll bar
    // arithmetic: 10 items and a page of 4 end at 9 - 4 + 1 = 6.
    m_scrollBar.SetScrollRange(0, std::max(0, GetCount() - 1));
    m_scrollBar.SetPageSize(GetVisibleCount());
    m_scrollBar.ShowWindow(overflow ? SW_SHOW : SW_HIDE);
    // Clamps the old top again, since fewer items or a taller window may have put it past the new
    // limit.
    SetTopIndex(m_top);
    Invalidate();
}

void ListBoxCtrl::OnSize(unsigned /*type*/, int cx, int cy)
{
    // A size message can come before OnCreate has made the scroll bar.
    if (m_scrollBar.GetSafeHwnd() != WndHandle{})
        m_scrollBar.MoveWindow(cx - ScrollBarCtrl::kArrowSize, 0, ScrollBarCtrl::kArrowSize, cy);
    ItemsChanged();
}

unsigned ListBoxCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

int ListBoxCtrl::ItemFromPoint(CPoint point) const
{
    const CRect area = ItemsArea();
    if (!area.PtInRect(point))
        return LB_ERR;
    // With top item 5, rows of 20 and the area starting at 1, y = 45 gives 5 + 44 / 20 = 7. Space
    // below the last item hits nothing.
    const int index = m_top + (point.y - area.top) / GetItemHeight();
    return index < GetCount() ? index : LB_ERR;
}

void ListBoxCtrl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    if (!HasFocus())
        SetFocus();
    const int index = ItemFromPoint(point);
    if (index != LB_ERR)
        SelectByUser(index);
    // A drag starts even when the press missed the items; the capture keeps moves and the release
    // coming from outside the window.
    m_dragging = true;
    SetCapture();
}

void ListBoxCtrl::OnLButtonDblClk(unsigned flags, CPoint point)
{
    // The second press selects like a single one, so the parent hears of a selection change before
    // the double click.
    OnLButtonDown(flags, point);
    if (ItemFromPoint(point) != LB_ERR && (GetStyle() & LBS_NOTIFY))
        NotifyParent(LBN_DBLCLK);
}

void ListBoxCtrl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    if (!m_dragging)
        return;
    const CRect area = ItemsArea();
    const int height = GetItemHeight();
    // Above the area the row is set to -1 outright, because integer division rounds toward zero
    // and would give 0 just above the edge. Each such move selects one item above the top and so
    // scrolls up.
    const int row = point.y < area.top ? -1 : (point.y - area.top) / height;
    SelectByUser(m_top + row);
}

void ListBoxCtrl::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    ReleaseCapture();
}

bool ListBoxCtrl::OnMouseWheel(unsigned /*flags*/, short delta, CPoint /*point*/)
{
    // A full wheel notch moves three rows; a positive delta scrolls toward the start.
    SetTopIndex(m_top - 3 * delta / WHEEL_DELTA);
    return true;
}

void ListBoxCtrl::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    // A page step is one row short of the visible count, so one row of the old page stays in
    // sight.
    const int page = std::max(1, GetVisibleCount() - 1);
    const int current = m_selection;
    switch (key) {
    case VK_DOWN: SelectByUser(current + 1); break;
    // With nothing selected, Up picks the first item, as Down does through -1 + 1.
    case VK_UP: SelectByUser(current < 0 ? 0 : current - 1); break;
    case VK_NEXT: SelectByUser(current + page); break;
    case VK_PRIOR: SelectByUser(current - page); break;
    case VK_HOME: SelectByUser(0); break;
    case VK_END: SelectByUser(GetCount() - 1); break;
    default: break;
    }
}

void ListBoxCtrl::OnChar(unsigned character, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    // Control characters such as Enter and Escape start no search. Typing the same letter again
    // moves on to the next item beginning with it, as the search starts after the selection.
    if (character < 0x20)
        return;
    const int found = FindString(m_selection, std::wstring(1, static_cast<wchar_t>(character)));
    if (found != LB_ERR)
        SelectByUser(found);
}

LResult ListBoxCtrl::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == WM_VSCROLL) {
        OnVScroll(LoWord(wParam), static_cast<int>(HiWord(wParam)));
        return 0;
    }
    return DialogControl::WindowProc(message, wParam, lParam);
}

void ListBoxCtrl::OnVScroll(unsigned code, int position)
{
    const int page = GetVisibleCount();
    switch (code) {
    case SB_LINEUP: SetTopIndex(m_top - 1); break;
    case SB_LINEDOWN: SetTopIndex(m_top + 1); break;
    case SB_PAGEUP: SetTopIndex(m_top - page); break;
    case SB_PAGEDOWN: SetTopIndex(m_top + page); break;
    case SB_THUMBTRACK:
    // The thumb's position is directly the index of the top item.
    case SB_THUMBPOSITION: SetTopIndex(position); break;
    default: break;
    }
}

void ListBoxCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    graphics.FillSolidRect(client, Look::Window);
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, HasFocus() ? Look::Accent : Look::Border});
    const CRect area = ItemsArea();
    graphics.Save();
    // The row loop also draws a partly visible last row; the clip keeps it off the border.
    graphics.IntersectClipRect(area);
    PrepareText(graphics, IsWindowEnabled());
    const int height = GetItemHeight();
    for (int index = m_top; index < GetCount(); ++index) {
        const int top = area.top + (index - m_top) * height;
        if (top >= area.bottom)
            break;
        const CRect row{area.left, top, area.right, top + height};
        const bool selected = index == m_selection;
        // A popup list shows the full highlight without the focus; other lists turn grey when they
        // lose it.
        if (selected)
            graphics.FillSolidRect(row, HasFocus() || GetStyle() & WS_POPUP ? Look::Highlight : RGB(217, 217, 217));
        // The painter runs over the finished background; returning false leaves the text to the
        // default drawing.
        if (m_itemPainter && m_itemPainter(graphics, index, row, selected))
            continue;
        graphics.SetTextColor(selected && (HasFocus() || GetStyle() & WS_POPUP) ? Look::HighlightText : Look::Text);
        CRect text{row.left + 3, row.top, row.right - 2, row.bottom};
        graphics.DrawText(m_items[static_cast<std::size_t>(index)].text, text,
                          DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    }
    graphics.Restore();
}
