/*
 * Runs a borderless bar that fades in under the cursor and drags its owner along. A drag moves the
 * bar itself; the resulting OnMove then places the owner below it. The timer drives the fade and
 * hands stray focus back to the owner, while m_dragging keeps the bar lit and holds that hand-back
 * off.
 */
#include "app/MovementBarDlg.h"

#include "app/ThemeColors.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

namespace {
constexpr unsigned kFadeTimer = 1;
constexpr unsigned kFadeIntervalMs = 50;
constexpr int kFadeStep = 25;
constexpr int kTopColour = 27;
constexpr int kBottomColour = 2;
} // namespace

bool MovementBarDlg::CreateBar()
{
    if (!Create(L"", WS_POPUP, {0, 0, 0, 0}, nullptr))
        return false;
    SetAlpha(0);
    SetTimer(kFadeTimer, kFadeIntervalMs);
    return true;
}

void MovementBarDlg::StepHoverFade(bool cursorOver)
{
    if (!IsWindowVisible())
        return;
    // From 0 to 150 takes six steps of 25, about 300 ms at the timer's pace.
    const int step = cursorOver ? kFadeStep : -kFadeStep;
    SetAlpha(std::clamp(GetAlpha() + step, 0, kMaxAlpha));
}

void MovementBarDlg::OnTimer(unsigned id)
{
    if (id != kFadeTimer)
        return;
    StepHoverFade(m_cursorOver || m_dragging);
    Wnd* focus = GetFocus();
    if (focus && focus->GetTopLevelParent() == this && !m_dragging)
        m_owner.SetFocus();
}

void MovementBarDlg::OnMove(int x, int y)
{
    if (m_ownerFollows && m_owner.GetSafeHwnd() != WndHandle{}) {
        // The owner keeps its size: a bar moved to (200, 100) puts it at (200, 112).
        const CRect owner = m_owner.GetWindowRect();
        m_owner.MoveWindow(x, y + kHeight, owner.Width(), owner.Height());
    }
}

void MovementBarDlg::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    // Kept in screen coordinates, since client ones shift as the bar moves.
    ClientToScreen(point);
    m_lastCursor = point;
    m_dragging = true;
    SetCapture();
}

void MovementBarDlg::OnMouseMove(unsigned flags, CPoint point)
{
    m_cursorOver = GetClientRect().PtInRect(point);
    if (!m_dragging)
        return;
    // The button was released without OnLButtonUp being called, so the drag ends here.
    if ((flags & MK_LBUTTON) == 0) {
        m_dragging = false;
        return;
    }
    ClientToScreen(point);
    const CRect bar = GetWindowRect();
    // A cursor going from (300, 50) to (310, 55) shifts the bar by 10 and 5.
    MoveWindow(bar.left + point.x - m_lastCursor.x, bar.top + point.y - m_lastCursor.y, bar.Width(), bar.Height());
    m_lastCursor = point;
}

void MovementBarDlg::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    m_dragging = false;
    ReleaseCapture();
    m_owner.SetFocus();
}

void MovementBarDlg::OnKeyDown(unsigned key, unsigned /*repeatCount*/, unsigned /*flags*/)
{
    if (key != VK_RETURN && key != VK_ESCAPE)
        return;
    m_dragging = false;
    // Enter and Escape reach the owner as clicks on OK and Cancel. SendMessage returns after the
    // owner has handled it, so this stays the last step.
    m_owner.SendMessage(WM_COMMAND, MakeWParam(key == VK_RETURN ? IDOK : IDCANCEL, BN_CLICKED), 0);
}

bool MovementBarDlg::OnEraseBkgnd(Graphics& graphics)
{
    graphics.FillGradient(GetClientRect(), ThemeColors::Get(kTopColour), ThemeColors::Get(kBottomColour),
                          Graphics::Gradient::Vertical);
    return true;
}
