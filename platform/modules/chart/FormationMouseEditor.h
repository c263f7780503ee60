#pragma once
#include "platform/modules/chart/ChartFormations.h"
#include "platform/util/Geometry.h"

#include <memory>
#include <optional>
#include <vector>

class FormationFrame;

// What the mouse and keys do to a chart's drawings. With a tool on, presses
// place the points of a new drawing (a drag places the next point at its
// release) while the drawing follows the mouse; the finished drawing is
// added and selected and the tool stays on. Without a tool a press selects
// the drawing under it, a drag moves one of its points (its handle) or all
// of it, and the eraser removes what it touches. Esc or the right button
// cancel a half-made drawing and end the tool; Delete removes the selected
// drawing. The owner turns the answers into repaints, ribbon updates and
// the end of the tool. Without Qt, so tests drive it directly.
class FormationMouseEditor {
public:
    // How far from a record's price a point still snaps to it, and from a
    // point's handle a press still takes it.
    static constexpr int kSnapPixels = 6;
    static constexpr int kHandleRadius = 5;
    // A drag this long after a press places the next point at its release.
    static constexpr int kDragPixels = 4;
    // The channel's second line, below the first, when it is drawn.
    static constexpr int kChannelWidthPixels = 30;

    struct Tool {
        FormationType type = NoFormation;
        ICoordinatesConverter::DrawingMode mode = ICoordinatesConverter::Free;
        int styleId = 0;     // new drawings' named style
        int symbolId = 0;    // a new symbol's picture
    };

    enum Effect : unsigned {
        None = 0,
        Handled = 1,     // the editor took the event: no panning or selecting of series
        Repaint = 2,
        Changed = 4,     // drawings or the selected one changed: repaint and update the ribbon
        EndTool = 8,     // switch the tool off
    };

    explicit FormationMouseEditor(ChartFormations& formations) : m_formations(formations) {}

    unsigned ButtonDown(const FormationFrame& frame, CPoint point, const Tool& tool);
    unsigned MouseMove(const FormationFrame& frame, CPoint point, const Tool& tool);
    unsigned ButtonUp(const FormationFrame& frame, CPoint point, const Tool& tool);
    // Esc and the right button; a drag under way is undone.
    unsigned Cancel(const Tool& tool);
    unsigned DeleteActive();

    // The drawing being placed, its last point following the mouse; null
    // when none.
    const Formation* Pending() const { return m_pending.get(); }
    bool IsDragging() const { return m_drag.has_value(); }

    // Where a point placed at `point` lies in the chart's data in `mode`.
    static FormationPoint Place(const FormationFrame& frame, CPoint point, ICoordinatesConverter::DrawingMode mode);
    // The topmost drawing whose pieces the point touches.
    static Formation* FormationAt(const ChartFormations& formations, const FormationFrame& frame, CPoint point);
    // The index of the selected drawing's point whose handle is under `point`.
    static std::optional<std::size_t> HandleAt(const Formation& formation, const FormationFrame& frame, CPoint point);

private:
    struct Drag {
        std::optional<std::size_t> point;   // none: the whole drawing
        CPoint from;
        std::vector<FormationPoint> original;
    };

    void DropStale(const Tool& tool);
    unsigned Draw(const FormationFrame& frame, CPoint point, const Tool& tool);
    unsigned FixPoint(const FormationFrame& frame, CPoint point, const Tool& tool);
    unsigned Finish(const FormationFrame& frame);
    unsigned Select(const FormationFrame& frame, CPoint point);
    void MoveTo(const FormationFrame& frame, CPoint point, const Tool& tool);

    ChartFormations& m_formations;
    std::shared_ptr<Formation> m_pending;
    CPoint m_pressedAt;
    std::optional<Drag> m_drag;
};
