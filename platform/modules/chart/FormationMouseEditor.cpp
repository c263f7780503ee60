/*
 * Turns mouse presses, moves and releases on a chart into edits of its drawings. A press first
 * drops a half-made drawing of another tool, then erases, places a point or selects, depending on
 * the tool. The drawing being placed lives in m_pending, and its last point is a preview that
 * moves with the mouse until Finish hands the drawing to the collection. A selected drawing is
 * moved through m_drag, which keeps the press position and a copy of the points as they were. The
 * handlers answer with Effect flags and paint nothing themselves.
 */
#include "platform/modules/chart/FormationMouseEditor.h"

#include "platform/modules/chart/FormationFrame.h"
#include "platform/modules/chart/FormationShapes.h"
#include "platform/modules/chart/FormationHitTest.h"

#include <algorithm>
#include <cmath>

namespace {

using Price = FormationFrame::Price;

// The reach is a square, not a circle: each axis is checked on its own, and the limit itself still
// counts. With 0 pixels only the identical position is near.
bool Near(CPoint a, CPoint b, int pixels)
{
    return std::abs(a.x - b.x) <= pixels && std::abs(a.y - b.y) <= pixels;
}

// Rounds to whole pixels, so points that look the same on screen compare equal even when their
// times or values differ slightly.
CPoint ToPixels(const FormationFrame& frame, const FormationPoint& point)
{
    return {static_cast<int>(std::lround(frame.TimeToX(point.time))),
            static_cast<int>(std::lround(frame.ValueToY(point.value)))};
}

}   // namespace

FormationPoint FormationMouseEditor::Place(const FormationFrame& frame, CPoint point,
                                           ICoordinatesConverter::DrawingMode mode)
{
    const FormationPoint free{frame.XToTime(point.x), frame.YToValue(point.y)};
    const std::size_t count = frame.RecordCount();
    if (mode == ICoordinatesConverter::Free || count == 0)
        return free;
    // The nearest record is taken, and a position outside the data is clamped to its first or last
    // record. With 100 records, 12.4 gives 12, -3 gives 0 and 130 gives 99. The early return above
    // guarantees that count - 1 does not wrap round.
    const double position = std::round(frame.RecordPositionOf(free.time));
    const auto record = static_cast<std::size_t>(std::clamp(position, 0.0, static_cast<double>(count - 1)));
    const double time = frame.TimeOfRecordPosition(static_cast<double>(record));
    if (mode == ICoordinatesConverter::Automatic)
        return {time, frame.RecordPrice(record, Price::Close)};
    // Snapping: the record's price nearest the mouse, when near enough.
    std::optional<double> best;
    // The half pixel lets a price a fraction over the whole-pixel limit still snap. The limit then
    // shrinks to the best distance found so far, and on a tie the later price in the list wins.
    double bestDistance = kSnapPixels + 0.5;
    for (Price price : {Price::Open, Price::High, Price::Low, Price::Close}) {
        const double value = frame.RecordPrice(record, price);
        // The horizontal gap to the record counts too, so between widely spaced records a point
        // can stay free even at the height of a price.
        const double distance = std::hypot(frame.TimeToX(time) - point.x, frame.ValueToY(value) - point.y);
        if (distance <= bestDistance) {
            bestDistance = distance;
            best = value;
        }
    }
    // With no price in reach the point keeps the mouse's own time as well, not the record's.
    return best ? FormationPoint{time, *best} : free;
}

Formation* FormationMouseEditor::FormationAt(const ChartFormations& formations, const FormationFrame& frame,
                                             CPoint point)
{
    const auto& all = formations.All();
    // Goes backwards so that the last drawing in the list wins where several overlap. The pieces
    // are built anew for this test, so a hit follows the frame's current scale. The returned
    // pointer still belongs to the collection.
    for (auto it = all.rbegin(); it != all.rend(); ++it) {
        std::vector<FormationPrimitive> pieces;
        FormationShapes::Build(**it, frame, pieces);
        if (FormationHitTest::Hits(pieces, point))
            return it->get();
    }
    return nullptr;
}

std::optional<std::size_t> FormationMouseEditor::HandleAt(const Formation& formation, const FormationFrame& frame,
                                                          CPoint point)
{
    const auto& points = formation.Points();
    // The decrement inside the condition lets the unsigned index count down to 0 and stop, also
    // for an empty list. Where handles overlap, the later point is taken.
    for (std::size_t i = points.size(); i-- > 0;)
        if (Near(ToPixels(frame, points[i]), point, kHandleRadius))
            return i;
    return std::nullopt;
}

unsigned FormationMouseEditor::ButtonDown(const FormationFrame& frame, CPoint point, const Tool& tool)
{
    // Kept even when the press is then ignored; ButtonUp measures from here whether the mouse was
    // dragged.
    m_pressedAt = point;
    DropStale(tool);
    // A new action must start inside the pane, but the next point of a drawing already begun may
    // lie outside it.
    if (!m_pending && !frame.PaneRect().PtInRect(point))
        return None;
    // The eraser takes the press even when it hits nothing, so a miss does not fall through to
    // selecting.
    if (tool.type == Eraser) {
        Formation* hit = FormationAt(m_formations, frame, point);
        return hit && m_formations.Remove(hit) ? Handled | Changed : Handled;
    }
    if (tool.type != NoFormation)
        return Draw(frame, point, tool);
    return Select(frame, point);
}

unsigned FormationMouseEditor::Draw(const FormationFrame& frame, CPoint point, const Tool& tool)
{
    // The drawing has been started by an earlier press, so this one fixes its next point instead
    // of creating another.
    if (m_pending)
        return FixPoint(frame, point, tool);
    m_pending = Formation::Create(tool.type);
    m_pending->StyleId(tool.styleId);
    m_pending->SymbolId(tool.symbolId);
    const FormationPoint placed = Place(frame, point, tool.mode);
    m_pending->Points() = {placed};
    // One-point kinds are complete with the press and never stay pending.
    if (FormationShapes::PointCount(tool.type) == 1)
        return Finish(frame);
    // The first point is stored twice: once fixed, once as the preview. From here on a pending
    // drawing has at least two points, which FixPoint relies on when it looks at the last but one.
    m_pending->Points().push_back(placed);   // follows the mouse
    return Handled | Repaint;
}

unsigned FormationMouseEditor::FixPoint(const FormationFrame& frame, CPoint point, const Tool& tool)
{
    auto& points = m_pending->Points();
    const FormationPoint placed = Place(frame, point, tool.mode);
    // A point on the one before would leave a drawing of no size, which
    // shows nothing and cannot be picked: the tool waits for another.
    if (ToPixels(frame, placed) == ToPixels(frame, points[points.size() - 2]))
        return Handled;
    // The preview becomes the fixed point, and a new preview is added while points are missing. A
    // three-point kind goes from {A, mouse} to {A, B, B}, and the next accepted point makes it {A,
    // B, C} and finishes it.
    points.back() = placed;
    if (static_cast<int>(points.size()) >= FormationShapes::PointCount(m_pending->Type()))
        return Finish(frame);
    points.push_back(placed);
    return Handled | Repaint;
}

unsigned FormationMouseEditor::Finish(const FormationFrame& frame)
{
    auto& points = m_pending->Points();
    // An angle line is painted from its Angle parameter, and its second point only gives the
    // length. The angle must therefore be stored before the drawing is added.
    if (m_pending->Type() == AngleLine)
        m_pending->SetParameter(FormationParam::Angle,
                                SimpleValue(FormationShapes::AngleTowards(*m_pending, frame, ToPixels(frame, points[1]))));
    // The user places two points of a channel; the third is derived here. The offset is added in
    // pixels, where y grows downwards, so a first point at y 200 puts the second line through y
    // 230 whatever the value scale.
    if (m_pending->Type() == ParallelChannel) {
        const double below = frame.YToValue(frame.ValueToY(points[0].value) + kChannelWidthPixels);
        points.push_back({points[0].time, below});
    }
    m_formations.Add(std::move(m_pending), true);
    return Handled | Changed;
}

unsigned FormationMouseEditor::Select(const FormationFrame& frame, CPoint point)
{
    Formation* active = m_formations.Active();
    // The selected drawing's handles are tried before any drawing's pieces, so they can be grabbed
    // even where another drawing lies over them.
    if (active)
        if (const auto handle = HandleAt(*active, frame, point)) {
            m_drag = Drag{handle, point, active->Points()};
            return Handled | Repaint;
        }
    Formation* hit = FormationAt(m_formations, frame, point);
    if (!hit) {
        m_formations.Activate(nullptr);
        // A press on empty space drops the selection but is not reported as Handled, so the owner
        // may still use it for something else.
        return active ? Changed : None;
    }
    m_formations.Activate(hit);
    // The same press that selects a drawing also starts moving it as a whole.
    m_drag = Drag{std::nullopt, point, hit->Points()};
    return hit == active ? Handled | Repaint : Handled | Changed;
}

// Only the type is compared, so a change of style, symbol or mode keeps the drawing under way. The
// mouse handlers call this before they look at m_pending.
void FormationMouseEditor::DropStale(const Tool& tool)
{
    // The ribbon chose another tool (or none) meanwhile.
    if (m_pending && m_pending->Type() != tool.type)
        m_pending.reset();
}

unsigned FormationMouseEditor::MouseMove(const FormationFrame& frame, CPoint point, const Tool& tool)
{
    DropStale(tool);
    if (m_pending) {
        m_pending->Points().back() = Place(frame, point, tool.mode);
        return Handled | Repaint;
    }
    if (!m_drag || !m_formations.Active())
        return None;
    MoveTo(frame, point, tool);
    return Handled | Repaint;
}

void FormationMouseEditor::MoveTo(const FormationFrame& frame, CPoint point, const Tool& tool)
{
    Formation& formation = *m_formations.Active();
    auto& points = formation.Points();
    // The saved points no longer match the drawing's, so indexes taken from them could run past
    // its end.
    if (points.size() != m_drag->original.size())
        return;
    if (m_drag->point) {
        points[*m_drag->point] = Place(frame, point, tool.mode);
        // Moving the second point turns the line; moving the first leaves its angle as it is.
        if (formation.Type() == AngleLine && *m_drag->point == 1)
            formation.SetParameter(FormationParam::Angle, SimpleValue(FormationShapes::AngleTowards(formation, frame, point)));
        return;
    }
    // The whole drawing moves by records, so it keeps its shape across
    // nights and weekends.
    const double records = frame.RecordPositionOf(frame.XToTime(point.x)) -
                           frame.RecordPositionOf(frame.XToTime(m_drag->from.x));
    // Both offsets are measured from the press and applied to the saved points, not to the last
    // position, so rounding does not add up over many moves. Pressed at record 10 with the mouse
    // now at 14, a point saved at record 7 goes to 11.
    const double values = frame.YToValue(point.y) - frame.YToValue(m_drag->from.y);
    for (std::size_t i = 0; i < points.size(); ++i) {
        const FormationPoint& was = m_drag->original[i];
        points[i] = {frame.TimeOfRecordPosition(frame.RecordPositionOf(was.time) + records), was.value + values};
    }
}

unsigned FormationMouseEditor::ButtonUp(const FormationFrame& frame, CPoint point, const Tool& tool)
{
    DropStale(tool);
    if (m_pending) {
        // A drag from the press places the next point where it ends.
        if (!Near(point, m_pressedAt, kDragPixels))
            return FixPoint(frame, point, tool);
        // A release close to its press is a plain click: the preview goes on following the mouse
        // until the next press. After a press at (100, 100), a release at (103, 98) is a click,
        // while (105, 100) fixes a point.
        return Handled;
    }
    if (!m_drag)
        return None;
    // Zero tolerance: a release one pixel away already counts as a move and is reported as
    // Changed.
    const bool moved = !Near(point, m_drag->from, 0);
    m_drag.reset();
    return moved ? Handled | Changed : Handled;
}

unsigned FormationMouseEditor::Cancel(const Tool& tool)
{
    bool dropped = m_pending != nullptr;
    m_pending.reset();
    // A drag under way puts the drawing back where it was.
    if (Formation* active = m_formations.Active(); m_drag && active) {
        active->Points() = m_drag->original;
        dropped = true;
    }
    m_drag.reset();
    // Without a tool the event is claimed only if something was dropped or put back. With one, the
    // tool ends even when nothing was half-made.
    if (tool.type == NoFormation)
        return dropped ? Handled | Repaint : None;
    return Handled | Repaint | EndTool;
}

unsigned FormationMouseEditor::DeleteActive()
{
    // While a drawing is being placed, the selected one is left alone: the test stops before
    // RemoveActive is called.
    if (m_pending || !m_formations.RemoveActive())
        return None;
    // The saved points belonged to the removed drawing; kept, they could be applied to the next
    // one selected.
    m_drag.reset();
    return Handled | Changed;
}
