#pragma once
#include "platform/util/Geometry.h"

class DockingPaneSplitterContainer;

// A place in a docking layout: a pane or a splitter container of further
// places. It keeps the size it was last given, which the next layout starts
// from, and the limits the layout keeps it within. UI thread only.
class DockingPaneNode {
public:
    // Larger than any screen; the "no limit" of the track sizes.
    static constexpr int kUnlimited = 100000;

    virtual ~DockingPaneNode() = default;

    virtual CSize GetMinTrackSize() const = 0;
    virtual CSize GetMaxTrackSize() const = 0;
    // Places the node (in the site window's client coordinates).
    virtual void Place(const CRect& rect, int splitterSize) = 0;

    const CRect& GetPlacedRect() const { return m_rect; }
    // The size the next layout starts from.
    CSize GetPreferredSize() const { return m_preferred; }
    void SetPreferredSize(CSize size) { m_preferred = size; }
    DockingPaneSplitterContainer* GetContainer() const { return m_container; }
    void SetContainer(DockingPaneSplitterContainer* container) { m_container = container; }

protected:
    void StorePlacement(const CRect& rect)
    {
        m_rect = rect;
        m_preferred = {rect.Width(), rect.Height()};
    }

private:
    CRect m_rect;
    CSize m_preferred;
    DockingPaneSplitterContainer* m_container = nullptr;
};
