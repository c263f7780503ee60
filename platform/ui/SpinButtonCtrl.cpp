/*
 * Steps a number by clicks, by a timer while an arrow is held, or by the Up and Down keys pressed
 * in a buddy window. All three end in Step, which asks the parent through UDN_DELTAPOS before it
 * moves the position; with UDS_SETBUDDYINT it first reads the number from the buddy's text and
 * afterwards writes it back. The buddy is kept as a handle and looked up when needed. Its keys are
 * seen through a hook on the UI loop, which must not outlive this control.
 */
#include "platform/ui/SpinButtonCtrl.h"

#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"

#include <algorithm>
#include <array>
#include <cwchar>

namespace {

constexpr unsigned kRepeatTimer = 1;
constexpr unsigned kFirstRepeatMs = 400;
constexpr unsigned kRepeatMs = 80;

} // namespace

SpinButtonCtrl::~SpinButtonCtrl()
{
    DestroyWindow();
    RemoveKeyHook();
}

Wnd* SpinButtonCtrl::SetBuddy(Wnd* buddy)
{
    Wnd* previous = GetBuddy();
    // The old hook goes first, so a change of buddy never leaves two, and a null buddy leaves
    // none.
    RemoveKeyHook();
    m_buddy = buddy ? buddy->GetSafeHwnd() : WndHandle{};
    if (!buddy)
        return previous;
    if (GetStyle() & UDS_ALIGNRIGHT)
        AlignOnBuddy(*buddy);
    if ((GetStyle() & UDS_ARROWKEYS) && UILoop::Current())
        m_keyHook = UILoop::Current()->AddMessageHook([this](const Msg& message) { return OnLoopMessage(message); });
    return previous;
}

void SpinButtonCtrl::AlignOnBuddy(Wnd& buddy)
{
    Wnd* parent = GetParent();
    // The rectangles below are in the parent's coordinates, so both windows must share that
    // parent.
    if (!parent || buddy.GetParent() != parent)
        return;
    CRect rect = buddy.GetWindowRect();
    parent->ScreenToClient(rect);
    const int width = GetClientRect().Width();
    // Takes the spin button's width off the buddy's right end: with width 20, a buddy from 10 to
    // 110 shrinks to 10 to 90 and the button takes 90 to 110. A buddy narrower than the button
    // ends up with no width, not a negative one.
    MoveWindow({rect.right - width, rect.top, rect.right, rect.bottom});
    buddy.MoveWindow({rect.left, rect.top, std::max(rect.left, rect.right - width), rect.bottom});
}

void SpinButtonCtrl::RemoveKeyHook()
{
    if (m_keyHook != 0 && UILoop::Current())
        UILoop::Current()->RemoveMessageHook(m_keyHook);
    // Clearing the id lets OnDestroy, the destructor and SetBuddy each call this without removing
    // a hook twice.
    m_keyHook = 0;
}

bool SpinButtonCtrl::OnLoopMessage(const Msg& message)
{
    // Without the last test, a message that names no window would match a control that has no
    // buddy.
    if (message.message != WM_KEYDOWN || message.hwnd != m_buddy || m_buddy == WndHandle{})
        return false;
    if (message.wParam != VK_UP && message.wParam != VK_DOWN)
        return false;
    if (!IsWindowEnabled() || !IsWindowVisible())
        return false;
    // The key counts as handled even when the parent refuses the step.
    Step(message.wParam == VK_UP);
    return true;
}

void SpinButtonCtrl::SetRange(int lower, int upper)
{
    m_lower = lower;
    m_upper = upper;
    SetPos(m_position);
}

void SpinButtonCtrl::GetRange(int& lower, int& upper) const
{
    lower = m_lower;
    upper = m_upper;
}

void SpinButtonCtrl::SetPos(int position)
{
    // The range may run backwards (lower 100, upper 0), while std::clamp needs its bounds in
    // order.
    m_position = std::clamp(position, std::min(m_lower, m_upper), std::max(m_lower, m_upper));
}

// Answers false when the parent refuses the step with a nonzero result; the position then stays at
// what was read from the buddy.
bool SpinButtonCtrl::Step(bool up)
{
    Wnd* buddy = GetBuddy();
    if ((GetStyle() & UDS_SETBUDDYINT) && buddy) {
        wchar_t* end = nullptr;
        const std::wstring& text = buddy->GetWindowText();
        const long value = std::wcstol(text.c_str(), &end, 10);
        // Only text that is a number to its very end is taken: "12" sets 12, while "12a" or empty
        // text keeps the old position.
        if (!text.empty() && end == text.c_str() + text.size())
            SetPos(static_cast<int>(value));
    }
    const bool rising = m_upper >= m_lower;
    NmUpDown notify;
    notify.hwndFrom = GetSafeHwnd();
    notify.idFrom = GetDlgCtrlID();
    notify.code = UDN_DELTAPOS;
    notify.iPos = m_position;
    // Up always heads for the upper bound: +1 in a range of 0 to 100, but -1 when lower is 100 and
    // upper is 0.
    notify.iDelta = up == rising ? 1 : -1;
    if (Wnd* parent = GetParent()) {
        NotifyHeader* header = &notify;
        if (parent->SendMessage(WM_NOTIFY, GetDlgCtrlID(), reinterpret_cast<LParam>(header)) != 0)
            return false;
    }
    // The delta is read back after the message, so a parent may have changed it. SetPos holds the
    // result in the range, so a step at its end changes nothing.
    SetPos(m_position + notify.iDelta);
    if ((GetStyle() & UDS_SETBUDDYINT) && buddy)
        buddy->SetWindowText(std::to_wstring(m_position));
    return true;
}

LResult SpinButtonCtrl::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == UDM_SETBUDDY) {
        Wnd* previous = SetBuddy(FromHandle(WndHandle{static_cast<std::uint64_t>(wParam)}));
        return previous ? static_cast<LResult>(previous->GetSafeHwnd()) : 0;
    }
    if (message == UDM_GETBUDDY)
        return static_cast<LResult>(m_buddy);
    return DialogControl::WindowProc(message, wParam, lParam);
}

unsigned SpinButtonCtrl::OnGetDlgCode()
{
    return DLGC_STATIC;
}

void SpinButtonCtrl::OnDestroy()
{
    // The window can be destroyed before the object is, and the hook must not step a control
    // without a window.
    RemoveKeyHook();
    DialogControl::OnDestroy();
}

SpinButtonCtrl::Arrow SpinButtonCtrl::ArrowAt(CPoint point) const
{
    const CRect client = GetClientRect();
    if (!client.PtInRect(point))
        return Arrow::None;
    // With an odd height the middle row belongs to Down, as in OnPaint: at height 21, y = 10 is
    // Down.
    return point.y < client.Height() / 2 ? Arrow::Up : Arrow::Down;
}

void SpinButtonCtrl::SetPressed(Arrow arrow)
{
    if (arrow == m_pressed)
        return;
    m_pressed = arrow;
    Invalidate();
}

void SpinButtonCtrl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    const Arrow arrow = ArrowAt(point);
    if (arrow == Arrow::None || !IsWindowEnabled())
        return;
    SetPressed(arrow);
    SetCapture();
    // The first step comes at once, the next after 400 ms, and later ones 80 ms apart, as OnTimer
    // sets the shorter interval.
    Step(arrow == Arrow::Up);
    SetTimer(kRepeatTimer, kFirstRepeatMs);
}

void SpinButtonCtrl::OnTimer(unsigned id)
{
    if (id != kRepeatTimer)
        return DialogControl::OnTimer(id);
    // The press may have ended while Step was notifying the parent, before the timer was set; the
    // timer then stops itself here.
    if (m_pressed == Arrow::None)
        return void(KillTimer(kRepeatTimer));
    Step(m_pressed == Arrow::Up);
    SetTimer(kRepeatTimer, kRepeatMs);
}

void SpinButtonCtrl::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    if (GetCapture() == this)
        ReleaseCapture();
    SetPressed(Arrow::None);
    KillTimer(kRepeatTimer);
}

void SpinButtonCtrl::OnCaptureChanged(Wnd* /*newCapture*/)
{
    // Losing the capture ends the press, since the release may then go to another window and the
    // steps would go on.
    SetPressed(Arrow::None);
    KillTimer(kRepeatTimer);
}

void SpinButtonCtrl::OnPaint(Graphics& graphics)
{
    const CRect client = GetClientRect();
    const bool enabled = IsWindowEnabled();
    const int half = client.Height() / 2;
    const std::array<std::pair<Arrow, CRect>, 2> arrows{{
        {Arrow::Up, {0, 0, client.right, half}},
        {Arrow::Down, {0, half, client.right, client.bottom}},
    }};
    for (const auto& [arrow, rect] : arrows) {
        graphics.FillSolidRect(rect, m_pressed == arrow ? Look::PressedFill : Look::Face);
        graphics.DrawRectangle(rect, Pen{Pen::Solid, 1, Look::LightBorder});
        // A small triangle, pointing up or down, in the middle.
        const int cx = (rect.left + rect.right) / 2;
        const int cy = (rect.top + rect.bottom) / 2;
        const int size = std::max(2, std::min(rect.Width(), rect.Height()) / 4);
        // For a 16 by 10 half at the top, size is 2 and cy is 5, so the tip is at 3 and the base
        // at 5; the lower half mirrors this.
        const int tip = arrow == Arrow::Up ? cy - size / 2 - 1 : cy + size / 2 + 1;
        const int base = arrow == Arrow::Up ? tip + size : tip - size;
        const std::array<CPoint, 3> triangle{CPoint{cx - size, base}, CPoint{cx + size, base}, CPoint{cx, tip}};
        graphics.FillPolygon(triangle, enabled ? Look::Text : Look::GrayText);
    }
}
