#pragma once
#include "platform/ui/Color.h"

class Graphics;
class Wnd;

// How a docking layout draws what it draws itself: the splitter bars, and
// their thickness. A layout may install its own (its custom theme).
class DockingPanePaintManager {
public:
    virtual ~DockingPanePaintManager() = default;

    int GetSplitterSize() const { return m_splitterSize; }
    // Fills the splitter's client area.
    virtual void DrawSplitter(Graphics& graphics, Wnd& splitter);

protected:
    void SetSplitterSize(int size) { m_splitterSize = size; }

private:
    int m_splitterSize = 1;
};
