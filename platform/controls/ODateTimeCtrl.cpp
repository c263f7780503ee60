/*
 * Holds one date and lets the user change it with the arrow keys or by typing its fields. OnChar
 * gathers digits in m_typed, and CommitTyped turns them into a day, month or year and moves
 * m_field on. Both ways of editing end in ChangeTo, which applies the range, stores the date and
 * notifies the parent. m_typing runs beside m_time and holds the date before the range cut it, so
 * the fields can be typed one after another. Typing and stepping do nothing while the date is
 * invalid.
 */
#include "platform/controls/ODateTimeCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cstdio>
#include <utility>

bool ODateTimeCtrl::SetFormat(const std::wstring& format)
{
    return format == L"dd-MM-yyyy";
}

// A date set by the program is taken as it is: it is not held in the range and the parent is not
// told, unlike one that comes through ChangeTo.
void ODateTimeCtrl::SetTime(const NDateTime& time)
{
    m_time = time;
    Invalidate();
}

// Limits given in the wrong order are swapped. The current date stays even if it lies outside
// them, until the next change by the user.
void ODateTimeCtrl::SetRange(const NDateTime& minimum, const NDateTime& maximum)
{
    m_limited = true;
    m_min = std::min(minimum, maximum);
    m_max = std::max(minimum, maximum);
}

void ODateTimeCtrl::ClearRange()
{
    m_limited = false;
    m_min = m_max = NDateTime{};
}

std::wstring ODateTimeCtrl::GetDisplayText() const
{
    if (!m_time.IsValid())
        return {};
    wchar_t text[16];
    std::swprintf(text, 16, L"%02d-%02d-%04d", m_time.GetDay(), m_time.GetMonth(), m_time.GetYear());
    return text;
}

void ODateTimeCtrl::StepDays(int days)
{
    // The count is widened first, since 30 days are already 2592000000 milliseconds, more than a
    // 32-bit int holds.
    if (m_time.IsValid())
        ChangeTo(m_time.AddMilliseconds(static_cast<std::int64_t>(days) * 86400000));
}

void ODateTimeCtrl::ChangeTo(NDateTime time)
{
    // The range is applied before the comparison, so a step beyond the last allowed day ends on
    // the same date and sends no notification.
    if (m_limited)
        time = std::clamp(time, m_min, m_max);
    if (time == m_time)
        return;
    SetTime(time);
    NotifyChange();
}

void ODateTimeCtrl::CommitTyped()
{
    if (m_typed.empty() || !m_time.IsValid()) {
        m_typed.clear();
        return;
    }
    // m_typed holds one to four digits here, because OnChar adds nothing else and commits a full
    // field, so stoi can neither throw nor overflow.
    const int value = std::stoi(m_typed);
    m_typed.clear();
    // Fields build on the date as typed, not as the range cut it: a day
    // past the range's end is fine until the month that brings it back.
    const NDateTime& from = m_typing.IsValid() ? m_typing : m_time;
    int day = from.GetDay();
    int month = from.GetMonth();
    int year = from.GetYear();
    if (m_field == Field::Day)
        day = std::clamp(value, 1, 31);
    else if (m_field == Field::Month)
        month = std::clamp(value, 1, 12);
    else
        year = std::clamp(value, 1, 9999);
    m_field = m_field == Field::Day ? Field::Month : m_field == Field::Month ? Field::Year : Field::Day;
    // A day past the month's end is its last day.
    NDateTime typed;
    // Tries the day asked for and counts down until the date exists: day 31 with month 4 fails
    // once and becomes 30-04.
    for (; day >= 1 && !typed.IsValid(); --day)
        typed = NDateTime(year, month, day, from.GetHour(), from.GetMinute(), from.GetSecond());
    ChangeTo(typed);
    // Keeps the date before the range cut it. With a range ending on 15-06, typing day 20 shows
    // 15-06 but keeps 20-06 here, so month 05 typed next gives 20-05.
    m_typing = typed;
    Invalidate();
}

void ODateTimeCtrl::NotifyChange()
{
    Wnd* parent = GetParent();
    if (!parent)
        return;
    DateTimeChangeNotify notify;
    notify.hwndFrom = GetSafeHwnd();
    notify.idFrom = GetDlgCtrlID();
    notify.code = kDateTimeChange;
    notify.flags = m_time.IsValid() ? kValidTime : kNoTime;
    notify.time = m_time;
    // The parent gets a pointer to the base header and finds the rest through its code. The
    // structure lives on this stack frame, so the pointer must not be kept after the call.
    NotifyHeader* header = &notify;
    parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LParam>(header));
}

unsigned ODateTimeCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS | DLGC_WANTCHARS;
}

void ODateTimeCtrl::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    if (key == VK_UP || key == VK_RIGHT || key == VK_DOWN || key == VK_LEFT) {
        // Digits still waiting are committed first, so the step starts from the date they make.
        // m_typing is then set to the result, or the next typed field would build on the date
        // before the step.
        CommitTyped();
        StepDays(key == VK_UP || key == VK_RIGHT ? 1 : -1);
        m_typing = m_time;
    } else {
        DialogControl::OnKeyDown(key, repeatCount, flags);
    }
}

void ODateTimeCtrl::OnChar(unsigned character, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    if (!m_time.IsValid())
        return;
    const std::size_t width = m_field == Field::Year ? 4 : 2;
    // The flag lasts for one character: a separator right after a full field is swallowed, while a
    // second one moves to the next field.
    const bool filled = std::exchange(m_fieldFilled, false);
    if (character >= L'0' && character <= L'9') {
        m_typed += static_cast<wchar_t>(character);
        m_fieldFilled = m_typed.size() == width;
        if (m_fieldFilled)
            CommitTyped();
    } else if (character == L'-' || character == L'.' || character == L'/' || character == L' ') {
        // "05-11": the separator after a whole field only confirms the move.
        if (!m_typed.empty())
            CommitTyped();
        else if (!filled)
            m_field = m_field == Field::Day ? Field::Month : m_field == Field::Month ? Field::Year : Field::Day;
    } else if (character == L'\b' && !m_typed.empty()) {
        m_typed.pop_back();
    }
    Invalidate();
}

void ODateTimeCtrl::OnSetFocus(Wnd* other)
{
    m_field = Field::Day;
    m_typed.clear();
    m_fieldFilled = false;
    m_typing = m_time;
    DialogControl::OnSetFocus(other);
}

void ODateTimeCtrl::OnKillFocus(Wnd* other)
{
    // A field left half typed still counts: a lone 7 in the day field becomes day 7 when the focus
    // goes.
    CommitTyped();
    m_field = Field::Day;
    DialogControl::OnKillFocus(other);
}

void ODateTimeCtrl::OnLButtonDown(unsigned /*flags*/, CPoint /*point*/)
{
    if (IsWindowEnabled())
        SetFocus();
}

void ODateTimeCtrl::OnPaint(Graphics& graphics)
{
    CRect rect = GetClientRect();
    const bool enabled = IsWindowEnabled();
    graphics.FillSolidRect(rect, enabled ? Look::Window : Look::Face);
    graphics.DrawRectangle(rect, Pen{Pen::Solid, 1, Look::Border});
    PrepareText(graphics, enabled);
    CRect text = rect;
    text.left += 4;
    graphics.DrawText(GetDisplayText(), text, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
    if (HasFocus() && m_time.IsValid())
        PaintTypedField(graphics, text);
    if (HasFocus())
        DrawFocusRect(graphics, CRect{rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2});
}

void ODateTimeCtrl::PaintTypedField(Graphics& graphics, const CRect& text) const
{
    // "dd-mm-yyyy": where the field starts, and its shown digits.
    const std::wstring shown = GetDisplayText();
    // Offsets into the ten characters of the shown date: the day starts at 0, the month at 3 and
    // the year at 6.
    const std::size_t start = m_field == Field::Day ? 0 : m_field == Field::Month ? 3 : 6;
    const std::size_t width = m_field == Field::Year ? 4 : 2;
    const std::wstring digits = m_typed.empty() ? shown.substr(start, width) : m_typed;
    const int left = text.left + graphics.GetTextExtent(shown.substr(0, start)).cx;
    const CSize size = graphics.GetTextExtent(digits);
    const int top = text.top + (text.Height() - size.cy) / 2;
    const CRect mark{left, top, left + size.cx, top + size.cy};
    graphics.FillSolidRect(mark, Look::Highlight);
    graphics.SetTextColor(Look::HighlightText);
    CRect place = mark;
    graphics.DrawText(digits, place, DT_LEFT | DT_VCENTER | DT_SINGLELINE);
}
