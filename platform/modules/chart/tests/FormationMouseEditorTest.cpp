#include "platform/modules/chart/FormationMouseEditor.h"

#include "platform/modules/chart/tests/TenRecordFormationFrame.h"

#include <gtest/gtest.h>

namespace {

using Tool = FormationMouseEditor::Tool;
using Mode = ICoordinatesConverter::DrawingMode;

class FormationMouseEditorTest : public ::testing::Test {
protected:
    // A press and a release at the same point.
    unsigned Click(CPoint point, const Tool& tool)
    {
        const unsigned effect = editor.ButtonDown(frame, point, tool);
        return effect | editor.ButtonUp(frame, point, tool);
    }

    TenRecordFormationFrame frame;
    ChartFormations formations;
    FormationMouseEditor editor{formations};
};

TEST_F(FormationMouseEditorTest, ClicksPlaceTheKindsPointsAndTheToolStaysOn)
{
    struct Case {
        FormationType type;
        int clicks;
        std::size_t stored;
    };
    for (const Case& c : {Case{Segment, 2, 2}, Case{Rectangle, 2, 2}, Case{ParallelChannel, 2, 3},
                          Case{AndrewsPitchfork, 3, 3}, Case{FiboProjection, 3, 3}, Case{HorizontalLine, 1, 1},
                          Case{VerticalLine, 1, 1}, Case{Symbol, 1, 1}, Case{TextLabel, 1, 1}}) {
        SCOPED_TRACE(c.type);
        formations.RemoveAll();
        const Tool tool{c.type, Mode::Free, 7, 3};
        for (int i = 0; i < c.clicks; ++i) {
            EXPECT_TRUE(formations.Empty());
            const unsigned effect = Click({200 + 100 * i, 300 - 20 * i}, tool);
            EXPECT_TRUE(effect & FormationMouseEditor::Handled);
            EXPECT_EQ(i + 1 == c.clicks, (effect & FormationMouseEditor::Changed) != 0);
        }
        ASSERT_EQ(formations.All().size(), 1u);
        const Formation* drawn = formations.Active();
        ASSERT_NE(drawn, nullptr);
        EXPECT_EQ(drawn->Type(), c.type);
        EXPECT_EQ(drawn->Points().size(), c.stored);
        EXPECT_EQ(drawn->Points()[0], (FormationPoint{1000.0, 20.0}));
        EXPECT_EQ(drawn->StyleId(), 7);
        EXPECT_EQ(drawn->SymbolId(), 3);
        EXPECT_EQ(editor.Pending(), nullptr);

        // The tool is still on: the next press starts another drawing.
        Click({600, 100}, tool);
        EXPECT_EQ(formations.All().size(), c.clicks == 1 ? 2u : 1u);
        editor.Cancel(tool);
    }
}

// Two clicks on one spot would make a drawing of no size (an arc or fan of
// nothing, never to be seen or picked): the second waits for another spot.
TEST_F(FormationMouseEditorTest, APointOnThePreviousOneIsNotPlaced)
{
    for (const FormationType type : {FiboArcs, FiboFan, AndrewsPitchfork}) {
        SCOPED_TRACE(type);
        formations.RemoveAll();
        const Tool tool{type, Mode::Free, 0, 0};
        Click({200, 300}, tool);
        EXPECT_EQ(Click({200, 300}, tool) & FormationMouseEditor::Changed, 0u);
        ASSERT_NE(editor.Pending(), nullptr);
        EXPECT_EQ(editor.Pending()->Points().size(), 2u) << "still placing the second point";
        Click({300, 250}, tool);
        if (type == AndrewsPitchfork) {
            Click({300, 250}, tool);
            EXPECT_TRUE(formations.Empty());
            Click({300, 350}, tool);
        }
        ASSERT_EQ(formations.All().size(), 1u);
        EXPECT_NE(formations.All()[0]->Points()[0], formations.All()[0]->Points()[1]);
    }
}

TEST_F(FormationMouseEditorTest, ADragPlacesTheNextPointAtItsReleaseWhileTheDrawingFollowsTheMouse)
{
    const Tool tool{Segment};
    editor.ButtonDown(frame, {200, 300}, tool);
    EXPECT_EQ(editor.MouseMove(frame, {400, 200}, tool) & FormationMouseEditor::Repaint, FormationMouseEditor::Repaint);
    ASSERT_NE(editor.Pending(), nullptr);
    EXPECT_EQ(editor.Pending()->Points().back(), (FormationPoint{3000.0, 30.0}));
    EXPECT_TRUE(formations.Empty());

    editor.ButtonUp(frame, {500, 100}, tool);
    ASSERT_EQ(formations.All().size(), 1u);
    EXPECT_EQ(formations.Active()->Points()[1], (FormationPoint{4000.0, 40.0}));
}

TEST_F(FormationMouseEditorTest, EscOrTheRightButtonCancelsAHalfMadeDrawingAndEndsTheTool)
{
    const Tool tool{ParallelChannel};
    Click({200, 300}, tool);
    ASSERT_NE(editor.Pending(), nullptr);
    const unsigned effect = editor.Cancel(tool);
    EXPECT_TRUE(effect & FormationMouseEditor::EndTool);
    EXPECT_EQ(editor.Pending(), nullptr);
    EXPECT_TRUE(formations.Empty());

    // Without a tool there is nothing to end.
    EXPECT_EQ(editor.Cancel(Tool{}), FormationMouseEditor::None);

    // A tool the ribbon switched meanwhile drops the half-made drawing.
    Click({200, 300}, tool);
    EXPECT_EQ(editor.MouseMove(frame, {300, 300}, {Rectangle}), FormationMouseEditor::None);
    EXPECT_EQ(editor.Pending(), nullptr);
    Click({400, 300}, {Rectangle});
    EXPECT_EQ(editor.Pending()->Type(), Rectangle);
}

TEST_F(FormationMouseEditorTest, TheDrawingModePlacesPoints)
{
    // Record 2 sits at x 300: open 12 (y 380), high 14 (y 360), low 10
    // (y 400), close 13 (y 370).
    struct Case {
        Mode mode;
        CPoint press;
        FormationPoint placed;
    };
    for (const Case& c : {
             Case{Mode::Free, {310, 250}, {2100.0, 25.0}},
             Case{Mode::Snapping, {303, 362}, {2000.0, 14.0}},    // near the high
             Case{Mode::Snapping, {297, 372}, {2000.0, 13.0}},    // near the close
             Case{Mode::Snapping, {310, 250}, {2100.0, 25.0}},    // far: free
             Case{Mode::Automatic, {330, 50}, {2000.0, 13.0}},    // the close whatever the row
             Case{Mode::Automatic, {-500, 50}, {0.0, 11.0}},      // before the first record: the first
             Case{Mode::Automatic, {5000, 50}, {9000.0, 20.0}},   // past the last: the last
         }) {
        SCOPED_TRACE(testing::Message() << c.mode << " " << c.press.x << "," << c.press.y);
        EXPECT_EQ(FormationMouseEditor::Place(frame, c.press, c.mode), c.placed);
    }
}

TEST_F(FormationMouseEditorTest, APressSelectsTheTopmostDrawingAndADragMovesItOrOneOfItsPoints)
{
    auto low = Formation::Create(Segment);
    low->Points() = {{1000.0, 20.0}, {5000.0, 20.0}};   // y 300 from x 200 to 600
    auto high = Formation::Create(Rectangle);
    high->Points() = {{3000.0, 25.0}, {4000.0, 15.0}};   // x 400..500, y 250..350
    formations.Add(low, false);
    formations.Add(high, false);

    // On both: the one on top; beside the line within a few pixels: the line.
    EXPECT_TRUE(editor.ButtonDown(frame, {400, 300}, {}) & FormationMouseEditor::Changed);
    EXPECT_EQ(formations.Active(), high.get());
    editor.ButtonUp(frame, {400, 300}, {});
    Click({250, 303}, {});
    EXPECT_EQ(formations.Active(), low.get());

    // A drag on the body moves every point; on a handle only that point.
    editor.ButtonDown(frame, {300, 300}, {});
    editor.MouseMove(frame, {400, 280}, {});
    EXPECT_TRUE(editor.ButtonUp(frame, {400, 280}, {}) & FormationMouseEditor::Changed);
    EXPECT_EQ(low->Points(), (std::vector<FormationPoint>{{2000.0, 22.0}, {6000.0, 22.0}}));
    editor.ButtonDown(frame, {702, 279}, {});
    editor.MouseMove(frame, {800, 100}, {});
    editor.ButtonUp(frame, {800, 100}, {});
    EXPECT_EQ(low->Points(), (std::vector<FormationPoint>{{2000.0, 22.0}, {7000.0, 40.0}}));

    // Esc in the middle of a drag puts the drawing back.
    editor.ButtonDown(frame, {300, 279}, {});
    editor.MouseMove(frame, {350, 100}, {});
    EXPECT_TRUE(editor.Cancel({}) & FormationMouseEditor::Repaint);
    EXPECT_EQ(low->Points(), (std::vector<FormationPoint>{{2000.0, 22.0}, {7000.0, 40.0}}));
    EXPECT_EQ(editor.ButtonUp(frame, {350, 100}, {}), FormationMouseEditor::None);

    // A press on nothing clears the selection and leaves the press to the chart.
    EXPECT_EQ(editor.ButtonDown(frame, {900, 50}, {}), FormationMouseEditor::Changed);
    EXPECT_EQ(formations.Active(), nullptr);
}

TEST_F(FormationMouseEditorTest, AFilledShapeIsHitInsideAnEmptyOneOnlyOnItsOutline)
{
    auto shape = Formation::Create(Ellipse);
    shape->Points() = {{1000.0, 30.0}, {5000.0, 10.0}};
    formations.Add(shape, false);
    EXPECT_EQ(FormationMouseEditor::FormationAt(formations, frame, {400, 300}), nullptr);
    EXPECT_EQ(FormationMouseEditor::FormationAt(formations, frame, {200, 300}), shape.get());
    shape->SetParameter(FormationParam::Fill, SimpleValue(true));
    EXPECT_EQ(FormationMouseEditor::FormationAt(formations, frame, {400, 300}), shape.get());
}

TEST_F(FormationMouseEditorTest, TheEraserAndDeleteRemoveDrawings)
{
    auto first = Formation::Create(HorizontalLine);
    first->Points() = {{0.0, 20.0}};
    auto second = Formation::Create(HorizontalLine);
    second->Points() = {{0.0, 30.0}};
    formations.Add(first, false);
    formations.Add(second, true);

    EXPECT_EQ(Click({500, 100}, {Eraser}), FormationMouseEditor::Handled);   // nothing there
    EXPECT_TRUE(Click({500, 301}, {Eraser}) & FormationMouseEditor::Changed);
    ASSERT_EQ(formations.All().size(), 1u);
    EXPECT_EQ(formations.Active(), second.get());

    EXPECT_TRUE(editor.DeleteActive() & FormationMouseEditor::Changed);
    EXPECT_TRUE(formations.Empty());
    EXPECT_EQ(editor.DeleteActive(), FormationMouseEditor::None);
}

TEST_F(FormationMouseEditorTest, TheAngleLineTakesItsAngleFromTheDrawnDirection)
{
    const Tool tool{AngleLine};
    Click({200, 300}, tool);
    Click({300, 200}, tool);
    ASSERT_NE(formations.Active(), nullptr);
    EXPECT_NEAR(formations.Active()->GetParameter(FormationParam::Angle).AsDouble(), 45.0, 1e-9);
    // Its second handle turns it.
    editor.ButtonDown(frame, {300, 200}, {});
    editor.MouseMove(frame, {200, 200}, {});
    editor.ButtonUp(frame, {200, 200}, {});
    EXPECT_NEAR(formations.Active()->GetParameter(FormationParam::Angle).AsDouble(), 90.0, 1e-9);
}

}   // namespace
