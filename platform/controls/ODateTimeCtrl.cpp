#include "platform/controls/ODateTimeCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Pen.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>
#include <cstdio>

bool ODateTimeCtrl::SetFormat(const std::wstring& format)
{
    return format == L"dd-MM-yyyy";
}

void ODateTimeCtrl::SetTime(const NDateTime& time)
{
    m_time = time;
    Invalidate();
}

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
    if (!m_time.IsValid())
        return;
    NDateTime moved = m_time.AddMilliseconds(static_cast<std::int64_t>(days) * 86400000);
    if (m_limited)
        moved = std::clamp(moved, m_min, m_max);
    if (moved == m_time)
        return;
    SetTime(moved);
    NotifyChange();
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
    NotifyHeader* header = &notify;
    parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LParam>(header));
}

unsigned ODateTimeCtrl::OnGetDlgCode()
{
    return DLGC_WANTARROWS;
}

void ODateTimeCtrl::OnKeyDown(unsigned key, unsigned repeatCount, unsigned flags)
{
    if (key == VK_UP || key == VK_RIGHT)
        StepDays(1);
    else if (key == VK_DOWN || key == VK_LEFT)
        StepDays(-1);
    else
        DialogControl::OnKeyDown(key, repeatCount, flags);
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
    if (HasFocus())
        DrawFocusRect(graphics, CRect{rect.left + 2, rect.top + 2, rect.right - 2, rect.bottom - 2});
}
