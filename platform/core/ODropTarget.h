#pragma once
#include "platform/ui/Msg.h"
#include "platform/util/Geometry.h"

class DragAndDropDataProcess;
class Wnd;

// Binds a window to its DragAndDropDataProcess while both live: drops over
// the window (or over a child that has no target of its own) reach it.
// Revoked by the destructor. UI thread only.
class ODropTarget {
public:
    ODropTarget() = default;
    ~ODropTarget();
    ODropTarget(const ODropTarget&) = delete;
    ODropTarget& operator=(const ODropTarget&) = delete;

    bool Register(Wnd& window, DragAndDropDataProcess& process);
    void Revoke();
    bool IsRegistered() const { return m_process != nullptr; }
    WndHandle GetWindow() const { return m_window; }
    DragAndDropDataProcess* GetProcess() const { return m_process; }

    // The target of the window drawn at the screen point (the topmost child
    // of the newest top-level window there, so that the frame's tool windows
    // lie over its panels) or of its nearest ancestor with one, with the
    // point in that window's client coordinates; null when none has one.
    static ODropTarget* FindAt(CPoint screenPoint, CPoint& clientPoint);

private:
    WndHandle m_window{};
    DragAndDropDataProcess* m_process = nullptr;
};
