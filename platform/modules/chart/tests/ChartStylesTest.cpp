/*
 * Checks the path from a style's parameters to the look a chart paints with. The first tests work
 * on style objects alone: values, pens and fonts go in, the style passes through a Settings node,
 * and MakeLook turns it into colours and pens. The later ones register styles in StylesContainer,
 * which gives each an id, and preview, apply or cancel them on the active chart through
 * ActiveObjectsContainer. The chart keeps ids, so removing a style from the container changes what
 * it paints.
 */
#include "platform/core/Settings.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/IChartLineSeries.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/ui/Msg.h"
#include "platform/ui/WindowMessages.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/chart/StyleFormation.h"
#include "platform/modules/chart/testing/ActiveChartFixture.h"

#include <gtest/gtest.h>

using AOC = ActiveObjectsContainer;

// A chart window style is stored by its type name with its fonts, pens and
// own element styles, and its defaults draw like charts did before styles.
TEST(ChartStylesTest, AWindowStyleRoundTripsWithItsRelatedStylesAndGivesTheLook)
{
    // The factory returns the base type, so the cast also checks that the type name led to the
    // right class; a wrong one gives null and stops the test at the assertion.
    const auto style = std::dynamic_pointer_cast<StyleChartWindow>(
        StyleBase::CreateStyleFromTypeName(StyleChartWindow::kTypeName));
    ASSERT_NE(style, nullptr);
    EXPECT_EQ(style->MakeLook().back, ChartPainter::Look{}.back);
    EXPECT_EQ(style->MakeLook().volume, ChartPainter::Look{}.volume);
    EXPECT_EQ(style->MakeLook().openInterest, ChartPainter::Look{}.openInterest);
    EXPECT_EQ(style->MakeLook().up, ChartPainter::Look{}.up);

    style->SetValue(StyleChartWindow::Background, 0x102030);
    // Only the vertical grid is switched off. The horizontal one is checked as still on after
    // loading, so the two flags do not affect each other.
    style->SetValue(StyleChartWindow::VerticalGrid, 0);
    style->SetValue(777, 5);   // no such parameter: ignored
    style->SetGdiObject(StyleChartWindow::GridPen, Pen{Pen::Dot, 2, 0x445566});
    style->SetGdiObject(StyleChartWindow::AxisFont, Font{L"DejaVu Sans", -14, Font::Bold, false, false, false});
    style->SetGdiObject(StyleChartWindow::AxisFont, Pen{});   // wrong kind: ignored
    // The nested styles are edited in place through their owner. After loading, CandleUp must
    // arrive as the look's up colour and LineColor as its open interest colour, though neither is
    // a parameter of the window style itself.
    style->GetOwnStyle(StyleChartWindow::PriceStyle)->SetValue(StyleChartElement::CandleUp, 0x00AA00);
    style->GetOwnStyle(StyleChartWindow::FormationStyle)->SetValue(StyleFormation::Fill, 0x0000BB);
    style->GetOwnStyle(StyleChartWindow::OpenInterestStyle)->SetValue(StyleChartElement::LineColor, 0x7700CC);

    Settings node;
    StyleBase::SafeSerialize(style, node);
    const auto loaded = std::dynamic_pointer_cast<StyleChartWindow>(StyleBase::LoadStyle(node));
    ASSERT_NE(loaded, nullptr);
    const ChartPainter::Look look = loaded->MakeLook();
    EXPECT_EQ(look.back, 0x102030u);
    EXPECT_FALSE(look.verticalGrid);
    EXPECT_TRUE(look.horizontalGrid);
    EXPECT_EQ(look.gridPen, (Pen{Pen::Dot, 2, 0x445566}));
    EXPECT_EQ(look.axisFont.faceName, L"DejaVu Sans");
    EXPECT_EQ(look.axisFont.weight, Font::Bold);
    EXPECT_EQ(look.up, 0x00AA00u);
    EXPECT_EQ(look.openInterest, 0x7700CCu) << "the open interest in its \"Styl LOP\"";
    EXPECT_EQ(loaded->GetRelatedStyle(StyleChartWindow::FormationStyle)->GetValue(StyleFormation::Fill), 0x0000BB);
    // The file also keeps which parameters were set: Background was changed above, LabelText never
    // was.
    EXPECT_TRUE(loaded->IsChangedParameter(StyleChartWindow::Background));
    EXPECT_FALSE(loaded->IsChangedParameter(StyleChartWindow::LabelText));
    EXPECT_EQ(loaded->GetValue(777), 0);
}

TEST(ChartStylesTest, TheBodyWidthFollowsTheElementStyle)
{
    ChartPainter::Look look;
    struct Case {
        bool percent;
        int width;
        double spacing;
        int body;
    };
    // A percentage is taken of the spacing, so 70 of 10.0 gives 7, while a plain width is used as
    // it is. Both are capped at the spacing (300 percent and 40 each give 10) and are at least 1.
    // That minimum wins over the cap: at spacing 0.2 the body is still 1 wide.
    const Case cases[] = {{true, 70, 10.0, 7}, {true, 100, 10.0, 10}, {true, 300, 10.0, 10}, {true, 1, 10.0, 1},
                          {false, 4, 10.0, 4},  {false, 40, 10.0, 10}, {false, 0, 10.0, 1},  {true, 70, 0.2, 1}};
    for (const Case& c : cases) {
        look.bodyInPercent = c.percent;
        look.bodyWidth = c.width;
        EXPECT_EQ(look.BodyWidth(c.spacing), c.body) << c.percent << " " << c.width << " " << c.spacing;
    }
}

using ChartWindowStyleTest = ActiveChartFixture;

// The active chart paints with a named style while it is previewed and after
// it is applied; the window file keeps it, the user's own colours still win,
// and a style that is gone leaves the module's default.
TEST_F(ChartWindowStyleTest, TheChartPaintsWithItsChosenStyles)
{
    auto named = std::make_shared<StyleChartWindow>();
    named->SetValue(StyleChartWindow::Background, 0x0A0B0C);
    const int id = StylesContainer::Instance().AddStyle(named);
    auto element = std::make_shared<StyleChartElement>();
    element->SetValue(StyleChartElement::CandleDown, 0x0D0E0F);
    const int elementId = StylesContainer::Instance().AddStyle(element);

    // Kept for comparison: cancelling the preview, and later removing the style, must both lead
    // back to this colour.
    const COLORREF before = m_chart->GetPaintLook().back;
    EXPECT_TRUE(AOC::PreviewActiveStyle(ChartWnd::kWindowStyleKind, id));
    EXPECT_EQ(m_chart->GetPaintLook().back, 0x0A0B0Cu);
    AOC::CancelActivePreviewStyle(ChartWnd::kWindowStyleKind);
    EXPECT_EQ(m_chart->GetPaintLook().back, before);
    // Apply works on the running preview, so the style is previewed again after the cancel. Once
    // applied, previewing the same id returns false, since it would change nothing.
    AOC::PreviewActiveStyle(ChartWnd::kWindowStyleKind, id);
    AOC::ApplyActivePreviewStyle(ChartWnd::kWindowStyleKind);
    EXPECT_EQ(AOC::GetActiveStyleId(ChartWnd::kWindowStyleKind), id);
    EXPECT_FALSE(AOC::PreviewActiveStyle(ChartWnd::kWindowStyleKind, id)) << "already shown";

    AOC::PreviewActiveStyle(ChartWnd::kSeriesStyleKind, elementId);
    AOC::ApplyActivePreviewStyle(ChartWnd::kSeriesStyleKind);
    EXPECT_EQ(m_chart->GetPaintLook().down, 0x0D0E0Fu);
    EXPECT_EQ(AOC::GetActiveStyle(ChartWnd::kSeriesStyleKind), element);

    // This change is itself only a trial: it shows in the paint look at once and is dropped by
    // CancelCbsParams, so the state saved below carries just the two style ids.
    AOC::ChangeCbsParams(0, ChartWnd::kParamBackground, 0x123456);
    EXPECT_EQ(m_chart->GetPaintLook().back, 0x123456u) << "the window's own colour over the style";
    AOC::CancelCbsParams();

    Settings node;
    m_chart->GetState().Save(node);
    ChartState read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    EXPECT_EQ(read.styleId, id);
    EXPECT_EQ(read.seriesStyleId, elementId);

    // The chart is not told to drop its styles; their ids simply no longer lead to one. Removing
    // them also keeps the shared container free of this test's entries.
    StylesContainer::Instance().RemoveStyle(named);
    StylesContainer::Instance().RemoveStyle(element);
    EXPECT_EQ(m_chart->GetPaintLook().back, before);
    EXPECT_EQ(m_chart->GetPaintLook().down, ChartPainter::Look{}.down);
}

// A pane takes a named style of its own while the window and its other
// panes keep theirs; a series selected takes an element style of its own,
// drawn on it alone, and the window file keeps which series has which.
TEST_F(ChartWindowStyleTest, APaneAndASeriesTakeStylesOfTheirOwn)
{
    ASSERT_TRUE(AOC::AddPointer(TA_SMA));
    ASSERT_TRUE(AOC::AddPointer(TA_RSI));
    auto pane = std::make_shared<StyleChartWindow>();
    pane->SetValue(StyleChartWindow::Background, 0x0A0B0C);
    const int paneId = StylesContainer::Instance().AddStyle(pane);
    auto red = std::make_shared<StyleChartElement>();
    red->SetValue(StyleChartElement::LineColor, static_cast<int>(RGB(255, 0, 0)));
    const int redId = StylesContainer::Instance().AddStyle(red);
    const ChartModel& model = m_chart->GetModel();
    // Series stand in the order they were added, the average first and the RSI second. The raw
    // pointers serve as keys into the frame's colours below, so the series must stay in the model
    // until then.
    const IChartLineSeries* average = model.LineSeries()[0].get();
    const IChartLineSeries* rsi = model.LineSeries()[1].get();

    // The RSI's pane clicked: that pane and its series are selected.
    const ChartLayout layout = ChartLayout::Make(m_chart->GetClientRect(), model);
    // Only the RSI has a pane of its own, the average being drawn over the prices; panes[0] is
    // therefore the RSI's, and a click in its middle selects view 1.
    ASSERT_EQ(layout.panes.size(), 1u);
    const CRect& area = layout.panes[0];
    const CPoint inPane{(area.left + area.right) / 2, (area.top + area.bottom) / 2};
    m_chart->SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(inPane.x, inPane.y));
    m_chart->SendMessage(WM_LBUTTONUP, 0, MakeLParam(inPane.x, inPane.y));
    ASSERT_EQ(m_chart->GetSelectedView(), 1);

    // The window's colour before the pane gets its style. It is the reference for two checks: the
    // window must not change, and the pane must return to it once its style is removed.
    const COLORREF window = m_chart->GetPaintLook().back;
    EXPECT_TRUE(AOC::PreviewActiveStyle(ChartWnd::kPaneStyleKind, paneId));
    EXPECT_EQ(m_chart->GetSelectedPaneLook().back, 0x0A0B0Cu) << "previewed on the pane";
    AOC::ApplyActivePreviewStyle(ChartWnd::kPaneStyleKind);
    EXPECT_EQ(AOC::GetActiveStyleId(ChartWnd::kPaneStyleKind), paneId);
    EXPECT_EQ(m_chart->GetSelectedPaneLook().back, 0x0A0B0Cu);
    EXPECT_EQ(m_chart->GetPaintLook().back, window) << "the window and the price pane keep theirs";
    EXPECT_EQ(AOC::GetActiveStyleId(ChartWnd::kWindowStyleKind), 0);

    AOC::PreviewActiveStyle(ChartWnd::kSeriesStyleKind, redId);
    AOC::ApplyActivePreviewStyle(ChartWnd::kSeriesStyleKind);
    const ChartPainter::Frame frame = m_chart->GetPaintFrame();
    // Checked first because at() throws for a missing key. The average has no entry at all, which
    // means no style of its own.
    ASSERT_EQ(frame.lineColors.count(rsi), 1u);
    EXPECT_EQ(frame.lineColors.at(rsi), RGB(255, 0, 0)) << "the selected series draws in its style";
    EXPECT_EQ(frame.lineColors.count(average), 0u);
    EXPECT_EQ(AOC::GetActiveStyleId(ChartWnd::kSeriesStyleKind), redId);
    EXPECT_EQ(m_chart->GetState().seriesStyleId, 0) << "the prices keep theirs";

    Settings node;
    m_chart->GetState().Save(node);
    ChartState read;
    std::wstring error;
    ASSERT_TRUE(read.Load(node, error)) << error;
    // One id for each series in model order, with 0 for none: the average has 0, the RSI has the
    // red style. The prices use the separate seriesStyleId.
    EXPECT_EQ(read.seriesStyleIds, (std::vector<int>{0, redId}));

    StylesContainer::Instance().RemoveStyle(pane);
    StylesContainer::Instance().RemoveStyle(red);
    EXPECT_EQ(m_chart->GetSelectedPaneLook().back, window) << "a style gone leaves the window's";
}
