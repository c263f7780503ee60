/*
 * Paints drawings onto the price pane in list order, so a later one covers an earlier one. The
 * static Paint clips to the pane and runs one Painter over the list, then over the drawing being
 * placed. For each, Painter looks up the style, has FormationShapes turn the drawing into pixel
 * pieces and draws those, then the name label and, for the active drawing, its handles. Pieces,
 * label and handles are placed through the same frame, so they line up.
 */
#include "platform/modules/chart/FormationsPainter.h"

#include "platform/modules/chart/ChartFormations.h"
#include "platform/modules/chart/FormationFrame.h"
#include "platform/modules/chart/FormationHitTest.h"
#include "platform/modules/chart/FormationShapes.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/ui/Graphics.h"

#include <cmath>

namespace {

// Shapes are filled see-through, so the bars stay readable under them.
constexpr int kFillAlpha = 110;
constexpr int kHandleHalf = 3;
constexpr int kLabelPadding = 3;
constexpr int kConnectorLength = 12;

COLORREF Color(const StyleFormation& style, int parameter)
{
    return static_cast<COLORREF>(style.GetValue(parameter));
}

// A parameter that is unset or holds another type of object gives a default-made T, so callers
// need no check of their own.
template <class T>
T Object(const StyleFormation& style, int parameter)
{
    const auto object = style.GetGdiObject(parameter);
    return object && std::holds_alternative<T>(*object) ? std::get<T>(*object) : T{};
}

class Painter {
public:
    Painter(Graphics& graphics, const FormationFrame& frame, const FormationsPainter::Options& options)
        : g(graphics), m_frame(frame), m_options(options)
    {
    }

    // The pieces go first, so that the label and the handles lie over the lines.
    void Paint(const Formation& formation, bool active)
    {
        const std::shared_ptr<StyleFormation> style = StyleOf(formation);
        std::vector<FormationPrimitive> pieces;
        FormationShapes::Build(formation, m_frame, pieces);
        for (const FormationPrimitive& piece : pieces)
            PaintPiece(piece, *style);
        // A text label gets no name box, as its pieces already carry its text.
        if (m_options.showLabels && formation.GetParameter(FormationParam::ShowLabel).AsBool() &&
            formation.Type() != TextLabel)
            PaintLabel(formation, *style);
        if (active)
            PaintHandles(formation);
    }

private:
    // The callback may be unset or return null; both end at one default style, made on first use
    // and shared by later calls.
    std::shared_ptr<StyleFormation> StyleOf(const Formation& formation) const
    {
        if (m_options.style)
            if (auto style = m_options.style(formation))
                return style;
        static const auto fallback = std::make_shared<StyleFormation>();
        return fallback;
    }

    void PaintPiece(const FormationPrimitive& piece, const StyleFormation& style)
    {
        if (piece.points.empty())
            return;
        const Pen pen = Object<Pen>(style, piece.extension ? StyleFormation::Extension : StyleFormation::BaseLine);
        switch (piece.kind) {
        case FormationPrimitive::Kind::Polyline: g.DrawPolyline(piece.points, pen); break;
        case FormationPrimitive::Kind::Polygon: {
            if (piece.filled)
                g.FillPolygon(piece.points, Color(style, StyleFormation::Fill), kFillAlpha);
            // The polyline is closed by adding the first point again: A, B, C is drawn as A, B, C,
            // A. The early return for empty points keeps front() valid here.
            std::vector<CPoint> closed = piece.points;
            closed.push_back(closed.front());
            g.DrawPolyline(closed, pen);
            break;
        }
        case FormationPrimitive::Kind::Text: {
            g.SetFont(Object<Font>(style, StyleFormation::TextFont));
            g.SetTextColor(Color(style, StyleFormation::TextColor));
            g.SetBkMode(Graphics::BkMode::Transparent);
            // The rectangle comes from a function shared with the hit test. The font has to be set
            // before this, because the text is measured with it.
            CRect rect = FormationHitTest::TextRect(piece, g.GetTextExtent(piece.text));
            g.DrawText(piece.text, rect, DT_LEFT | DT_TOP | DT_SINGLELINE | DT_NOPREFIX);
            break;
        }
        case FormationPrimitive::Kind::Symbol: PaintSymbol(piece); break;
        }
    }

    void PaintSymbol(const FormationPrimitive& piece)
    {
        if (const Image* symbol = GetFormationSymbolsContainerInstance()->Find(piece.symbolId))
            FormationSymbolsContainer::DrawCentred(g, *symbol, piece.points[0]);
    }

    // The name in a framed box above and right of the first point.
    void PaintLabel(const Formation& formation, const StyleFormation& style)
    {
        const std::wstring name = formation.GetParameter(FormationParam::Name).AsText();
        if (name.empty() || formation.Points().empty())
            return;
        g.SetFont(Object<Font>(style, StyleFormation::TextFont));
        const CSize extent = g.GetTextExtent(name);
        const FormationPoint& first = formation.Points().front();
        const CPoint at{static_cast<int>(std::lround(m_frame.TimeToX(first.time))),
                        static_cast<int>(std::lround(m_frame.ValueToY(first.value)))};
        // A connector leads from the point to the label, unless the drawing
        // switched it off.
        const SimpleValue connector = formation.GetParameter(FormationParam::ShowConnector);
        // An empty value counts as on; a false one drops the line and narrows the gap from 12 to 3
        // pixels.
        const bool connected = connector.IsEmpty() || connector.AsBool();
        const int offset = connected ? kConnectorLength : kLabelPadding;
        const int x = at.x + offset;
        const int y = at.y - offset;
        // For a point at 100, 200 with a 40 by 12 text and the connector on, x is 112 and y is
        // 188, so the box runs from 112, 170 to 158, 188.
        CRect box{x, y - extent.cy - 2 * kLabelPadding, x + extent.cx + 2 * kLabelPadding, y};
        if (connected)
            g.DrawLine(at, {box.left, box.bottom}, Pen{Pen::Solid, 1, Color(style, StyleFormation::Connector)});
        g.FillSolidRect(box, Color(style, StyleFormation::LabelBack));
        g.DrawRectangle(box, Pen{Pen::Solid, 1, Color(style, StyleFormation::LabelFrame)});
        g.SetTextColor(Color(style, StyleFormation::LabelText));
        g.SetBkMode(Graphics::BkMode::Transparent);
        g.DrawText(name, box, DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_NOPREFIX);
    }

    void PaintHandles(const Formation& formation)
    {
        for (const FormationPoint& point : formation.Points()) {
            const int x = static_cast<int>(std::lround(m_frame.TimeToX(point.time)));
            const int y = static_cast<int>(std::lround(m_frame.ValueToY(point.value)));
            // Right and bottom edges are exclusive, hence the + 1: x = 50 gives 47 to 54, which is
            // 7 pixels with the point on the middle one.
            const CRect handle{x - kHandleHalf, y - kHandleHalf, x + kHandleHalf + 1, y + kHandleHalf + 1};
            g.FillSolidRect(handle, RGB(255, 255, 255));
            g.DrawRectangle(handle, Pen{Pen::Solid, 1, m_options.markers});
        }
    }

    // These are references, so a Painter must not outlive the Paint call that made it.
    Graphics& g;
    const FormationFrame& m_frame;
    const FormationsPainter::Options& m_options;
};

}   // namespace

void FormationsPainter::Paint(Graphics& graphics, const FormationFrame& frame, const ChartFormations& formations,
                              const Formation* pending, const Options& options)
{
    // Returning before Save keeps Save and Restore paired.
    if (formations.Empty() && !pending)
        return;
    graphics.Save();
    graphics.IntersectClipRect(frame.PaneRect());
    Painter painter(graphics, frame, options);
    // Matched by address; when nothing is active, the null pointer matches no drawing.
    const Formation* active = formations.Active();
    for (const auto& formation : formations.All())
        painter.Paint(*formation, formation.get() == active);
    // The drawing being placed may still lack points; Build then gives no pieces to draw.
    if (pending)
        painter.Paint(*pending, false);
    graphics.Restore();
}
