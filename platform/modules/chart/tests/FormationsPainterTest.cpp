/*
 * Paints drawings onto a recording surface and checks the lines, fills, texts and handles that
 * reach it. The fixture holds the frame, the chart's drawings and the recorder; a test adds
 * drawings, calls Paint and inspects the recorded calls in their order. In this frame time t lies
 * at x = 100 + t / 10 and value v at y = 500 - 10v, so (1000, 20) is (200, 300). Recordings pile
 * up over several paints, so a test that paints twice clears them in between.
 */
#include "platform/modules/chart/FormationsPainter.h"

#include "platform/modules/chart/ChartFormations.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/chart/tests/TenRecordFormationFrame.h"
#include "platform/ui/FixedPitchGraphics.h"

#include <gtest/gtest.h>

namespace {

// Keeps what a paint drew.
class RecordingGraphics : public FixedPitchGraphics {
public:
    // Serves polylines and fills alike; a fill keeps its colour in the pen, with width 0.
    struct Line {
        std::vector<CPoint> points;
        Pen pen;
    };
    void DrawPolyline(std::span<const CPoint> points, const Pen& pen) override
    {
        // The points are copied because a span does not own them and the painter's buffer may be
        // gone when the test looks.
        lines.push_back({{points.begin(), points.end()}, pen});
    }
    void FillPolygon(std::span<const CPoint> points, COLORREF color, int) override
    {
        fills.push_back({{points.begin(), points.end()}, Pen{Pen::Solid, 0, color}});
    }
    int DrawText(const std::wstring& text, CRect& rect, unsigned format) override
    {
        texts.push_back(text);
        // The base class still does its work, so the painter gets the return value and rectangle
        // it would get without the recording.
        return FixedPitchGraphics::DrawText(text, rect, format);
    }
    // Only counted: the tests use the number of solid rectangles as the number of selection
    // handles.
    void FillSolidRect(const CRect&, COLORREF) override { ++rects; }
    // Keeps the last rectangle as given, without intersecting it with an earlier one.
    void IntersectClipRect(const CRect& rect) override { clip = rect; }

    std::vector<Line> lines;
    std::vector<Line> fills;
    std::vector<std::wstring> texts;
    int rects = 0;
    CRect clip;
};

class FormationsPainterTest : public ::testing::Test {
protected:
    // The returned pointer and the collection share the drawing, so parameters set later show in
    // the next paint.
    std::shared_ptr<Formation> Add(FormationType type, std::vector<FormationPoint> points, bool active = false)
    {
        auto formation = Formation::Create(type);
        formation->Points() = std::move(points);
        formations.Add(formation, active);
        return formation;
    }
    void Paint(const FormationsPainter::Options& options = {})
    {
        FormationsPainter::Paint(graphics, frame, formations, nullptr, options);
    }

    TenRecordFormationFrame frame;
    ChartFormations formations;
    RecordingGraphics graphics;
    // A style with its defaults, to compare with the pens used when the options name no style.
    const StyleFormation style;
};

TEST_F(FormationsPainterTest, ALineGoesOnToThePaneEdgeWithTheExtensionPen)
{
    Add(Ray, {{1000.0, 20.0}, {2000.0, 25.0}});   // (200, 300) to (300, 250)
    Paint();
    EXPECT_EQ(graphics.clip, frame.PaneRect());
    // One piece between the points and one beyond the second. A ray does not extend backwards, so
    // there is no third.
    ASSERT_EQ(graphics.lines.size(), 2u);
    EXPECT_EQ(graphics.lines[0].points, (std::vector<CPoint>{{200, 300}, {300, 250}}));
    EXPECT_EQ(graphics.lines[0].pen, std::get<Pen>(*style.GetGdiObject(StyleFormation::BaseLine)));
    EXPECT_EQ(graphics.lines[1].pen, std::get<Pen>(*style.GetGdiObject(StyleFormation::Extension)));
    // It leaves the pane through the top, a few pixels beyond it.
    EXPECT_EQ(graphics.lines[1].points.back(), (CPoint{808, -4}));
}

TEST_F(FormationsPainterTest, TheChannelsSecondLineRunsThroughItsThirdPoint)
{
    // (200, 300) to (400, 200); the third point 50 pixels below the first
    // line, at its start or halfway along.
    for (FormationPoint third : {FormationPoint{1000.0, 15.0}, FormationPoint{2000.0, 20.0}}) {
        // Drawings and recorded lines are both cleared, or the second round would count four
        // lines.
        formations.RemoveAll();
        graphics.lines.clear();
        Add(ParallelChannel, {{1000.0, 20.0}, {3000.0, 30.0}, third});
        Paint();
        ASSERT_EQ(graphics.lines.size(), 2u);
        // The first line passes y 300 at x 200 and y 250 at x 300. The third points, (200, 350)
        // and (300, 300), are both 50 below it, so they give the same second line.
        EXPECT_EQ(graphics.lines[1].points, (std::vector<CPoint>{{200, 350}, {400, 250}}));
    }
}

TEST_F(FormationsPainterTest, ValuesAndLabelsShowOnlyWhenTheirSwitchesAreOn)
{
    auto line = Add(HorizontalLine, {{1000.0, 20.0}});
    line->SetParameter(FormationParam::ShowLabel, SimpleValue(true));
    line->SetParameter(FormationParam::Name, SimpleValue(std::wstring(L"Wsparcie")));
    Paint();
    // The line's value is shown without having been switched on.
    EXPECT_EQ(graphics.texts, (std::vector<std::wstring>{L"20,00", L"Wsparcie"}));

    graphics.texts.clear();
    FormationsPainter::Options noLabels;
    // The drawing's own ShowLabel stays on, so this shows that the paint option alone can hide the
    // label. The value is hidden by the drawing's parameter instead.
    noLabels.showLabels = false;
    line->SetParameter(FormationParam::ShowLineValue, SimpleValue(false));
    Paint(noLabels);
    EXPECT_TRUE(graphics.texts.empty());
}

TEST_F(FormationsPainterTest, ShapesFillWithTheirStyleAndTheSelectedOneShowsItsHandles)
{
    auto box = Add(Rectangle, {{1000.0, 30.0}, {3000.0, 10.0}}, true);
    auto named = std::make_shared<StyleFormation>();
    named->SetValue(StyleFormation::Fill, static_cast<int>(RGB(1, 2, 3)));
    named->SetGdiObject(StyleFormation::BaseLine, Pen{Pen::Dot, 2, RGB(4, 5, 6)});
    FormationsPainter::Options options;
    // Captures `named` by reference, so it must live as long as the options are used for painting.
    options.style = [&](const Formation&) { return named; };

    Paint(options);
    // The style has a fill colour, but the shape is filled only once its Fill parameter is on.
    EXPECT_TRUE(graphics.fills.empty());
    ASSERT_EQ(graphics.lines.size(), 1u);
    EXPECT_EQ(graphics.lines[0].pen, (Pen{Pen::Dot, 2, RGB(4, 5, 6)}));
    // Four corners, with the first repeated at the end.
    EXPECT_EQ(graphics.lines[0].points.size(), 5u);   // closed
    EXPECT_EQ(graphics.rects, 2);                     // a handle per point

    box->SetParameter(FormationParam::Fill, SimpleValue(true));
    formations.Activate(nullptr);
    // A fresh recorder drops the lines, fills and handle count of the first paint together.
    graphics = RecordingGraphics{};
    Paint(options);
    ASSERT_EQ(graphics.fills.size(), 1u);
    EXPECT_EQ(graphics.fills[0].pen.color, RGB(1, 2, 3));
    // The drawing is no longer active, so it loses its handles while its fill stays.
    EXPECT_EQ(graphics.rects, 0);
}

}   // namespace
