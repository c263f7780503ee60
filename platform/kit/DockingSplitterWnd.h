#pragma once
#include "platform/ui/Wnd.h"

class DockingPaneManager;
class DockingPaneSplitterContainer;

// The bar between two places of a splitter container. Dragging it with the
// left button moves the boundary as the mouse goes; the site window hears
// the start and the end of the drag as pane actions. Over a bar that can
// be dragged the mouse shows the sizing cursor. UI thread only.
class DockingSplitterWnd : public Wnd {
public:
    explicit DockingSplitterWnd(DockingPaneManager& manager) : m_manager(manager) {}

    // The container and the index of the place before the bar.
    void Bind(DockingPaneSplitterContainer* container, int index);
    DockingPaneSplitterContainer* GetSplitterContainer() const { return m_container; }
    int GetIndex() const { return m_index; }
    bool IsTracking() const { return m_tracking; }
    DockingPaneManager& GetManager() const { return m_manager; }

protected:
    // Whether the bar can be dragged from `screenPoint`.
    virtual bool CanTrackAt(CPoint /*screenPoint*/) const { return m_container != nullptr; }

    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnPaint(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnCaptureChanged(Wnd* newCapture) override;

private:
    void EndTracking();
    void UpdateCursor(CPoint screenPoint);

    DockingPaneManager& m_manager;
    DockingPaneSplitterContainer* m_container = nullptr;
    int m_index = 0;
    bool m_tracking = false;
    int m_lastScreen = 0;
};
