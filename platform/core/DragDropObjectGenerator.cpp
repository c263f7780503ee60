/*
 * Turns a press into a drag once the pointer leaves a square around the press point, then hands
 * the control's object to DragDropManager.
 */
#include "platform/core/DragDropObjectGenerator.h"

#include "platform/core/DDBaseDataObject.h"
#include "platform/core/DragDropManager.h"

#include <cstdlib>

bool DragDropObjectGenerator::DragAndDropObject(CPoint point)
{
    // With a distance of 4, a press at x 10 is still near at 14 and becomes a drag at 15.
    const bool near = m_start && std::abs(point.x - m_start->x) <= kDragDistance &&
                      std::abs(point.y - m_start->y) <= kDragDistance;
    if (!m_start || near)
        return false;
    // Forgetting the press point makes later moves of the same press return false.
    m_start.reset();
    if (std::unique_ptr<DDBaseDataObject> object = CreateDragObject())
        DragDropManager::Instance().PrepareDrop(std::move(object));
    return true;
}
