/*
 * Runs a popup window through a timed life: Show creates it and starts Expanding, StartShowing
 * holds it for the show delay, and Animate then runs Collapsing, which ends in Close. Two timers
 * drive this, one for the fade steps and one for the show delay, and m_state tells AnimationStep
 * which way the fade goes and what follows it. Mouse handlers track the hot and pressed items as
 * plain pointers into m_items, which owns them.
 */
#include "platform/kit/PopupControl.h"

#include "platform/kit/PaintManager.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowStyles.h"

#include <algorithm>
#include <utility>

PopupControl::~PopupControl()
{
    // Handlers of this class no longer run from Wnd's destructor.
    DestroyWindow();
}

void PopupControl::SetTransparency(int alpha)
{
    m_transparency = std::clamp(alpha, 0, 255);
}

PopupItem& PopupControl::AddItem(std::unique_ptr<PopupItem> item)
{
    // The item must not be null. The returned reference outlives growth of the vector, which moves
    // only the owning pointers.
    m_items.push_back(std::move(item));
    return *m_items.back();
}

bool PopupControl::Show(Wnd* parent)
{
    if (GetSafeHwnd() != WndHandle{})
        return false;
    // With the corner at (1000, 700) and a size of 200 x 100, the window spans (800, 600) to
    // (1000, 700).
    const CRect rect{m_pos.x - m_size.cx, m_pos.y - m_size.cy, m_pos.x, m_pos.y};
    SetAlpha(m_animation == Animation::Fade ? 0 : m_transparency);
    if (!Create(L"", WS_POPUP, rect, parent ? parent->GetTopLevelParent() : nullptr))
        return false;
    ShowWindow(SW_SHOWNOACTIVATE);
    Animate(State::Expanding);
    return true;
}

void PopupControl::Close()
{
    m_state = State::Closed;
    // May delete this object (PostNcDestroy): nothing follows.
    DestroyWindow();
}

void PopupControl::Animate(State state)
{
    m_state = state;
    KillTimer(kTimerShow);
    // A delay of 500 ms gives 500 / 20 = 25 steps, and one below 20 ms still gives one step.
    // Without a fade there are 0 steps, and AnimationStep goes straight to the end state.
    m_steps = m_animation == Animation::Fade ? std::max(1u, m_animateDelayMs / kAnimationStepMs) : 0;
    m_step = 0;
    if (m_steps == 0) {
        AnimationStep();
        return;
    }
    SetTimer(kTimerAnimation, kAnimationStepMs);
}

void PopupControl::AnimationStep()
{
    if (m_step < m_steps) {
        ++m_step;
        const int shown = m_state == State::Expanding ? static_cast<int>(m_step) : static_cast<int>(m_steps - m_step);
        // With transparency 255 and 25 steps, the first expanding step sets 255 * 1 / 25 = 10 and
        // the first collapsing one 255 * 24 / 25 = 244.
        SetAlpha(m_transparency * shown / static_cast<int>(m_steps));
    }
    if (m_step < m_steps)
        return;
    KillTimer(kTimerAnimation);
    if (m_state == State::Expanding)
        StartShowing();
    else
        Close();
}

void PopupControl::StartShowing()
{
    m_state = State::Shown;
    SetAlpha(m_transparency);
    SetTimer(kTimerShow, m_showDelayMs);
}

void PopupControl::OnTimer(unsigned id)
{
    if (id == kTimerAnimation) {
        AnimationStep();
    } else if (id == kTimerShow) {
        KillTimer(kTimerShow);
        Animate(State::Collapsing);
    }
}

PopupItem* PopupControl::ButtonAt(CPoint point) const
{
    const auto found = std::find_if(m_items.begin(), m_items.end(), [point](const auto& item) {
        return item->IsButton() && item->GetRect().PtInRect(point);
    });
    return found == m_items.end() ? nullptr : found->get();
}

void PopupControl::OnMouseLeave()
{
    if (!m_hot)
        return;
    m_hot = nullptr;
    Invalidate();
}

void PopupControl::OnMouseMove(unsigned /*flags*/, CPoint point)
{
    // The fade timer has to stop first, or its next tick would run AnimationStep in the Shown
    // state and close the popup. In the other states a move leaves the timers alone.
    if (m_state == State::Collapsing) {
        KillTimer(kTimerAnimation);
        StartShowing();
    }
    PopupItem* hot = ButtonAt(point);
    if (hot != m_hot) {
        m_hot = hot;
        Invalidate();
    }
}

void PopupControl::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    m_pressed = ButtonAt(point);
    if (m_pressed)
        Invalidate();
}

void PopupControl::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    PopupItem* pressed = std::exchange(m_pressed, nullptr);
    if (!pressed)
        return;
    // Comes before OnItemClick, which may close the popup and with it delete this object.
    Invalidate();
    if (ButtonAt(point) == pressed)
        OnItemClick(*pressed);
}

void PopupControl::OnItemClick(PopupItem& item)
{
    if (item.GetID() == PopupItem::kIdClose)
        Close();
}

bool PopupControl::OnEraseBkgnd(Graphics& graphics)
{
    const KitPalette& palette = PaintManager::Get().GetPalette();
    const CRect client = GetClientRect();
    graphics.FillGradient(client, palette.groupsBack, palette.barBack, Graphics::Gradient::Vertical);
    graphics.DrawRectangle(client, Pen{Pen::Solid, 1, palette.controlBorder});
    return true;
}

void PopupControl::OnPaint(Graphics& graphics)
{
    for (const auto& item : m_items)
        item->Draw(graphics, m_images, item.get() == m_hot, item.get() == m_pressed);
}
