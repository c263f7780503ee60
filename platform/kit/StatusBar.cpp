/*
 * Arranges a status bar's panes in a row and serves painting, hit testing, tooltips and hosted
 * windows from the same computed rectangles. The rectangles are not stored but worked out from the
 * visible panes' widths at each request. Hosted windows do not follow by themselves, so a change
 * to the panes or the bar's size has to go through the layout step.
 */
#include "platform/kit/StatusBar.h"

#include "platform/kit/PaintManager.h"
#include "platform/ui/CmdUI.h"

#include <algorithm>

StatusBarPane* StatusBar::AddIndicator(unsigned id, int index)
{
    return AddIndicator(std::make_unique<StatusBarPane>(id, this), index);
}

StatusBarPane* StatusBar::AddIndicator(std::unique_ptr<StatusBarPane> pane, int index)
{
    // The bar owns what it accepts; a refused pane is destroyed when this call returns, so the
    // caller must not use it afterwards. The pane should have been built with this bar, since its
    // setters refresh only the bar given to its constructor.
    if (!pane || pane->GetID() == 0 || FindPane(pane->GetID()))
        return nullptr;
    if (index < 0 || index > GetPaneCount())
        index = GetPaneCount();
    StatusBarPane* added = m_panes.insert(m_panes.begin() + index, std::move(pane))->get();
    RecalcLayout();
    return added;
}

StatusBarPane* StatusBar::GetPane(int index) const
{
    return index >= 0 && index < GetPaneCount() ? m_panes[static_cast<size_t>(index)].get() : nullptr;
}

// An unknown id gives index -1, which the lookup by index answers with null.
StatusBarPane* StatusBar::FindPane(unsigned id) const { return GetPane(CommandToIndex(id)); }

int StatusBar::CommandToIndex(unsigned id) const
{
    for (int i = 0; i < GetPaneCount(); ++i)
        if (m_panes[static_cast<size_t>(i)]->GetID() == id)
            return i;
    return -1;
}

CRect StatusBar::GetPaneRect(const StatusBarPane* pane) const
{
    const CRect client = GetClientRect();
    int fixed = 0;
    int stretching = 0;
    for (const auto& each : m_panes) {
        if (!each->IsVisible())
            continue;
        fixed += each->GetWidth();
        stretching += each->GetWidth() == 0 ? 1 : 0;
    }
    // In a bar 500 wide with 200 taken by fixed panes, two panes of width 0 get 150 each. A
    // remainder of the division stays free at the right, and when the fixed panes need more than
    // the bar has, the share is 0.
    const int share = stretching > 0 ? std::max(0, client.Width() - fixed) / stretching : 0;
    int x = client.left;
    for (const auto& each : m_panes) {
        if (!each->IsVisible())
            continue;
        const int width = each->GetWidth() == 0 ? share : each->GetWidth();
        if (each.get() == pane)
            return {x, client.top, x + width, client.bottom};
        x += width;
    }
    return {};
}

StatusBarPane* StatusBar::HitTest(CPoint point) const
{
    for (const auto& pane : m_panes)
        if (pane->IsVisible() && GetPaneRect(pane.get()).PtInRect(point))
            return pane.get();
    return nullptr;
}

void StatusBar::RecalcLayout()
{
    for (const auto& pane : m_panes) {
        Wnd* control = pane->GetControl();
        // A control whose window does not exist yet is passed over; a later layout places it.
        if (!control || control->GetSafeHwnd() == WndHandle{})
            continue;
        // A hidden pane has only an empty rectangle, so its control is hidden without being moved.
        if (pane->IsVisible())
            control->MoveWindow(GetPaneRect(pane.get()));
        control->ShowWindow(pane->IsVisible() ? SW_SHOW : SW_HIDE);
    }
    Invalidate();
}

int StatusBar::OnToolHitTest(CPoint point, ToolInfo& info) const
{
    const StatusBarPane* pane = HitTest(point);
    if (!pane || pane->GetTooltip().empty())
        return -1;
    info.rect = GetPaneRect(pane);
    info.id = pane->GetID();
    info.title = info.text = pane->GetTooltip();
    return static_cast<int>(pane->GetID());
}

std::wstring StatusBar::GetToolTipText(CPoint point, CRect& area) const
{
    ToolInfo info;
    if (OnToolHitTest(point, info) == -1)
        return {};
    area = info.rect;
    return info.text;
}

// Asks the target about each visible pane as if its id were a command. Only what the target has
// set is taken over; otherwise the pane keeps its text and enabled state.
void StatusBar::OnUpdateCmdUI(CmdTarget& target)
{
    for (const auto& pane : m_panes) {
        if (!pane->IsVisible())
            continue;
        CmdUI update(pane->GetID());
        update.DoUpdate(target, true);
        if (const auto enabled = update.GetEnabled())
            pane->SetEnabled(*enabled);
        if (const auto text = update.GetText())
            pane->SetText(*text);
    }
}

void StatusBar::OnSize(unsigned /*type*/, int /*cx*/, int /*cy*/) { RecalcLayout(); }

void StatusBar::OnPaint(Graphics& graphics)
{
    PaintManager::Get().FillStatusBar(graphics, GetClientRect());
    for (const auto& pane : m_panes)
        if (pane->IsVisible())
            pane->Draw(graphics, GetPaneRect(pane.get()));
}
