#pragma once
#include "sessionstatistics/OverallWindowItemBase.h"
#include "sessionstatistics/OverallWindowPainter.h"
#include "platform/ui/Wnd.h"

#include <array>
#include <memory>

class ITableContextMenu;
class ObjectWithStyle;
class OverallStatisticsWrapper;

// The statistics window's bottom pane: the session totals as three split
// bars. A part of a bar dragged away is the statistic as an alert argument.
// UI thread only.
class OverallWnd : public Wnd {
public:
    // (SM_CXDRAG + SM_CYDRAG) / 4 of the usual system metrics.
    static constexpr int kDragThreshold = 2;

    explicit OverallWnd(ObjectWithStyle& module);

    // The totals the bars show.
    void Update(const OverallStatisticsWrapper& totals);
    OverallWindowPainter& GetPainter() { return m_painter; }
    const OverallWindowPainter& GetPainter() const { return m_painter; }
    const std::array<std::shared_ptr<OverallWindowItemBase>, 3>& GetItems() const { return m_items; }
    void SetContextMenu(std::shared_ptr<ITableContextMenu> menu) { m_menu = std::move(menu); }

    // The alert argument (group, direction) under a pane point; (-1, -1) when none.
    std::pair<int, int> ArgumentAt(CPoint point) const;

protected:
    void OnPaint(Graphics& graphics) override;
    bool OnEraseBkgnd(Graphics& graphics) override;
    void OnLButtonDown(unsigned flags, CPoint point) override;
    void OnLButtonUp(unsigned flags, CPoint point) override;
    void OnMouseMove(unsigned flags, CPoint point) override;
    void OnRButtonUp(unsigned flags, CPoint point) override;

private:
    void StartArgumentDrag();

    ObjectWithStyle& m_module;
    std::array<std::shared_ptr<OverallWindowItemBase>, 3> m_items;
    OverallWindowPainter m_painter;
    bool m_pressed = false;
    bool m_dragArmed = false;
    CPoint m_pressPoint;
    std::shared_ptr<ITableContextMenu> m_menu;
};
