/*
 * Drives the chart's display parameters through the static calls of ActiveObjectsContainer and
 * checks the outcome in what the chart would paint. A parameter is addressed by a context (0
 * window, 1 selected pane, 2 series, 3 selected drawing) and a number. ChangeCbsParams leaves a
 * pending value that already shows, ApplyCbsParams keeps it, CancelCbsParams drops what is still
 * pending, and CbsRestore clears what was applied. Styles go through the same preview, apply and
 * cancel steps with OnChangeStyle. One test works on style objects alone, without a chart, to
 * check the limits on stored and directly set values.
 */
#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartDisplayParams.h"
#include "platform/modules/chart/FormationsSerializer.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"

#include <functional>

using AOC = ActiveObjectsContainer;

namespace {

// Reads the painted result back from the fixture's chart, so the tests compare the look or style
// in effect and not only the number that was stored.
class ChartDisplayParamsTest : public ActiveChartFixture {
protected:
    ChartPainter::Look Look() const { return m_chart->GetPaintLook(); }
    // The pane context paints the selected pane only.
    ChartPainter::Look LookOf(int context) const
    {
        // Series parameters (context 2) are painted with the window's look, so every context but
        // the pane's reads GetPaintLook.
        return context == 1 ? m_chart->GetSelectedPaneLook() : m_chart->GetPaintLook();
    }
    // A segment made the selected drawing.
    Formation& AddSelectedDrawing()
    {
        auto formation = Formation::Create(Segment);
        formation->Points() = {{0.0, 10.0}, {1.0, 11.0}};
        // The reference has to be taken before the move on the next line, which leaves the local
        // pointer empty. The chart's collection then owns the drawing, and the reference is good
        // for as long as it stays there.
        Formation& added = *formation;
        m_chart->GetFormations().Add(std::move(formation), true);
        return added;
    }
    std::shared_ptr<StyleFormation> DrawingStyle() const
    {
        // The cast gives null if context 3 yields some other kind of style; callers dereference
        // the result unchecked, so they select a drawing first.
        return std::dynamic_pointer_cast<StyleFormation>(AOC::GetStyle(3));
    }
};

// std::get throws std::bad_variant_access if the parameter holds a font, so pass only numbers of
// pen parameters.
Pen PenOf(const StyleBase& style, int parameter) { return std::get<Pen>(*style.GetGdiObject(parameter)); }

// Every parameter of the window, pane and series contexts: a pending value
// reaches what the chart paints, reads back, and Cancel puts the painted
// value back.
TEST_F(ChartDisplayParamsTest, EachWindowAndSeriesParameterChangesThePaintedLookUntilCancelled)
{
    using L = ChartPainter::Look;
    // The painted value is widened to long long so that colours, switches, widths and pen styles
    // all compare with the int in the row without sign trouble.
    struct Case {
        int context;
        int param;
        int value;
        std::function<long long(const L&)> painted;
    };
    // These helpers build the reader for a row. The member pointer or index is captured by value
    // because the reader is called long after the helper has returned.
    const auto colour = [](COLORREF L::*field) { return [field](const L& l) { return static_cast<long long>(l.*field); }; };
    const auto flag = [](bool L::*field) { return [field](const L& l) { return static_cast<long long>(l.*field); }; };
    const auto indicator = [](std::size_t i) { return [i](const L& l) { return static_cast<long long>(l.indicators[i]); }; };
    // Each colour in the table is different, so a value that lands in another row's field can't
    // pass for the right one. The switches are set to 0, which requires them to be on by default.
    const std::vector<Case> cases = {
        {0, 1, 0x010203, colour(&L::majorGrid)},
        {0, 4, 0, flag(&L::horizontalGrid)},
        {0, 5, 0, flag(&L::verticalGrid)},
        {0, 6, 0x040506, colour(&L::back)},
        {1, 6, 0x070809, colour(&L::back)},
        {0, 7, 0, flag(&L::colorLabels)},
        {0, 8, 0x0A0B0C, colour(&L::titleText)},
        {0, 9, 0x0D0E0F, colour(&L::titleUp)},
        {0, 10, 0x101112, colour(&L::titleDown)},
        {0, 11, 0x131415, colour(&L::axisText)},
        {0, 12, 0x161718, colour(&L::lastTextUp)},
        {0, 13, 0x191A1B, colour(&L::lastTextDown)},
        {0, 14, 0x1C1D1E, colour(&L::lastBackUp)},
        {0, 15, 0x1F2021, colour(&L::lastBackDown)},
        {1, 16, 0x222324, colour(&L::crosshair)},
        {0, 17, 0x252627, colour(&L::markers)},
        {0, 20, 0x28292A, colour(&L::highlight)},
        {0, 26, 0x2B2C2D, indicator(0)},
        {1, 31, 0x2E2F30, indicator(5)},
        {0, 34, Pen::DashDot, [](const L& l) { return static_cast<long long>(l.gridPen.style); }},
        {1, 35, 0x313233, [](const L& l) { return static_cast<long long>(l.gridPen.color); }},
        {0, 36, 4, [](const L& l) { return static_cast<long long>(l.gridPen.width); }},
        {2, 0, 0, flag(&L::bodyInPercent)},
        {2, 1, 33, [](const L& l) { return static_cast<long long>(l.bodyWidth); }},
        {2, 2, 0x343536, colour(&L::line)},
        {2, 3, 0x373839, colour(&L::frameUp)},
        {2, 4, 0x3A3B3C, colour(&L::frameDown)},
        {2, 5, Pen::Dot, [](const L& l) { return static_cast<long long>(l.lineStyle); }},
        {2, 6, 0x3D3E3F, colour(&L::up)},
        {2, 7, 0x404142, colour(&L::down)},
    };
    for (const Case& c : cases) {
        const long long before = c.painted(LookOf(c.context));
        // If the value were already painted, the checks below would pass even with ChangeCbsParams
        // doing nothing. The assertion ends the whole test, not just this row.
        ASSERT_NE(before, c.value) << c.context << "/" << c.param << ": pick a value that differs";
        AOC::ChangeCbsParams(c.context, c.param, c.value);
        EXPECT_EQ(c.painted(LookOf(c.context)), c.value) << c.context << "/" << c.param << " pending";
        EXPECT_EQ(AOC::GetCbsParams(c.context, c.param), c.value) << c.context << "/" << c.param;
        AOC::CancelCbsParams();
        EXPECT_EQ(c.painted(LookOf(c.context)), before) << c.context << "/" << c.param << " cancelled";
        AOC::ChangeCbsParams(c.context, c.param, c.value);
        AOC::ApplyCbsParams();
        // Cancelling right after applying shows that nothing was left pending: the applied value
        // must survive it.
        AOC::CancelCbsParams();
        EXPECT_EQ(c.painted(LookOf(c.context)), c.value) << c.context << "/" << c.param << " applied";
        if (c.context == 1) {
            // The value read from the pane beforehand also serves for the window, since a pane
            // without values of its own paints the window's.
            EXPECT_EQ(c.painted(Look()), before) << c.context << "/" << c.param << " leaves the window";
        }
        // Clearing the applied value also lets the next row start from the defaults.
        AOC::CbsRestore(c.context);
        EXPECT_EQ(c.painted(LookOf(c.context)), before) << c.context << "/" << c.param << " restored";
    }
}

TEST_F(ChartDisplayParamsTest, PendingAppliedAndRestoredValuesLayerAsTheContextsSay)
{
    const COLORREF style = Look().back;
    AOC::ChangeCbsParams(0, 6, 0x111111);
    AOC::ApplyCbsParams();
    AOC::ChangeCbsParams(1, 6, 0x222222);
    EXPECT_EQ(LookOf(1).back, 0x222222u) << "the pane's pending value over the window's";
    EXPECT_EQ(Look().back, 0x111111u) << "only in the pane";
    // Only the pane's 0x222222 is dropped, because 0x111111 was applied earlier. The pane then
    // falls back to the window's colour.
    AOC::CancelCbsParams();
    EXPECT_EQ(LookOf(1).back, 0x111111u);
    EXPECT_EQ(AOC::GetCbsParams(1, 6), 0x111111) << "the pane shows the window's value";

    AOC::ChangeCbsParams(0, 6, ChartDisplayParams::kStyleValue);
    EXPECT_EQ(Look().back, style) << "a pending 'default' shows the style's value";
    AOC::CancelCbsParams();
    EXPECT_EQ(Look().back, 0x111111u);
    // Applying the style marker removes the window's own 0x111111 for good, whereas the cancelled
    // one above only hid it.
    AOC::ChangeCbsParams(0, 6, ChartDisplayParams::kStyleValue);
    AOC::ApplyCbsParams();
    EXPECT_EQ(Look().back, style);

    AOC::ChangeCbsParams(0, 6, 0x333333);
    AOC::ChangeCbsParams(2, 2, 0x444444);
    AOC::ApplyCbsParams();
    // Both contexts were applied by a single call, yet they are restored separately: the line
    // colour returns to the default look's while the window keeps 0x333333.
    AOC::CbsRestore(2);
    EXPECT_EQ(Look().back, 0x333333u) << "restoring the series leaves the window";
    EXPECT_EQ(Look().line, ChartPainter::Look{}.line);
    AOC::CbsRestoreAll();
    EXPECT_EQ(Look().back, style);
}

// The font buttons send steps that hold at once: nothing applies them.
TEST_F(ChartDisplayParamsTest, FontStepsHoldAtOnceAndResetToTheStyle)
{
    const int header = Look().titleFont.height;
    const int axis = Look().axisFont.height;
    AOC::ChangeCbsParams(0, 33, ChartDisplayParams::kFontLarger);
    AOC::ChangeCbsParams(0, 33, ChartDisplayParams::kFontLarger);
    AOC::ChangeCbsParams(0, 32, ChartDisplayParams::kFontSmaller);
    AOC::CancelCbsParams();
    // Font heights are negative, so a larger font has a lower number: two steps up take a height
    // of -12 to -14, and one step down takes it to -11. The cancel above must not undo any of
    // them.
    EXPECT_EQ(Look().titleFont.height, header - 2);
    EXPECT_EQ(Look().axisFont.height, axis + 1);
    // For a font the parameter reads back as the net count of steps from the style, here two up,
    // and not as a height.
    EXPECT_EQ(AOC::GetCbsParams(0, 33), 2);
    AOC::ChangeCbsParams(0, 33, ChartDisplayParams::kStyleValue);
    EXPECT_EQ(Look().titleFont.height, header);
    EXPECT_EQ(AOC::GetCbsParams(0, 33), 0);
    // Far more steps than the font has pixels to lose, so the height must stop at the lower limit
    // instead of reaching zero or changing sign.
    for (int i = 0; i < 200; ++i)
        AOC::ChangeCbsParams(0, 32, ChartDisplayParams::kFontSmaller);
    EXPECT_EQ(Look().axisFont.height, -ChartStyleBase::kMinFontPixels) << "never below a readable size";
}

TEST_F(ChartDisplayParamsTest, ValuesOutOfRangeAreRefusedOrClamped)
{
    struct Case {
        int context;
        int param;
        int value;
    };
    // Colours must lie in 0 to 0xFFFFFF, so -1 and 0x1000000 fall just outside on either side. The
    // other rows try pen styles and widths out of range, parameter numbers that take no value, a
    // drawing parameter with no drawing added, and contexts that don't exist.
    const Case refused[] = {{0, 6, -1},         {0, 6, 0x1000000}, {0, 34, 9},  {0, 34, -1}, {0, 36, 0},
                            {0, 36, 8},         {2, 5, 17},        {0, 21, 5},  {0, 99, 5},  {3, 11, 0x123},
                            {7, 6, 0x123456},   {-1, 6, 0x123456}};
    for (const Case& c : refused) {
        const int before = AOC::GetCbsParams(c.context, c.param);
        AOC::ChangeCbsParams(c.context, c.param, c.value);
        // Applying makes sure a refused value wasn't kept as pending either, where it could still
        // take effect later.
        AOC::ApplyCbsParams();
        EXPECT_EQ(AOC::GetCbsParams(c.context, c.param), before) << c.context << "/" << c.param << "=" << c.value;
    }
    // The body width is clamped to 1 to 100 rather than refused: 250 paints as 100, and -7, which
    // replaces the pending 250, paints as 1.
    AOC::ChangeCbsParams(2, 1, 250);
    EXPECT_EQ(Look().bodyWidth, 100);
    AOC::ChangeCbsParams(2, 1, -7);
    EXPECT_EQ(Look().bodyWidth, 1);
    AOC::ChangeCbsParams(0, 4, 5);
    EXPECT_EQ(AOC::GetCbsParams(0, 4), 1) << "a switch is 0 or 1";
    AOC::CancelCbsParams();
}

// A stored style with damaged values keeps its defaults for them, and a
// pen or font out of range is brought back into it.
TEST(ChartStyleReadTest, DamagedValuesAreRefusedOrClampedWhenRead)
{
    const auto written = std::make_shared<StyleChartWindow>();
    Settings node;
    StyleBase::SafeSerialize(written, node);
    // Values are stored under "V" and the parameter number, so single entries can be damaged in an
    // otherwise valid node. -1 and 0x7000000 are no colours and give way to the defaults, while
    // the 7 for a switch must read as 1.
    node[L"V6"] = -1;
    node[L"V4"] = 7;
    node[L"V27"] = 0x7000000;
    const auto loaded = std::dynamic_pointer_cast<StyleChartWindow>(StyleBase::LoadStyle(node));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->GetValue(StyleChartWindow::Background), written->GetValue(StyleChartWindow::Background));
    EXPECT_EQ(loaded->GetValue(StyleChartWindow::HorizontalGrid), 1);
    EXPECT_EQ(loaded->GetValue(27), written->GetValue(27));

    StyleChartElement element;
    element.SetValue(StyleChartElement::LineType, 12);
    EXPECT_EQ(element.GetValue(StyleChartElement::LineType), Pen::Solid) << "an unknown line type is refused";
    element.SetValue(StyleChartElement::Width, 5000);
    EXPECT_EQ(element.GetValue(StyleChartElement::Width), 100);

    StyleFormation formation;
    // Each field of the pen is corrected by itself: the unknown style 42 becomes solid, the width
    // 40 drops to the maximum, and the colour loses its top byte, 0xFF123456 becoming 0x123456.
    formation.SetGdiObject(StyleFormation::BaseLine, Pen{42, 40, 0xFF123456});
    EXPECT_EQ(PenOf(formation, StyleFormation::BaseLine), (Pen{Pen::Solid, ChartStyleBase::kMaxPenWidth, 0x123456}));
    // The limit applies to the size of the negative height, so -900 comes back as minus the
    // maximum; the weight 5000 is cut to 900.
    formation.SetGdiObject(StyleFormation::TextFont, Font{L"Arial", -900, 5000, false, false, false});
    const Font font = std::get<Font>(*formation.GetGdiObject(StyleFormation::TextFont));
    EXPECT_EQ(font.height, -ChartStyleBase::kMaxFontPixels);
    EXPECT_EQ(font.weight, 900);
}

// The selected drawing's parameters: pending on the selected one only,
// applied into the drawing itself (and its stored form), restored to its
// style; the ribbon's 1351/1352 colours land on its pens.
TEST_F(ChartDisplayParamsTest, TheSelectedDrawingTakesItsOwnParameters)
{
    auto other = Formation::Create(Segment);
    other->Points() = {{0.0, 10.0}, {1.0, 11.0}};
    // Added without being selected and kept in a local pointer, so the test can check at the end
    // that the parameters never reached it.
    m_chart->GetFormations().Add(other, false);
    Formation& drawing = AddSelectedDrawing();
    EXPECT_EQ(AOC::GetStyle(3)->GetId(), StyleBase::OWN_STYLE_ID);

    struct Case {
        int param;
        int value;
        std::function<int(const StyleFormation&)> painted;
    };
    const auto value = [](int p) { return [p](const StyleFormation& s) { return s.GetValue(p); }; };
    const auto pen = [](int p, int Pen::*field) {
        return [p, field](const StyleFormation& s) { return static_cast<int>(PenOf(s, p).*field); };
    };
    // Colour needs its own reader because the helper above takes only pointers to int members, and
    // a pen's colour is a COLORREF.
    const auto colour = [](int p) {
        return [p](const StyleFormation& s) { return static_cast<int>(PenOf(s, p).color); };
    };
    const std::vector<Case> cases = {
        {3, 0x010101, value(StyleFormation::TextColor)},   {4, 0x020202, value(StyleFormation::LabelBack)},
        {5, 0x030303, value(StyleFormation::LabelText)},   {6, 0x040404, value(StyleFormation::LabelFrame)},
        {7, 0x050505, value(StyleFormation::Connector)},   {8, 0x060606, value(StyleFormation::Fill)},
        {11, 0x070707, colour(StyleFormation::BaseLine)},  {12, 3, pen(StyleFormation::BaseLine, &Pen::width)},
        {13, Pen::Dot, pen(StyleFormation::BaseLine, &Pen::style)},
        {14, 0x080808, colour(StyleFormation::Extension)}, {15, 5, pen(StyleFormation::Extension, &Pen::width)},
        {16, Pen::DashDotDot, pen(StyleFormation::Extension, &Pen::style)},
    };
    for (const Case& c : cases) {
        const int before = c.painted(*DrawingStyle());
        ASSERT_NE(before, c.value) << c.param;
        AOC::ChangeCbsParams(3, c.param, c.value);
        EXPECT_EQ(c.painted(*DrawingStyle()), c.value) << c.param;
        EXPECT_EQ(AOC::GetCbsParams(3, c.param), c.value) << c.param;
        AOC::CancelCbsParams();
        EXPECT_EQ(c.painted(*DrawingStyle()), before) << c.param;
        AOC::ChangeCbsParams(3, c.param, c.value);
        // Nothing is restored between rows, so the applied values pile up in the drawing. Each row
        // has its own parameter number, which is why the count after the loop equals the number of
        // rows.
        AOC::ApplyCbsParams();
    }
    EXPECT_EQ(drawing.DisplayValues().size(), cases.size());
    EXPECT_TRUE(other->DisplayValues().empty());

    const int textHeight = std::get<Font>(*DrawingStyle()->GetGdiObject(StyleFormation::TextFont)).height;
    // A font step holds at once here too, so without an apply it shows in the style, one pixel
    // larger being one lower in height.
    AOC::ChangeCbsParams(3, 10, ChartDisplayParams::kFontLarger);
    EXPECT_EQ(std::get<Font>(*DrawingStyle()->GetGdiObject(StyleFormation::TextFont)).height, textHeight - 1);

    Settings node;
    // Saves a copy of the selected drawing and reads it back, so the comparison below covers all
    // the values set above through their stored form.
    FormationsSerializer::Save({m_chart->GetFormations().Active()->Clone()}, node);
    const auto read = FormationsSerializer::Load(node);
    ASSERT_EQ(read.size(), 1u);
    EXPECT_EQ(read[0]->DisplayValues(), drawing.DisplayValues());

    AOC::CbsRestore(3);
    EXPECT_TRUE(drawing.DisplayValues().empty());
    // With its own values gone, the drawing's pen must match that of a freshly constructed style.
    EXPECT_EQ(PenOf(*DrawingStyle(), StyleFormation::BaseLine), PenOf(StyleFormation{}, StyleFormation::BaseLine));
}

// OnChangeStyle previews a style on every context; "Utwórz styl" makes a
// named style of the painted one and the chart paints the same with it.
TEST_F(ChartDisplayParamsTest, StylesArePreviewedOnEveryContextAndMadeFromThePaintedOnes)
{
    auto window = std::make_shared<StyleChartWindow>();
    window->SetValue(StyleChartWindow::Background, 0x0A0A0A);
    const int windowId = StylesContainer::Instance().AddStyle(window);
    auto element = std::make_shared<StyleChartElement>();
    element->SetValue(StyleChartElement::LineColor, 0x0B0B0B);
    const int elementId = StylesContainer::Instance().AddStyle(element);
    const ChartPainter::Look before = Look();

    AOC::OnChangeStyle(0, windowId);
    AOC::OnChangeStyle(2, elementId);
    EXPECT_EQ(Look().back, 0x0A0A0Au);
    EXPECT_EQ(Look().line, 0x0B0B0Bu);
    // One cancel drops the previews of both contexts, window and series.
    AOC::OnCancelStyle();
    EXPECT_EQ(Look().back, before.back);
    EXPECT_EQ(Look().line, before.line);
    AOC::OnChangeStyle(1, windowId);
    AOC::OnApplyStyle();
    EXPECT_EQ(AOC::GetActiveElementStyleId(1), windowId) << "the selected pane's";
    EXPECT_EQ(AOC::GetActiveElementStyleId(0), 0) << "not the window's";
    AOC::OnChangeStyle(0, windowId);
    AOC::OnApplyStyle();
    EXPECT_EQ(AOC::GetActiveElementStyleId(0), windowId);

    AOC::ChangeCbsParams(0, 35, 0x0C0C0C);
    AOC::ChangeCbsParams(0, 26, 0x0D0D0D);
    AOC::ApplyCbsParams();
    // The painted style is the window style with the two applied colours on top. Naming and
    // registering a copy leaves the one in use untouched.
    const auto made = AOC::GetStyle(0)->Copy();
    made->SetName(L"Z parametrów");
    const int madeId = StylesContainer::Instance().AddStyle(made);
    // The window's own parameters must go first; otherwise the colours checked below could come
    // from them and not from the new style. The background 0x0A0A0A shows that the copy also took
    // over what the earlier style had set.
    AOC::CbsRestore(0);
    AOC::OnChangeStyle(0, madeId);
    AOC::OnApplyStyle();
    EXPECT_EQ(Look().gridPen.color, 0x0C0C0Cu);
    EXPECT_EQ(Look().indicators[0], 0x0D0D0Du);
    EXPECT_EQ(Look().back, 0x0A0A0Au);

    // The container is a single shared instance that outlives the test, so the styles added here
    // are removed again. The conversions give the list one element type.
    for (const auto& style : {std::shared_ptr<StyleBase>(window), std::shared_ptr<StyleBase>(element), made})
        StylesContainer::Instance().RemoveStyle(style);
}

}   // namespace
