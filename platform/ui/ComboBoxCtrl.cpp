/*
 * Builds a combo box from its own window, a popup list and, unless it is a drop-down list, a child
 * edit. The list's selection is the combo's selection, also while the list is open and the mouse
 * or keys move it, so the value from before the drop is kept aside and put back on closing. Mouse,
 * wheel and key handlers all end in ShowDropDown, CloseUp or ChooseByUser; the last is where a
 * choice by the user is reported to the parent. While the list is open the combo holds the mouse
 * capture, and losing it closes the list.
 */
#include "platform/ui/ComboBoxCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/IUIBackend.h"
#include "platform/ui/InputState.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <array>

int ComboBoxCtrl::OnCreate()
{
    // Templates give the height with the list dropped; the combo itself is
    // one line high, and its list as high as its items need.
    const int height = MeasuringGraphics()->GetTextExtent(L"Ag").cy + 8;
    const CRect rect = GetWindowRect();
    CRect placed{0, 0, rect.Width(), height};
    if (Wnd* parent = GetParent()) {
        // The window rectangle is in screen coordinates, but a child is placed in its parent's.
        CRect inParent = rect;
        parent->ScreenToClient(inParent);
        placed = {inParent.left, inParent.top, inParent.right, inParent.top + height};
    }
    MoveWindow(placed, false);
    const unsigned sort = (GetStyle() & CBS_SORT) ? LBS_SORT : 0;
    // The list lives in a popup of the combo's window, shown while dropped.
    if (!m_list.Create(L"", WS_POPUP | sort, {}, GetTopLevelParent()))
        return -1;
    m_list.SetFont(GetFont());
    m_list.SetItemPainter(
        [this](Graphics& graphics, int index, const CRect& row, bool selected) { return DrawItem(graphics, index, row, selected); });
    if (!IsDropDownList()) {
        // Read after the move above, so the edit gets the one-line height and not the template's.
        const CRect client = GetClientRect();
        if (!m_edit.Create(L"", WS_CHILD | WS_VISIBLE | ES_AUTOHSCROLL,
                           {0, 0, client.right - kButtonWidth, client.bottom}, this, 1001))
            return -1;
        m_edit.SetFont(GetFont());
    }
    return 0;
}

void ComboBoxCtrl::OnDestroy()
{
    // The items die with the window, as a Windows combo box's do: a combo
    // made again on the same object starts empty.
    m_list.DestroyWindow();
    // Called on the list itself, as this class's ResetContent would also set the text of the
    // window being destroyed.
    m_list.ResetContent();
}

bool ComboBoxCtrl::IsDropDownList() const
{
    // The style's type is a value within the masked bits, not a flag of its own, so it is compared
    // whole.
    return (GetStyle() & CBS_TYPEMASK) == CBS_DROPDOWNLIST;
}

int ComboBoxCtrl::DeleteString(int index)
{
    // Asked before the deletion, after which the index may name another item or none. An edit
    // keeps its text even when its item goes.
    const bool wasSelected = index == GetCurSel();
    const int left = m_list.DeleteString(index);
    if (wasSelected && IsDropDownList())
        SetWindowText(L"");
    Invalidate();
    return left;
}

void ComboBoxCtrl::ResetContent()
{
    m_list.ResetContent();
    SetText(L"");
}

int ComboBoxCtrl::SetCurSel(int index)
{
    const int result = m_list.SetCurSel(index);
    // -1 goes on whatever the list answers, so that clearing the selection also updates the text.
    if (result == CB_ERR && index != -1)
        return CB_ERR;
    SetText(GetLBText(index));
    return result;
}

int ComboBoxCtrl::SelectString(int after, const std::wstring& prefix)
{
    const int index = m_list.FindString(after, prefix);
    return index == LB_ERR ? CB_ERR : SetCurSel(index);
}

void ComboBoxCtrl::SetText(const std::wstring& text)
{
    SetWindowText(text);
    // There is no edit window in a drop-down list. An edit that already shows the text is left
    // alone, which keeps its caret and selection.
    if (m_edit.GetSafeHwnd() != WndHandle{} && m_edit.GetWindowText() != text) {
        m_edit.SetWindowText(text);
        m_edit.SetSel(0, -1);
    }
    Invalidate();
}

void ComboBoxCtrl::ShowDropDown(bool show)
{
    if (show == m_dropped)
        return;
    if (!show) {
        CloseUp(false);
        return;
    }
    // Sent before the list is measured, so a parent that fills the list in its handler gets a
    // rectangle for the new items.
    NotifyParent(CBN_DROPDOWN);
    m_list.MoveWindow(DroppedListRect());
    m_list.SetTopIndex(GetCurSel());
    m_list.ShowWindow(SW_SHOWNA);
    m_list.BringWindowToTop();
    m_dropped = true;
    // Moving through the open list changes what GetCurSel returns; CloseUp needs this value to
    // undo that.
    m_selectionBeforeDrop = GetCurSel();
    SetCapture();
    Invalidate();
}

CRect ComboBoxCtrl::DroppedListRect() const
{
    const CRect box = GetWindowRect();
    const int itemHeight = std::max(1, m_list.GetItemHeight());
    constexpr int kBorders = 2;
    // With rows 16 high, 3 items want 50 and 40 items want 482, the height of 30 rows. An empty
    // list still gets one row.
    const int wanted = std::clamp(GetCount(), 1, kMaxVisibleItems) * itemHeight + kBorders;
    const UILoop* loop = UILoop::Current();
    const CSize screen = loop && loop->GetBackend() ? loop->GetBackend()->GetScreenSize() : CSize{};
    if (screen.cy <= 0)
        return {box.left, box.bottom, box.right, box.bottom + wanted};
    // Below the box when it fits, else on the side with more room, cut to
    // whole rows there; kept within the screen's width.
    const int roomBelow = screen.cy - box.bottom;
    const int roomAbove = box.top;
    // Example: on a screen 200 high, a box from 100 to 121 has 79 below and 100 above. Ten rows of
    // 16 want 162, so the list goes above; (100 - 2) / 16 gives 6 rows, a height of 98 and a top
    // of 2.
    const bool above = wanted > roomBelow && roomAbove > roomBelow;
    const int room = above ? roomAbove : roomBelow;
    const int rows = std::max(1, std::min(wanted, room) - kBorders) / itemHeight;
    const int height = std::max(1, rows) * itemHeight + kBorders;
    // The inner max keeps the clamp's upper bound from falling below 0 when the box is wider than
    // the screen.
    const int left = std::clamp(box.left, 0, std::max(0, static_cast<int>(screen.cx) - box.Width()));
    const int top = above ? box.top - height : box.bottom;
    return {left, top, left + box.Width(), top + height};
}

void ComboBoxCtrl::CloseUp(bool choose)
{
    if (!m_dropped)
        return;
    // Cleared before the capture is released: OnCaptureChanged calls CloseUp again, and that
    // nested call must return at once instead of closing the list as cancelled.
    m_dropped = false;
    m_list.ShowWindow(SW_HIDE);
    if (GetCapture() == this)
        ReleaseCapture();
    const int picked = m_list.GetCurSel();
    // Put back before choosing, so ChooseByUser compares the pick with the item from before the
    // drop. If 2 was selected and the cursor stands on 5, it sees 2 against 5 and reports a
    // change; without a choice, 2 simply stays.
    m_list.SetCurSel(m_selectionBeforeDrop);
    if (choose && picked >= 0)
        ChooseByUser(picked);
    Invalidate();
    NotifyParent(CBN_CLOSEUP);
}

void ComboBoxCtrl::ChooseByUser(int index)
{
    index = std::clamp(index, 0, GetCount() - 1);
    if (index < 0)
        return;
    // The text counts too: after typing in the edit, picking the item that is still selected
    // replaces the typed text and is a change. The parent is told after the update, so its handler
    // reads the new state.
    const bool changed = index != GetCurSel() || GetWindowText() != GetLBText(index);
    SetCurSel(index);
    if (changed)
        NotifyParent(CBN_SELCHANGE);
}

bool ComboBoxCtrl::ToList(CPoint comboPoint, CPoint& listPoint) const
{
    // The point is a copy, converted through screen coordinates because combo and list are
    // separate windows. listPoint is left untouched when the result is false.
    ClientToScreen(comboPoint);
    if (!m_list.GetWindowRect().PtInRect(comboPoint))
        return false;
    listPoint = comboPoint;
    m_list.ScreenToClient(listPoint);
    return true;
}

unsigned ComboBoxCtrl::OnGetDlgCode()
{
    // While the list is open Enter and Esc are the list's.
    return DLGC_WANTARROWS | DLGC_WANTCHARS | (IsDropDownList() ? 0 : DLGC_HASSETSEL) |
           (m_dropped ? DLGC_WANTALLKEYS : 0);
}

void ComboBoxCtrl::OnSize(unsigned /*type*/, int cx, int cy)
{
    if (m_edit.GetSafeHwnd() != WndHandle{})
        m_edit.MoveWindow(0, 0, cx - kButtonWidth, cy);
}

void ComboBoxCtrl::OnSetFocus(Wnd* other)
{
    DialogControl::OnSetFocus(other);
    // The focus moves on to the edit, which is why other methods test for the edit's focus besides
    // HasFocus.
    if (!IsDropDownList()) {
        m_edit.SetFocus();
        m_edit.SetSel(0, -1);
    }
    NotifyParent(CBN_SETFOCUS);
}

void ComboBoxCtrl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    // With the capture held, presses over the list or anywhere else arrive here. A press on an
    // item only moves the list's cursor; the release chooses it.
    if (m_dropped) {
        CPoint listPoint;
        if (ToList(point, listPoint)) {
            const int index = m_list.ItemFromPoint(listPoint);
            if (index != LB_ERR)
                m_list.SetCurSel(index);
            return;
        }
        // Elsewhere, the combo itself included: closed unchanged.
        CloseUp(false);
        return;
    }
    if (!HasFocus() && GetFocus() != &m_edit)
        SetFocus();
    // In the kind with an edit, only the arrow button opens the list.
    if (IsDropDownList() || point.x >= GetClientRect().right - kButtonWidth)
        ShowDropDown(true);
}

void ComboBoxCtrl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    CPoint listPoint;
    if (m_dropped && ToList(point, listPoint)) {
        const int index = m_list.ItemFromPoint(listPoint);
        if (index != LB_ERR)
            m_list.SetCurSel(index);
    }
}

void ComboBoxCtrl::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    CPoint listPoint;
    // A release outside the items leaves the list open, as after the click that opened it.
    // Dragging from the box to an item and releasing there chooses in one movement.
    if (m_dropped && ToList(point, listPoint) && m_list.ItemFromPoint(listPoint) != LB_ERR)
        CloseUp(true);
}

bool ComboBoxCtrl::OnMouseWheel(unsigned flags, short delta, CPoint point)
{
    // The cast keeps a negative delta to 16 bits, so its sign does not spill beyond its half of
    // the parameter.
    if (m_dropped)
        return m_list.SendMessage(WM_MOUSEWHEEL, MakeWParam(flags, static_cast<unsigned short>(delta)),
                                  MakeLParam(point.x, point.y)) != 0;
    // A closed combo moves one item per wheel message, whatever the size of the delta, and reports
    // it like an arrow key.
    HandleKey(delta > 0 ? VK_UP : VK_DOWN, false);
    return true;
}

void ComboBoxCtrl::OnCaptureChanged(Wnd* /*newCapture*/)
{
    CloseUp(false);
}

bool ComboBoxCtrl::HandleKey(unsigned key, bool alt)
{
    if (key == VK_F4 || (alt && (key == VK_DOWN || key == VK_UP))) {
        if (m_dropped)
            CloseUp(true);
        else
            ShowDropDown(true);
        return true;
    }
    // Up and Down here move only the list's cursor; the parent hears of no selection change until
    // the list closes with a choice.
    if (m_dropped) {
        switch (key) {
        case VK_RETURN: CloseUp(true); return true;
        case VK_ESCAPE: CloseUp(false); return true;
        case VK_UP: m_list.SetCurSel(std::max(0, m_list.GetCurSel() - 1)); return true;
        case VK_DOWN: m_list.SetCurSel(std::min(GetCount() - 1, m_list.GetCurSel() + 1)); return true;
        default: return false;
        }
    }
    switch (key) {
    // With nothing selected, both arrows lead to the first item: Up by the explicit 0, Down
    // because -1 + 1 is 0. At either end ChooseByUser clamps the index.
    case VK_UP: ChooseByUser(GetCurSel() < 0 ? 0 : GetCurSel() - 1); return true;
    case VK_DOWN: ChooseByUser(GetCurSel() + 1); return true;
    case VK_HOME:
    case VK_END:
        // With an edit, Home and End are left to its caret.
        if (!IsDropDownList())
            return false;
        ChooseByUser(key == VK_HOME ? 0 : GetCount() - 1);
        return true;
    default: return false;
    }
}

void ComboBoxCtrl::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    HandleKey(key, InputState::IsKeyDown(VK_MENU));
}

// Keys meant for the combo while its edit has the focus, and Alt+Down or
// Alt+Up, which come as system keys that OnKeyDown never hears.
bool ComboBoxCtrl::PreTranslateMessage(Msg& message)
{
    const bool key = message.message == WM_KEYDOWN || message.message == WM_SYSKEYDOWN;
    const auto virtualKey = static_cast<unsigned>(message.wParam);
    if (message.message == WM_SYSKEYDOWN && (virtualKey == VK_DOWN || virtualKey == VK_UP))
        return HandleKey(virtualKey, true);
    // Other keys sent to the combo itself go on to OnKeyDown; what remains is bound for another
    // window, such as the edit.
    if (!key || message.hwnd == GetSafeHwnd())
        return false;
    // Enter and Esc are taken only while the list is open; closed, they pass on unused.
    const bool comboKey = virtualKey == VK_UP || virtualKey == VK_DOWN || virtualKey == VK_F4 ||
                          (m_dropped && (virtualKey == VK_RETURN || virtualKey == VK_ESCAPE));
    return comboKey && HandleKey(virtualKey, message.message == WM_SYSKEYDOWN || InputState::IsKeyDown(VK_MENU));
}

void ComboBoxCtrl::OnChar(unsigned character, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    if (!IsDropDownList() || character < 0x20)
        return;
    // Searching from the current item lets a repeated letter step on to the next match.
    const int found = m_list.FindString(m_dropped ? m_list.GetCurSel() : GetCurSel(),
                                        std::wstring(1, static_cast<wchar_t>(character)));
    if (found == LB_ERR)
        return;
    if (m_dropped)
        m_list.SetCurSel(found);
    else
        ChooseByUser(found);
}

bool ComboBoxCtrl::OnCommand(WParam wParam, LParam lParam)
{
    if (lParam == static_cast<LParam>(m_edit.GetSafeHwnd()) && HiWord(wParam) == EN_CHANGE) {
        // Only the window text follows the typing. The list's selection stays, so it may name an
        // item whose text is no longer shown.
        SetWindowText(m_edit.GetWindowText());
        NotifyParent(CBN_EDITCHANGE);
        return true;
    }
    return DialogControl::OnCommand(wParam, lParam);
}

void ComboBoxCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    const bool enabled = IsWindowEnabled();
    const bool focused = HasFocus() || GetFocus() == &m_edit;
    graphics.FillSolidRect(client, enabled ? Look::Window : Look::Face);
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, focused || m_dropped ? Look::Accent : Look::Border});
    const CRect button{client.right - kButtonWidth, 1, client.right - 1, client.bottom - 1};
    graphics.FillSolidRect(button, m_dropped ? Look::PressedFill : Look::Face);
    const int x = button.left + button.Width() / 2;
    const int y = button.top + button.Height() / 2;
    const std::array<CPoint, 3> arrow{CPoint{x - 4, y - 2}, CPoint{x + 4, y - 2}, CPoint{x, y + 2}};
    graphics.FillPolygon(arrow, enabled ? RGB(64, 64, 64) : Look::GrayText);
    if (!IsDropDownList())
        return;
    PrepareText(graphics, enabled);
    const CRect textArea{2, 2, button.left - 1, client.bottom - 2};
    // While the list is open, the highlight belongs to the row under its cursor, not to the box.
    const bool highlighted = focused && !m_dropped;
    if (highlighted) {
        graphics.FillSolidRect(textArea, Look::Highlight);
        graphics.SetTextColor(Look::HighlightText);
    }
    if (DrawItem(graphics, GetCurSel(), textArea, highlighted))
        return;
    CRect text{textArea.left + 2, textArea.top, textArea.right, textArea.bottom};
    // The window text changes on a choice, not as the list's cursor moves, so the box keeps
    // showing the chosen item meanwhile.
    graphics.DrawText(GetWindowText(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
}
