/*
 * Drives the drawing tools of a chart window by sending it mouse and key messages, as a user
 * would. A tool is turned on through m_consumer, clicks then place its points, and the finished
 * drawing appears in the chart's ChartFormations and becomes the active one. The checks read it
 * there, or through ActiveObjectsContainer, where 3 is the context and element number for
 * drawings. Pixel positions are compared through ChartFormationFrame, which converts between them
 * and times and values.
 */
#include "platform/core/StylesContainer.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"
#include "platform/ui/Msg.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"

#include <cmath>

namespace {

// Gives the tests two points inside the price pane, m_b lying 200 pixels right of m_a and 100
// below it, and short helpers for clicks and keys.
class ChartWndFormationsTest : public ActiveChartFixture {
protected:
    void SetUp() override
    {
        // Has to come first: Frame() reads the chart that the base fixture provides.
        ActiveChartFixture::SetUp();
        const CRect pane = Frame().PaneRect();
        m_a = {pane.left + 200, pane.top + 100};
        m_b = {pane.left + 400, pane.top + 200};
    }
    void TearDown() override
    {
        // Turns off a tool a test left on, before the base fixture is taken down.
        m_consumer.FormationToTurnOn(NoFormation);
        ActiveChartFixture::TearDown();
    }
    // Built anew on each call, so it matches the model and window size of that moment; a frame
    // kept across a change of either would convert with old scales.
    ChartFormationFrame Frame() const { return ChartFormationFrame(m_chart->GetModel(), m_chart->GetClientRect()); }
    void Click(CPoint point)
    {
        m_chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(point.x, point.y));
        m_chart->SendMessage(WM_LBUTTONUP, 0, MakeLParam(point.x, point.y));
    }
    void Key(unsigned key) { m_chart->SendMessage(WM_KEYDOWN, key, 0); }
    const ChartFormations& Formations() const { return m_chart->GetFormations(); }

    CPoint m_a;
    CPoint m_b;
};

TEST_F(ChartWndFormationsTest, TheChosenToolDrawsOnTheChartUntilEscEndsIt)
{
    m_consumer.FormationToTurnOn(Segment);
    m_consumer.DefaultFormationStyle(5);
    // A segment needs two points. After the first click nothing is stored yet and no drawing is
    // selected; the second click stores it and makes it active.
    Click(m_a);
    EXPECT_TRUE(Formations().Empty());
    EXPECT_NE(ActiveObjectsContainer::GetActivateContext(), 3);
    Click(m_b);
    ASSERT_EQ(Formations().All().size(), 1u);
    const Formation& drawn = *Formations().All()[0];
    EXPECT_EQ(drawn.StyleId(), 5);
    EXPECT_EQ(ActiveObjectsContainer::GetActivateContext(), 3);
    EXPECT_EQ(ActiveObjectsContainer::GetActiveFormationType(), Segment);
    const ChartFormationFrame frame = Frame();
    // Half a pixel of tolerance, because the click went from pixels to a time and a value and is
    // now converted back.
    EXPECT_NEAR(frame.TimeToX(drawn.Points()[1].time), m_b.x, 0.5);
    EXPECT_NEAR(frame.ValueToY(drawn.Points()[1].value), m_b.y, 0.5);
    // The tool stays on after a drawing is finished, so the next clicks start another without
    // choosing it again.
    EXPECT_EQ(m_consumer.FormationToTurnOn(), Segment);

    // A quick second press comes as a double click: it still places a point.
    Click(m_a);
    m_chart->SendMessage(WM_LBUTTONDBLCLK, MK_LBUTTON, MakeLParam(m_b.x, m_b.y));
    m_chart->SendMessage(WM_LBUTTONUP, 0, MakeLParam(m_b.x, m_b.y));
    EXPECT_EQ(Formations().All().size(), 2u);

    Click(m_a);   // a third drawing begun, then cancelled
    Key(VK_ESCAPE);
    EXPECT_EQ(m_consumer.FormationToTurnOn(), NoFormation);
    // If the point begun before Esc were still held, this click would complete a third segment;
    // the count stays at 2.
    Click(m_b);
    EXPECT_EQ(Formations().All().size(), 2u);

    // The right button ends a tool too.
    m_consumer.FormationToTurnOn(HorizontalLine);
    m_chart->SendMessage(WM_RBUTTONDOWN, 0, MakeLParam(m_a.x, m_a.y));
    EXPECT_EQ(m_consumer.FormationToTurnOn(), NoFormation);
}

TEST_F(ChartWndFormationsTest, ACrossShowsOverThePricesWhileAToolIsOn)
{
    // Moves the mouse and returns the cursor the chart then shows, so each check depends on the
    // place of the last move.
    const auto moveTo = [&](CPoint point) {
        m_chart->SendMessage(WM_MOUSEMOVE, 0, MakeLParam(point.x, point.y));
        return m_chart->GetCursor();
    };
    EXPECT_EQ(moveTo(m_a), CursorShape::Arrow);
    m_consumer.FormationToTurnOn(Segment);
    EXPECT_EQ(moveTo(m_a), CursorShape::Cross);
    const CRect client = m_chart->GetClientRect();
    EXPECT_EQ(moveTo({client.right - 5, m_a.y}), CursorShape::Arrow) << "over the value axis";
    EXPECT_EQ(moveTo(m_b), CursorShape::Cross);
    Key(VK_ESCAPE);
    // No mouse move is sent after Esc, so ending the tool must itself bring the arrow back.
    EXPECT_EQ(m_chart->GetCursor(), CursorShape::Arrow) << "the tool ended";
}

TEST_F(ChartWndFormationsTest, AClickSelectsADrawingElsewhereClearsItAndDeleteRemovesIt)
{
    m_consumer.FormationToTurnOn(HorizontalLine);
    Click(m_a);
    // With the tool still on, the following clicks would draw more lines instead of selecting one.
    m_consumer.FormationToTurnOn(NoFormation);
    Click({m_b.x, m_b.y + 50});
    EXPECT_NE(ActiveObjectsContainer::GetActivateContext(), 3);   // the series selection as before
    // The line lies at m_a's height. This click is 2 pixels below it and 200 to the right of where
    // it was placed, and still hits; the one before was 150 pixels below and missed.
    Click({m_b.x, m_a.y + 2});
    EXPECT_EQ(ActiveObjectsContainer::GetActivateContext(), 3);
    Key(VK_DELETE);
    EXPECT_TRUE(Formations().Empty());
    EXPECT_FALSE(ActiveObjectsContainer::HasFormations());
}

TEST_F(ChartWndFormationsTest, ADuplicateLiesALittleRightAndBelowAndBecomesActive)
{
    m_consumer.FormationToTurnOn(Rectangle);
    Click(m_a);
    Click(m_b);
    ActiveObjectsContainer::DuplicateActiveFormation();
    ASSERT_EQ(Formations().All().size(), 2u);
    // The copy is added after the original, so its index is 1. Its first point moves by 10 pixels
    // on each axis, from 200, 100 in the pane to 210, 110.
    EXPECT_EQ(Formations().ActiveIndex(), 1u);
    const ChartFormationFrame frame = Frame();
    const FormationPoint& copy = Formations().Active()->Points()[0];
    EXPECT_NEAR(frame.TimeToX(copy.time), m_a.x + 10, 0.5);
    EXPECT_NEAR(frame.ValueToY(copy.value), m_a.y + 10, 0.5);
}

TEST_F(ChartWndFormationsTest, AStyleIsPreviewedOnTheSelectedDrawingUntilAppliedOrCancelled)
{
    auto named = std::make_shared<StyleFormation>();
    const int id = StylesContainer::Instance().AddStyle(named);
    m_consumer.FormationToTurnOn(Segment);
    Click(m_a);
    Click(m_b);
    const Formation& drawn = *Formations().Active();

    // During a preview the two answers differ on purpose: the active element reports the style
    // tried out, while the drawing keeps its own id, 0, until OnApplyStyle writes the new one.
    ActiveObjectsContainer::OnChangeStyle(3, id);
    EXPECT_EQ(ActiveObjectsContainer::GetActiveElementStyleId(3), id);
    EXPECT_EQ(drawn.StyleId(), 0);
    ActiveObjectsContainer::OnCancelStyle();
    EXPECT_EQ(ActiveObjectsContainer::GetActiveElementStyleId(3), 0);

    ActiveObjectsContainer::OnChangeStyle(3, id);
    ActiveObjectsContainer::OnApplyStyle();
    EXPECT_EQ(drawn.StyleId(), id);
    EXPECT_EQ(ActiveObjectsContainer::GetActiveElementStyleId(3), id);

    // New drawings take the module's default drawing style.
    GetChartConsumer()->DefaultFormationStyle(id);
    EXPECT_EQ(ActiveObjectsContainer::GetAutoStyle(3), named);
    // The default goes back to 0 before the style is removed, so that it does not keep an id that
    // leads nowhere.
    GetChartConsumer()->DefaultFormationStyle(0);
    StylesContainer::Instance().RemoveStyle(named);
}

// Without a named drawing style the style edited for drawings is the one
// they draw with: the window style's, so an edit shows on the selected
// drawing and on the next one drawn.
TEST_F(ChartWndFormationsTest, TheDrawingStyleEditedIsTheOneTheDrawingsDrawWith)
{
    m_consumer.FormationToTurnOn(Segment);
    Click(m_a);
    Click(m_b);
    ASSERT_NE(Formations().Active(), nullptr);
    const std::shared_ptr<StyleBase> edited = ActiveObjectsContainer::GetAutoStyle(3);
    ASSERT_NE(edited, nullptr);
    // The same object and not an equal copy, which is why the pen set below reaches the drawing
    // without any apply step.
    EXPECT_EQ(edited, m_chart->GetWindowStyle()->GetRelatedStyle(StyleChartWindow::FormationStyle));
    const Pen wide{Pen::Solid, 5, RGB(1, 2, 3)};
    edited->SetGdiObject(StyleFormation::BaseLine, wide);
    const auto drawn = ActiveObjectsContainer::GetStyle(3);
    ASSERT_NE(drawn, nullptr);
    // The object found can be of more than one kind, and std::get throws if it is not a pen.
    EXPECT_EQ(std::get<Pen>(*drawn->GetGdiObject(StyleFormation::BaseLine)), wide) << "on the selected drawing";

    Key(VK_ESCAPE);
    m_consumer.FormationToTurnOn(Segment);
    // Drawn 40 pixels lower than the first segment. It becomes the active drawing, so GetStyle(3)
    // below answers for it.
    Click({m_a.x, m_a.y + 40});
    Click({m_b.x, m_b.y + 40});
    ASSERT_EQ(Formations().All().size(), 2u);
    const auto next = ActiveObjectsContainer::GetStyle(3);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(std::get<Pen>(*next->GetGdiObject(StyleFormation::BaseLine)), wide) << "on a new drawing";
}

TEST_F(ChartWndFormationsTest, TheWindowFileKeepsTheDrawings)
{
    m_consumer.FormationToTurnOn(TextLabel);
    // A text label needs one point only, so a single click completes it.
    Click(m_a);
    ASSERT_EQ(m_chart->GetState().formations.size(), 1u);
    EXPECT_EQ(m_chart->GetState().formations[0]->Type(), TextLabel);
}

}   // namespace
