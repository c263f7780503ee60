#pragma once
#include "platform/kit/DockingPaneNode.h"

#include <memory>
#include <vector>

class DockingPaneManager;
class DockingSplitterWnd;

// A row (horizontal) or column of places with a splitter window between
// each two. A layout gives each place its last size within its limits and
// shares what is left over or missing among the places that can still
// grow or shrink, in proportion to their sizes. UI thread only.
class DockingPaneSplitterContainer : public DockingPaneNode {
public:
    DockingPaneSplitterContainer(DockingPaneManager& manager, bool horizontal);
    ~DockingPaneSplitterContainer() override;

    bool IsHorizontal() const { return m_horizontal; }
    DockingPaneManager& GetManager() const { return m_manager; }
    const std::vector<std::unique_ptr<DockingPaneNode>>& GetChildren() const { return m_children; }
    int IndexOf(const DockingPaneNode* node) const;
    // Inserts `node` before or after `anchor` (null: at the start or the end).
    void Insert(std::unique_ptr<DockingPaneNode> node, const DockingPaneNode* anchor, bool after);
    // Puts `node` where `old` was and hands `old` back.
    std::unique_ptr<DockingPaneNode> Replace(const DockingPaneNode* old, std::unique_ptr<DockingPaneNode> node);

    CSize GetMinTrackSize() const override;
    CSize GetMaxTrackSize() const override;
    void Place(const CRect& rect, int splitterSize) override;

    // Moves the splitter after child `index` by `delta` pixels as far as the
    // limits of both neighbours allow; answers the distance moved.
    int MoveSplitter(int index, int delta);

    // Lengths for places that prefer `preferred` within [min, max], filling
    // `available` where the limits allow.
    static std::vector<int> Distribute(const std::vector<int>& preferred, const std::vector<int>& min,
                                       const std::vector<int>& max, int available);

protected:
    // The window between two places; the orders sheet makes its own kind.
    virtual std::unique_ptr<DockingSplitterWnd> CreateSplitterWnd();

private:
    int Along(CSize size) const { return m_horizontal ? size.cx : size.cy; }
    void EnsureSplitters();

    DockingPaneManager& m_manager;
    bool m_horizontal;
    int m_splitterSize = 0;
    std::vector<std::unique_ptr<DockingPaneNode>> m_children;
    std::vector<std::unique_ptr<DockingSplitterWnd>> m_splitters;
};
