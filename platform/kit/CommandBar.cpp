#include "platform/kit/CommandBar.h"

#include "platform/kit/CommandBars.h"
#include "platform/kit/PopupBar.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"

#include <algorithm>

namespace {

constexpr int SmallIconSize = 16;
constexpr int LargeIconSize = 32;

bool IsButton(ControlType type)
{
    return type == ControlType::Button || type == ControlType::CheckBox || type == ControlType::RadioButton ||
           type == ControlType::SplitButtonPopup;
}

// Whether a press at the point opens the control's popup: anywhere on a
// popup button, on the arrow part of a split button or combo box.
bool OpensPopupAt(const ControlPlace& place, CPoint point)
{
    switch (place.control->GetType()) {
    case ControlType::Popup:
    case ControlType::ButtonPopup: return true;
    case ControlType::SplitButtonPopup:
        return place.large ? point.y >= place.rect.top + LargeIconSize + 8 : point.x >= place.rect.right - 14;
    case ControlType::ComboBox: return point.x >= place.rect.right - 16;
    default: return false;
    }
}

} // namespace

void CommandBar::OnUpdateCmdUI(CmdTarget& target) { m_controls.UpdateCommandUI(target); }

Control* CommandBar::HitTestControl(CPoint point) const
{
    for (const ControlPlace& place : m_places)
        if (place.rect.PtInRect(point) && ShowsControl(place.control))
            return place.control;
    return nullptr;
}

bool CommandBar::ShowsControl(const Control* control) const
{
    for (int i = 0; i < m_controls.GetCount(); ++i)
        if (m_controls.GetAt(i) == control)
            return control->IsVisible();
    return false;
}

Wnd* CommandBar::GetCommandTarget()
{
    if (m_commandBars && m_commandBars->GetSite())
        return m_commandBars->GetSite();
    return GetTopLevelParent();
}

void CommandBar::SetControlPlaces(std::vector<ControlPlace> places)
{
    m_places = std::move(places);
    if (m_pressed && !ShowsControl(m_pressed))
        m_pressed = nullptr;
}

void CommandBar::DrawControls(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    for (const ControlPlace& place : m_places) {
        std::optional<ImageManager::IconImage> icon;
        if (m_commandBars)
            icon = m_commandBars->GetImageManager().GetIconImage(static_cast<unsigned>(place.control->GetIconId()),
                                                                  place.large ? LargeIconSize : SmallIconSize);
        painter.DrawControl(graphics, place, icon, place.control == m_pressed);
    }
}

bool CommandBar::OpenPopup(Control* control)
{
    PopupBar* popup = PopupBar::OfControl(control);
    if (!popup || !control->GetEnabled())
        return false;
    for (const ControlPlace& place : m_places) {
        if (place.control != control || !ShowsControl(control))
            continue;
        CRect anchor = place.rect;
        ClientToScreen(anchor);
        return popup->PopupBelow(this, control, anchor);
    }
    return false;
}

void CommandBar::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    Control* control = HitTestControl(point);
    for (const ControlPlace& place : m_places)
        if (place.control == control && control->GetEnabled() && OpensPopupAt(place, point) && OpenPopup(control))
            return;
    m_pressed = control && control->GetEnabled() && IsButton(control->GetType()) ? control : nullptr;
    if (m_pressed)
        Invalidate();
}

void CommandBar::OnLButtonUp(unsigned /*flags*/, CPoint point)
{
    const Control* pressed = std::exchange(m_pressed, nullptr);
    if (!pressed)
        return;
    Invalidate();
    // A release elsewhere cancels the click.
    if (HitTestControl(point) != pressed || !pressed->GetEnabled())
        return;
    if (Wnd* target = GetCommandTarget())
        target->PostMessage(WM_COMMAND, MakeWParam(pressed->GetID(), 0), 0);
}

void CommandBar::OnPaint(Graphics& graphics)
{
    PaintManager& painter = PaintManager::Get();
    const CRect client = GetClientRect();
    painter.FillCommandBar(graphics, client);
    std::vector<ControlPlace> places;
    int x = client.left + 2;
    for (int i = 0; i < m_controls.GetCount(); ++i) {
        Control* control = m_controls.GetAt(i);
        if (!control->IsVisible())
            continue;
        const bool withIcon = m_commandBars && m_commandBars->GetImageManager().GetIconImage(
                                                   static_cast<unsigned>(control->GetIconId()), SmallIconSize);
        const int width = painter.SmallControlWidth(graphics, *control, withIcon);
        places.push_back({control, {x, client.top + 2, x + width, client.bottom - 3}, false});
        x += width + 2;
    }
    SetControlPlaces(std::move(places));
    DrawControls(graphics);
}
