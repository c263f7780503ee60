#pragma once
#include "platform/util/Geometry.h"

#include <memory>
#include <optional>

class DDBaseDataObject;

// Starts a drag from a control: the press remembers where it was, and once
// the pointer, with the button held, has moved past the drag distance the
// move counts as a drag and the object the control supplies (if any) is
// handed to the drag-and-drop manager. A control that supplies none still
// learns that the press became a drag, so its release does not act.
class DragDropObjectGenerator {
public:
    // Pixels the pointer may move before a press becomes a drag.
    static constexpr int kDragDistance = 4;

    virtual ~DragDropObjectGenerator() = default;

    void SetStartDropPoint(CPoint point) { m_start = point; }
    void ResetStartDropPoint() { m_start.reset(); }
    // True when this move makes the press a drag (once per press).
    bool DragAndDropObject(CPoint point);

protected:
    // The object a drag from here carries; null for none.
    virtual std::unique_ptr<DDBaseDataObject> CreateDragObject() = 0;

private:
    std::optional<CPoint> m_start;
};
