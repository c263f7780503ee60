/*
 * Shows the session totals and lets a part of a bar be dragged out as an alert argument. Update
 * passes the totals to the three items and asks for a repaint; painting then stores in each item
 * where its parts were drawn. A left press only arms a drag, and moving far enough starts it for
 * the part under the press point, found through those stored rectangles. Hit testing therefore
 * depends on an earlier paint.
 */
#include "sessionstatistics/OverallWnd.h"

#include "sessionstatistics/OverallWindowItem.h"
#include "sessionstatistics/StatisticsAlertArguments.h"
#include "sessionstatistics/StatisticsStyleParts.h"
#include "platform/controls/ITableContextMenu.h"
#include "platform/core/DDBaseDataObject.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/ObjectWithStyle.h"
#include "platform/core/PluginBase.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/WindowMessages.h"

#include <cstdlib>

OverallWnd::OverallWnd(ObjectWithStyle& module) : m_module(module)
{
    // An item's place in the array equals its group number; ArgumentAt returns that index as the
    // group.
    for (int group = 0; group < 3; ++group)
        m_items[static_cast<std::size_t>(group)] = std::make_shared<OverallWindowItem>(group);
}

void OverallWnd::Update(const OverallStatisticsWrapper& totals)
{
    for (const auto& item : m_items)
        item->Update(totals);
    Invalidate();
}

bool OverallWnd::OnEraseBkgnd(Graphics& /*graphics*/)
{
    // The painter fills the whole pane; the backend's backing store buffers it.
    return true;
}

void OverallWnd::OnPaint(Graphics& dc)
{
    m_painter.Paint(dc, StatisticsStyleParts::GetOverallStyle(m_module.Style()), GetClientRect(), m_items);
}

void OverallWnd::OnLButtonDown(unsigned /*flags*/, CPoint point)
{
    m_pressPoint = point;
    m_pressed = true;
    m_dragArmed = true;
}

void OverallWnd::OnLButtonUp(unsigned /*flags*/, CPoint /*point*/)
{
    m_pressed = false;
    m_dragArmed = false;
}

void OverallWnd::OnMouseMove(unsigned flags, CPoint point)
{
    if (!m_dragArmed)
        return;
    if (!(flags & MK_LBUTTON) || !m_pressed) {
        m_pressed = false;
        return;
    }
    // Either axis is enough, and the distance must exceed the threshold: after a press at (10,
    // 10), moving to (12, 12) starts nothing, but (13, 10) does.
    if (std::abs(point.x - m_pressPoint.x) > kDragThreshold || std::abs(point.y - m_pressPoint.y) > kDragThreshold) {
        // Disarmed before the drag starts, so one press gives at most one drag.
        m_dragArmed = false;
        StartArgumentDrag();
    }
}

void OverallWnd::OnRButtonUp(unsigned /*flags*/, CPoint point)
{
    if (!m_menu)
        return;
    // Converts the point in place, since the menu is placed in screen coordinates.
    ClientToScreen(point);
    m_menu->Show(point.x, point.y);
}

std::pair<int, int> OverallWnd::ArgumentAt(CPoint point) const
{
    for (std::size_t group = 0; group < m_items.size(); ++group) {
        if (const int part = m_items[group]->HitTest(point); part >= 0)
            return {static_cast<int>(group), part};
    }
    return {-1, -1};
}

void OverallWnd::StartArgumentDrag()
{
    // Uses the press point, not the current one, because the mouse may already have left the part
    // that was grabbed.
    const auto [group, direction] = ArgumentAt(m_pressPoint);
    if (group < 0)
        return;
    auto object = std::make_unique<DDBaseDataObject>();
    object->SetupAlertArg(L"SessionStatistics", StatisticsAlertArguments::MakeId(group, direction),
                          StatisticsAlertArguments::GetStatisticsGroupName(group),
                          StatisticsAlertArguments::GetStatisticsDirectionName(direction));
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->BringAlertWindowToTop();
    DragDropManager::Instance().PrepareDrop(std::move(object));
}
