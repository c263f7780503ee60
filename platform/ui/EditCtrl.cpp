/*
 * Edits one line held in the window text; the object itself keeps positions in it and a scroll in
 * pixels. The selection runs between m_anchor, the end that stays, and m_caret, the end that
 * moves, in either order. Typing, deleting and the clipboard go through ReplaceSel or
 * EraseSelectionOr, which finish in Edited. Painting and mouse hits share XOfPosition, so a click
 * lands where the text is drawn. The text can also be set from outside, so GetSel and MoveCaret
 * clamp to its present length.
 */
#include "platform/ui/EditCtrl.h"

#include "platform/ui/Clipboard.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/InputState.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/util/TextHelper.h"

#include <algorithm>

namespace {

constexpr int kMargin = 3;

} // namespace

void EditCtrl::SetSel(int start, int end)
{
    const int length = static_cast<int>(GetWindowText().size());
    if (start < 0) {
        // As the window system does: -1 removes the selection.
        start = end = m_caret;
    }
    // A negative end means the end of the text, so SetSel(0, -1) selects everything. `start` may
    // be the larger: SetSel(5, 2) leaves the caret at 2, before the anchor.
    if (end < 0 || end > length)
        end = length;
    m_anchor = std::clamp(start, 0, length);
    m_caret = std::clamp(end, 0, length);
    ScrollToCaret();
    Invalidate();
}

void EditCtrl::GetSel(int& start, int& end) const
{
    // The text may have been set since the caret was.
    const int length = static_cast<int>(GetWindowText().size());
    start = std::min(std::min(m_anchor, m_caret), length);
    end = std::min(std::max(m_anchor, m_caret), length);
}

void EditCtrl::SetReadOnly(bool readOnly)
{
    ModifyStyle(readOnly ? 0 : ES_READONLY, readOnly ? ES_READONLY : 0);
    Invalidate();
}

bool EditCtrl::IsReadOnly() const
{
    return (GetStyle() & ES_READONLY) != 0;
}

void EditCtrl::SetPasswordChar(wchar_t character)
{
    m_passwordChar = character;
    ModifyStyle(character ? 0 : ES_PASSWORD, character ? ES_PASSWORD : 0);
    Invalidate();
}

std::wstring EditCtrl::GetDisplayText() const
{
    // One mask character for each character of the text, so positions mean the same in both
    // strings.
    if ((GetStyle() & ES_PASSWORD) && m_passwordChar)
        return std::wstring(GetWindowText().size(), m_passwordChar);
    return GetWindowText();
}

int EditCtrl::TextWidth(int count) const
{
    if (count <= 0)
        return 0;
    return MeasuringGraphics()->GetTextExtent(GetDisplayText().substr(0, static_cast<std::size_t>(count))).cx;
}

int EditCtrl::TextLeft() const
{
    // Alignment counts only while the text fits; a longer one starts at the margin and m_scroll
    // moves it. With a client width of 100 and a text of 54, 100 - 6 - 54 leaves 40 free: the text
    // starts at 43 for ES_RIGHT, at 23 for ES_CENTER.
    const int free = GetClientRect().Width() - 2 * kMargin - TextWidth(static_cast<int>(GetWindowText().size()));
    const unsigned align = GetStyle() & (ES_CENTER | ES_RIGHT);
    if (free <= 0 || align == ES_LEFT)
        return kMargin;
    return kMargin + (align == ES_RIGHT ? free : free / 2);
}

int EditCtrl::XOfPosition(int position) const
{
    return TextLeft() + TextWidth(position) - m_scroll;
}

int EditCtrl::CharFromPos(int x) const
{
    const int length = static_cast<int>(GetWindowText().size());
    int best = 0;
    int bestDistance = std::abs(XOfPosition(0) - x);
    // Tries the gaps between characters, both ends included, so a click on the right half of a
    // character lands after it. On a tie the earlier position stays.
    for (int position = 1; position <= length; ++position) {
        const int distance = std::abs(XOfPosition(position) - x);
        if (distance < bestDistance) {
            best = position;
            bestDistance = distance;
        }
    }
    return best;
}

void EditCtrl::ScrollToCaret()
{
    const int visible = GetClientRect().Width() - 2 * kMargin;
    const int caretX = TextWidth(m_caret);
    // Scrolls just far enough to reach the nearer edge: with 100 pixels visible, a caret at 130
    // turns scroll 0 into 30, and moving back to 20 turns it into 20.
    if (caretX - m_scroll > visible)
        m_scroll = caretX - visible;
    else if (caretX < m_scroll)
        m_scroll = caretX;
    m_scroll = std::max(0, m_scroll);
}

void EditCtrl::MoveCaret(int position, bool extend)
{
    const int length = static_cast<int>(GetWindowText().size());
    m_caret = std::clamp(position, 0, length);
    if (!extend)
        m_anchor = m_caret;
    ScrollToCaret();
    Invalidate();
}

std::wstring EditCtrl::Filter(const std::wstring& text) const
{
    const unsigned style = GetStyle();
    std::wstring result;
    for (const wchar_t character : text) {
        // Drops control characters, so line breaks and tabs in a pasted text vanish and the edit
        // stays on one line.
        if (character < 0x20)
            continue;
        if ((style & ES_NUMBER) && (character < L'0' || character > L'9'))
            continue;
        result += character;
    }
    if (style & ES_UPPERCASE)
        result = TextHelper::ToUpper(result);
    else if (style & ES_LOWERCASE)
        result = TextHelper::ToLower(result);
    return result;
}

void EditCtrl::ReplaceSel(const std::wstring& text)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    std::wstring inserted = Filter(text);
    std::wstring content = GetWindowText();
    // What remains without the selection, since replaced text frees room under the limit. With
    // limit 5, "abcd" and nothing selected, inserting "xyz" keeps 4, so only "x" goes in.
    const std::size_t kept = content.size() - static_cast<std::size_t>(end - start);
    if (m_limit != 0 && kept + inserted.size() > m_limit) {
        // Text set from outside may already exceed the limit; the test stops the unsigned
        // subtraction from wrapping round.
        inserted.resize(m_limit > kept ? m_limit - kept : 0);
        NotifyParent(EN_MAXTEXT);
    }
    // Nothing changes, so no EN_CHANGE. With a selection, an empty insertion still deletes it.
    if (inserted.empty() && start == end)
        return;
    content.replace(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start), inserted);
    SetWindowText(content);
    m_anchor = m_caret = start + static_cast<int>(inserted.size());
    Edited();
}

void EditCtrl::EraseSelectionOr(int from, int to)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // The given range counts only without a selection. Clamping turns Backspace at the start (-1
    // to 0) into an empty range, which changes nothing and sends nothing.
    if (start == end) {
        const int length = static_cast<int>(GetWindowText().size());
        start = std::clamp(from, 0, length);
        end = std::clamp(to, 0, length);
        if (start == end)
            return;
    }
    std::wstring content = GetWindowText();
    content.erase(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start));
    SetWindowText(content);
    m_anchor = m_caret = start;
    Edited();
}

void EditCtrl::Edited()
{
    ScrollToCaret();
    Invalidate();
    // Sent last, so a parent reading the edit in its handler finds text, caret and scroll up to
    // date.
    NotifyParent(EN_CHANGE);
}

unsigned EditCtrl::OnGetDlgCode()
{
    return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
}

void EditCtrl::OnSetFocus(Wnd* other)
{
    DialogControl::OnSetFocus(other);
    NotifyParent(EN_SETFOCUS);
}

void EditCtrl::OnKillFocus(Wnd* other)
{
    DialogControl::OnKillFocus(other);
    NotifyParent(EN_KILLFOCUS);
}

void EditCtrl::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    const bool shift = InputState::IsKeyDown(VK_SHIFT);
    const bool control = InputState::IsKeyDown(VK_CONTROL);
    const int length = static_cast<int>(GetWindowText().size());
    switch (key) {
    case VK_LEFT: MoveCaret(m_caret - 1, shift); break;
    case VK_RIGHT: MoveCaret(m_caret + 1, shift); break;
    case VK_HOME: MoveCaret(0, shift); break;
    case VK_END: MoveCaret(length, shift); break;
    case VK_DELETE:
        if (shift)
            ClipboardCommand('X');
        else if (!IsReadOnly())
            EraseSelectionOr(m_caret, m_caret + 1);
        break;
    case 'A':
        if (control)
            SetSel(0, -1);
        break;
    case 'C':
    case 'X':
    case 'V':
        if (control)
            ClipboardCommand(key);
        break;
    case VK_INSERT:
        if (control || shift)
            ClipboardCommand(control ? 'C' : 'V');
        break;
    default: break;
    }
}

void EditCtrl::ClipboardCommand(unsigned key)
{
    int start = 0;
    int end = 0;
    GetSel(start, end);
    // A password never leaves the edit.
    const bool hidden = (GetStyle() & ES_PASSWORD) != 0;
    if ((key == 'C' || key == 'X') && start != end && !hidden)
        Clipboard::SetText(GetWindowText().substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)));
    // Copying is done by now, so it works in a read-only edit, where a cut copies but leaves the
    // text. A cut password would be lost, as it wasn't copied, so it stays too.
    if (IsReadOnly() || (hidden && key == 'X'))
        return;
    if (key == 'X')
        EraseSelectionOr(start, end);
    else if (key == 'V')
        ReplaceSel(Clipboard::GetText());
}

void EditCtrl::OnChar(unsigned character, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    if (IsReadOnly() || InputState::IsKeyDown(VK_CONTROL))
        return;
    if (character == VK_BACK)
        EraseSelectionOr(m_caret - 1, m_caret);
    else if (character >= 0x20)
        ReplaceSel(std::wstring(1, static_cast<wchar_t>(character)));
}

void EditCtrl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    if (!HasFocus())
        SetFocus();
    MoveCaret(CharFromPos(point.x), InputState::IsKeyDown(VK_SHIFT));
    m_dragging = true;
    // Capture keeps the moves coming while the pointer is outside the edit; OnLButtonUp releases
    // it.
    SetCapture();
}

void EditCtrl::OnLButtonDblClk(unsigned /*flags*/, CPoint /*point*/)
{
    SetSel(0, -1);
}

void EditCtrl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    if (m_dragging)
        MoveCaret(CharFromPos(point.x), true);
}

void EditCtrl::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    if (!m_dragging)
        return;
    m_dragging = false;
    ReleaseCapture();
}

void EditCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    const bool enabled = IsWindowEnabled();
    graphics.FillSolidRect(client, enabled && !IsReadOnly() ? Look::Window : Look::Face);
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, HasFocus() ? Look::Accent : Look::Border});
    graphics.Save();
    graphics.IntersectClipRect({1, 1, client.right - 1, client.bottom - 1});
    PrepareText(graphics, enabled);
    const std::wstring shown = GetDisplayText();
    const int lineHeight = graphics.GetTextExtent(L"Ag").cy;
    const int top = (client.Height() - lineHeight) / 2;
    int start = 0;
    int end = 0;
    GetSel(start, end);
    if (start != end && HasFocus()) {
        const CRect selection{XOfPosition(start), top, XOfPosition(end), top + lineHeight};
        graphics.FillSolidRect(selection, Look::Highlight);
    }
    // The right edge lies far outside the client so that the rectangle doesn't cut a long,
    // scrolled text; the clip set above trims it.
    CRect text{XOfPosition(0), top, client.right + m_scroll + 4096, top + lineHeight};
    graphics.DrawText(shown, text, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    // Draws the selected part again over the first pass, now in the highlight's text colour.
    if (start != end && HasFocus()) {
        graphics.SetTextColor(Look::HighlightText);
        CRect selected{XOfPosition(start), top, XOfPosition(end) + 1, top + lineHeight};
        graphics.DrawText(shown.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
                          selected, DT_LEFT | DT_SINGLELINE | DT_NOPREFIX);
    }
    if (HasFocus()) {
        const int x = XOfPosition(m_caret);
        graphics.DrawLine({x, top}, {x, top + lineHeight}, Pen{Pen::Solid, 1, Look::Text});
    }
    graphics.Restore();
}
