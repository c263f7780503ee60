/*
 * Shows a strip of tabs and, below it, the window of the selected tab. Clicks and keys go through
 * one user selection step, which also moves the focus and announces the change; selecting from
 * code switches the page without announcing it. Tab positions are worked out from the captions at
 * each use, so painting and hit testing agree.
 */
#include "platform/kit/TabCtrl.h"

#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>

namespace {

constexpr int kTabPadding = 12;
constexpr int kFirstTabX = 2;
constexpr COLORREF kStrip = RGB(233, 236, 241);
constexpr COLORREF kTab = RGB(214, 219, 228);
constexpr COLORREF kSelectedTab = RGB(255, 255, 255);
constexpr COLORREF kLine = RGB(160, 168, 180);

int TabWidth(const std::wstring& caption)
{
    // Measures on the screen, so tab positions can also be had outside painting. A caption 40
    // pixels wide makes a tab of 40 + 2 * 12 = 64.
    const auto measure = ScreenGraphics::Create();
    return measure->GetTextExtent(caption).cx + 2 * kTabPadding;
}

} // namespace

int TabCtrl::AddPage(const std::wstring& caption, Wnd* page)
{
    m_pages.push_back({caption, page});
    if (page && page->GetSafeHwnd() != WndHandle{})
        page->MoveWindow(GetPageRect(), false);
    // The first page added becomes the selected one, without a change notification; later pages
    // start hidden.
    if (m_selected < 0)
        SetCurSel(0);
    else if (page)
        page->ShowWindow(SW_HIDE);
    Invalidate();
    return GetPageCount() - 1;
}

Wnd* TabCtrl::GetPage(int index) const
{
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)].window : nullptr;
}

const std::wstring& TabCtrl::GetCaption(int index) const
{
    // Lives on after the call, so that an index out of range can still return a valid reference.
    static const std::wstring none;
    return index >= 0 && index < GetPageCount() ? m_pages[static_cast<std::size_t>(index)].caption : none;
}

void TabCtrl::SetCurSel(int index)
{
    if (index < 0 || index >= GetPageCount())
        return;
    // An index out of range keeps the old selection. Selecting the current page again is allowed
    // and places and shows its window anew.
    m_selected = index;
    ActivateView(GetPage(index));
    Invalidate();
}

void TabCtrl::ActivateView(Wnd* page)
{
    for (const Page& each : m_pages) {
        if (!each.window || each.window->GetSafeHwnd() == WndHandle{})
            continue;
        if (each.window == page) {
            // Moved before it is shown, because a page keeps its old size while hidden.
            each.window->MoveWindow(GetPageRect(), true);
            each.window->ShowWindow(SW_SHOW);
        } else {
            each.window->ShowWindow(SW_HIDE);
        }
    }
}

CRect TabCtrl::GetPageRect() const
{
    const CRect client = GetClientRect();
    // In a control lower than the strip, the page gets height 0 rather than a negative one.
    return {client.left, client.top + kTabHeight, client.right, std::max(client.top + kTabHeight, client.bottom)};
}

CRect TabCtrl::GetTabRect(int index) const
{
    if (index < 0 || index >= GetPageCount())
        return {};
    int left = kFirstTabX;
    // Tabs stand one pixel apart: captions 40 and 30 wide give tabs from 2 to 66 and from 67 to
    // 121.
    for (int i = 0; i < index; ++i)
        left += TabWidth(GetCaption(i)) + 1;
    return {left, 2, left + TabWidth(GetCaption(index)), kTabHeight};
}

void TabCtrl::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/)
{
    // Only the page shown is resized; the others get the current size when they are selected.
    if (Wnd* page = GetPage(m_selected))
        page->MoveWindow(GetPageRect(), true);
}

bool TabCtrl::OnEraseBkgnd(Graphics& /*graphics*/)
{
    // Reports the background as done, which avoids flicker from erasing before the strip is
    // painted.
    return true;
}

void TabCtrl::OnPaint(Graphics& dc)
{
    const CRect client = GetClientRect();
    dc.FillSolidRect({client.left, client.top, client.right, client.top + kTabHeight}, kStrip);
    dc.SetBkMode(Graphics::BkMode::Transparent);
    for (int i = 0; i < GetPageCount(); ++i) {
        CRect tab = GetTabRect(i);
        const bool selected = i == m_selected;
        if (selected)
            tab.top -= 2;
        dc.FillSolidRect(tab, selected ? kSelectedTab : kTab);
        dc.DrawRectangle({tab.left, tab.top, tab.right, tab.bottom + (selected ? 1 : 0)}, Pen{Pen::Solid, 1, kLine});
        dc.SetTextColor(RGB(0, 0, 0));
        dc.DrawText(GetCaption(i), tab, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }
    dc.DrawLine({client.left, kTabHeight - 1}, {client.right, kTabHeight - 1}, Pen{Pen::Solid, 1, kLine});
}

void TabCtrl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    for (int i = 0; i < GetPageCount(); ++i) {
        if (GetTabRect(i).PtInRect(point)) {
            SelectByUser(i);
            return;
        }
    }
}

void TabCtrl::SelectByUser(int index)
{
    // Choosing the current tab again does nothing, so no change is announced. This check also
    // stops the arrow keys at the first and last tab.
    if (index < 0 || index >= GetPageCount() || index == m_selected)
        return;
    bool focusInside = false;
    // Found out before the switch, which hides the page the focus may be in. The walk goes up the
    // parents, so a focus deep inside a page counts too.
    for (const Wnd* focus = InputState::GetFocus(); focus && !focusInside; focus = focus->GetParent())
        focusInside = focus == this;
    SetCurSel(index);
    // The focus follows to the page shown rather than stay on a hidden one.
    if (focusInside)
        if (Wnd* page = GetPage(m_selected))
            page->SetFocus();
    // Comes last, so a handler already sees the new selection, page and focus.
    OnSelChange();
}

// Takes Ctrl+Tab and Ctrl+Page Up or Down. With fewer than two pages the keys are passed on.
bool TabCtrl::PreTranslateMessage(Msg& message)
{
    const bool ctrl = InputState::IsKeyDown(VK_CONTROL);
    if (message.message == WM_KEYDOWN && ctrl && GetPageCount() > 1) {
        const bool shift = InputState::IsKeyDown(VK_SHIFT);
        int step = 0;
        if (message.wParam == VK_TAB)
            step = shift ? -1 : 1;
        else if (message.wParam == VK_NEXT)
            step = 1;
        else if (message.wParam == VK_PRIOR)
            step = -1;
        if (step != 0) {
            const int count = GetPageCount();
            // Wraps round at both ends. The remainder of a negative number is negative in C++,
            // hence the added count: with three tabs, going back from 0 gives (-1 + 3) % 3 = 2.
            SelectByUser(((std::max(m_selected, 0) + step) % count + count) % count);
            return true;
        }
    }
    return Wnd::PreTranslateMessage(message);
}

void TabCtrl::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    switch (key) {
    case VK_LEFT: SelectByUser(m_selected - 1); return;
    case VK_RIGHT: SelectByUser(m_selected + 1); return;
    case VK_HOME: SelectByUser(0); return;
    case VK_END: SelectByUser(GetPageCount() - 1); return;
    default: Wnd::OnKeyDown(key, repeatCount, flags);
    }
}

void TabCtrl::OnSetFocus(Wnd* /*other*/)
{
    // Hands the focus on to the page shown; without one the control keeps it.
    if (Wnd* page = GetPage(m_selected))
        page->SetFocus();
}
