/*
 * Manages three kinds of panes in the status bar: text, progress and one per provider. The Create
 * and Add methods set them up hidden, and the setters look their pane up by id, so they do nothing
 * before it exists. Provider panes are also kept in a map by provider, while their tooltip text
 * and right-click action come from the provider itself. The left button's state is tracked to hold
 * tooltips back during a press.
 */
#include "ribbon/ValmoroStatusBar.h"

#include "platform/core/ProviderBase.h"
#include "platform/ui/CmdUI.h"
#include "ribbon/NotifyStatusBarPane.h"

#include <algorithm>

namespace {

constexpr int kProgressPaneWidth = 150;
constexpr int kProviderPaneWidth = 20;

} // namespace

ValmoroStatusBar::ValmoroStatusBar() { GetToolTipContext().SetStyle(7); }

void ValmoroStatusBar::CreateTextPane()
{
    if (StatusBarPane* pane = AddIndicator(TextPaneId))
        pane->SetCustomizationVisible(false);
}

void ValmoroStatusBar::CreateProgressPane()
{
    // The control is created before its pane: if that fails no pane is added, and SetProgress then
    // finds none and does nothing.
    if (!m_wndProgress.Create(L"", WS_CHILD | WS_VISIBLE, {}, this, 0))
        return;
    StatusBarPane* pane = AddIndicator(ProgressPaneId);
    if (!pane)
        return;
    pane->SetWidth(kProgressPaneWidth);
    pane->SetStyle(pane->GetStyle() | SBPS_NOBORDERS);
    // The pane is given the address of a member, so the control remains the status bar's own.
    pane->SetControl(&m_wndProgress);
    m_wndProgress.SetRange(0, 100);
    m_wndProgress.SetPos(0);
    m_wndProgress.SetStep(1);
    pane->SetCustomizationVisible(false);
}

void ValmoroStatusBar::AddProviderPane(ProviderBase* provider)
{
    if (!provider)
        return;
    // Counting starts at 3, so the first provider pane gets id 4 and cannot collide with the fixed
    // ids 1 and 2.
    const unsigned id = ++m_nLastPaneId;
    auto* pane = static_cast<NotifyStatusBarPane*>(
        AddIndicator(std::make_unique<NotifyStatusBarPane>(id, this, provider)));
    if (!pane || !pane->LoadImages())
        return;
    // Neither pointer is owned by the map.
    m_mapProviderPanes[provider] = pane;
    pane->SetWidth(kProviderPaneWidth);
    pane->SetStyle(pane->GetStyle() | SBPS_NOBORDERS);
    pane->SetCustomizationVisible(false);
}

void ValmoroStatusBar::SetProgress(int value)
{
    // Out-of-range values are pulled to the nearest end: 130 shows as 100, -5 as 0.
    if (FindPane(ProgressPaneId))
        m_wndProgress.SetPos(std::clamp(value, 0, 100));
}

void ValmoroStatusBar::SetStatusText(const std::wstring& text)
{
    StatusBarPane* pane = FindPane(TextPaneId);
    if (!pane || GetSafeHwnd() == WndHandle{})
        return;
    pane->SetText(text);
    // An empty text hides the pane again.
    pane->SetCustomizationVisible(!text.empty());
}

NotifyStatusBarPane* ValmoroStatusBar::FindProviderPane(ProviderBase* provider) const
{
    const auto found = m_mapProviderPanes.find(provider);
    return found == m_mapProviderPanes.end() ? nullptr : found->second;
}

int ValmoroStatusBar::OnToolHitTest(CPoint point, ToolInfo& info) const
{
    // A hit found by the base class wins; -1 means it has none, and the panes are tried next.
    const int base = StatusBar::OnToolHitTest(point, info);
    if (base != -1)
        return base;
    const StatusBarPane* pane = HitTest(point);
    // No tooltip is offered while the left button is held.
    if (!pane || m_leftButtonDown)
        return -1;
    const auto* providerPane = dynamic_cast<const NotifyStatusBarPane*>(pane);
    // The provider is asked at each hit test, so its tooltip follows its current state. A provider
    // pane without a provider yields an empty text, and so no tooltip.
    const std::wstring text = providerPane ? (providerPane->GetProvider()
                                                  ? providerPane->GetProvider()->GetStatusTooltip()
                                                  : std::wstring())
                                           : pane->GetTooltip();
    if (text.empty())
        return -1;
    info.rect = GetPaneRect(pane);
    info.id = pane->GetID();
    info.title = info.text = text;
    // The whole text serves as the title, so a description left in `info` must not remain.
    info.description.clear();
    return static_cast<int>(pane->GetID());
}

void ValmoroStatusBar::OnUpdateCmdUI(CmdTarget& /*target*/)
{
    // The command target is not consulted, so no command handler can disable a pane.
    for (int i = 0; i < GetPaneCount(); ++i)
        GetPane(i)->SetEnabled(true);
}

void ValmoroStatusBar::OnRButtonDown(unsigned flags, CPoint point)
{
    // A click outside the panes gives null, and the cast passes null on. The provider hears of the
    // click before the base class does.
    const auto* pane = dynamic_cast<const NotifyStatusBarPane*>(HitTest(point));
    if (pane && pane->GetProvider() && pane->GetStatusBar())
        pane->GetProvider()->OnStatusPaneRightClick(pane->GetStatusBar());
    StatusBar::OnRButtonDown(flags, point);
}

void ValmoroStatusBar::OnLButtonDown(unsigned flags, CPoint point)
{
    // Set before the base call, so that a hit test made during it already sees the button as down.
    m_leftButtonDown = true;
    StatusBar::OnLButtonDown(flags, point);
}

void ValmoroStatusBar::OnLButtonUp(unsigned flags, CPoint point)
{
    m_leftButtonDown = false;
    StatusBar::OnLButtonUp(flags, point);
}
