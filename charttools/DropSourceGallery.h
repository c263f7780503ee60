#pragma once
#include "platform/core/DragDropObjectGenerator.h"
#include "ribbon/ControlGalleryEx.h"

class GalleryItem;

// An indicator gallery an item may be dragged from. A press remembers the
// item under it; moving the pointer far enough with the button held makes
// it a drag, and then the release adds nothing. The keyboard's pick has no
// press and acts on the selected item.
class DropSourceGallery : public ControlGalleryEx, public DragDropObjectGenerator {
public:
    void OnItemPressed(CPoint point) override;
    void OnPressedMove(CPoint point) override;

protected:
    // The item the pick acts on, the press forgotten: null after a drag.
    const GalleryItem* TakePickedItem();
    // The indicators are added by a pick, not dropped: no drag object yet.
    std::unique_ptr<DDBaseDataObject> CreateDragObject() override;

private:
    bool m_pressed = false;
    bool m_dragged = false;
};
