/*
 * Tells a click from a drag by two flags that span press, moves and release.
 */
#include "charttools/DropSourceGallery.h"

#include "platform/core/DDBaseDataObject.h"
#include "platform/kit/GalleryItem.h"

void DropSourceGallery::OnItemPressed(CPoint point)
{
    m_pressed = true;
    m_dragged = false;
    SetStartDropPoint(point);
}

void DropSourceGallery::OnPressedMove(CPoint point)
{
    // Moves only ever set m_dragged, so returning to the starting point does not turn a drag back
    // into a pick.
    if (m_pressed && DragAndDropObject(point))
        m_dragged = true;
}

const GalleryItem* DropSourceGallery::TakePickedItem()
{
    // Copied first, because the reset below clears the flag.
    const bool dragged = m_dragged;
    m_pressed = m_dragged = false;
    ResetStartDropPoint();
    if (dragged)
        return nullptr;
    return GetItems() ? GetItems()->GetItem(GetSelectedItem()) : nullptr;
}

std::unique_ptr<DDBaseDataObject> DropSourceGallery::CreateDragObject() { return nullptr; }
