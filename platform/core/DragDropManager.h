#pragma once
#include "platform/util/Geometry.h"

#include <memory>

class DDBaseDataObject;

// Runs the program's one drag at a time: from PrepareDrop until the left
// button goes up, the object follows the mouse, and on release it is
// dropped on the ODropTarget under the mouse if that target allows it.
// Escape or another press cancels. It watches the UI loop's messages, so
// it works the same with the Qt backend and in tests. UI thread only.
class DragDropManager {
public:
    static DragDropManager& Instance();

    // Starts a drag of `object`; false (and nothing started) without a UI
    // loop, without an object, or while another drag runs.
    bool PrepareDrop(std::unique_ptr<DDBaseDataObject> object);
    bool IsDragging() const { return m_object != nullptr; }
    const DDBaseDataObject* GetObject() const { return m_object.get(); }
    // Whether the target under the screen point would take the object.
    bool CanDropAt(CPoint screenPoint) const;
    // Ends the drag by dropping at the screen point; true when a target took it.
    bool DropAt(CPoint screenPoint);
    void Cancel();

private:
    DragDropManager() = default;
    void StopWatching();

    std::unique_ptr<DDBaseDataObject> m_object;
    int m_hook = 0;
};
