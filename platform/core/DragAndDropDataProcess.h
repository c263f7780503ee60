#pragma once
#include "platform/util/Geometry.h"

#include <memory>

class DDBaseDataObject;

// A window that takes dropped objects; it registers itself with an
// ODropTarget. Points are in the window's client coordinates. UI thread only.
class DragAndDropDataProcess {
public:
    virtual ~DragAndDropDataProcess() = default;
    // Whether an object held over `point` may be dropped there.
    virtual bool DragDropAllowed(CPoint /*point*/, const DDBaseDataObject& /*object*/) { return true; }
    // The object was dropped at `point`; true when it was taken. The object
    // is the receiver's either way.
    virtual bool ProcessDroppedObject(std::unique_ptr<DDBaseDataObject> object, CPoint point) = 0;
};
