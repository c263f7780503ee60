// The chart's ribbon controls used as a user uses them, in the real program
// shown by Qt offscreen: the mouse on the ribbon and on the chart, keys as
// the window system gives them to the active window.
#include "app/tests/OffscreenChartSupport.h"
#include "app/tests/ChartClickSupport.h"
#include "moreoptions/MoreOptionsPopupBarDlgBase.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"
#include "platform/controls/MFCPropertySheet.h"
#include "platform/controls/OMFCPropertyPage.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/PrintTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "app/tests/StyleEditOffscreenSupport.h"
#include "charttools/ChangeIntervalMultiplicityDlg.h"
#include "charttools/ChartDayBeginEndDlg.h"
#include "charttools/FormationCommandRoutines.h"
#include "charttools/FormationFiboLevelsDlg.h"
#include "platform/core/DSProp.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/ProviderBase.h"
#include "platform/kit/KitNotifyCodes.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/FiboLevelsContainer.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationShapes.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/ButtonCtrl.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/EditCtrl.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <map>
#include <set>

using namespace std::chrono_literals;

namespace {

class ChartControlsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }

    // Starts the program with a KRW chart filling its panel.
    ChartWnd* StartWithChart(QtUIHost& ui, OffscreenProgramRun& run, EInterval interval = EInterval(5))
    {
        ChartWnd* chart = run.Start() ? OpenChartThroughWykres(ui, *run.frame, L"KRW", interval) : nullptr;
        if (chart)
            chart->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
        Settle(ui);
        return chart;
    }

    // A click of the mouse at a point of the chart.
    static bool ClickInChart(OffscreenProgramRun& run, ChartWnd& chart, CPoint point)
    {
        chart.ClientToScreen(point);
        run.frame->ScreenToClient(point);
        return QtTestInput::ClickAt(*run.frame, point);
    }

    static void Settle(QtUIHost& ui)
    {
        OffscreenUI::DrainPosted(ui);
        ui.GetLoop().RunIdle();
        ui.ProcessEvents(100ms);
    }

    // An RSI drawn in a pane of its own, and a click in that pane; the
    // pane's place, none when the pane is missing or the click failed.
    std::optional<CRect> SelectRsiPane(OffscreenProgramRun& run, ChartWnd& chart)
    {
        if (!chart.AddIndicator(TA_RSI, {}))
            return std::nullopt;
        Settle(ui);
        const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), chart.GetModel());
        if (layout.panes.size() != 1)
            return std::nullopt;
        const CRect pane = layout.panes[0];
        if (!ClickInChart(run, chart, {pane.left + 40, pane.bottom - 6}))
            return std::nullopt;
        Settle(ui);
        return pane;
    }

    static ValmoroRibbonBar& Ribbon(OffscreenProgramRun& run)
    {
        return *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    }

    // Where the ribbon shows the control now, in the frame's client area.
    static std::optional<CRect> PlaceOf(OffscreenProgramRun& run, unsigned id)
    {
        ValmoroRibbonBar& ribbon = Ribbon(run);
        for (const ControlPlace& place : ribbon.GetControlPlaces())
            if (place.control->GetID() == id && place.control->IsVisible()) {
                CRect rect = place.rect;
                ribbon.ClientToScreen(rect);
                run.frame->ScreenToClient(rect);
                return rect;
            }
        return std::nullopt;
    }

    // A click of the mouse in the middle of the control on the ribbon.
    static bool ClickRibbonControl(QtUIHost& ui, OffscreenProgramRun& run, unsigned id)
    {
        Settle(ui);
        const auto place = PlaceOf(run, id);
        if (!place || !QtTestInput::ClickAt(*run.frame, {(place->left + place->right) / 2, (place->top + place->bottom) / 2}))
            return false;
        Settle(ui);
        return true;
    }

    // The tooltip Qt shows over the control on the ribbon.
    static std::wstring RibbonToolTip(QtUIHost& ui, OffscreenProgramRun& run, unsigned id)
    {
        Settle(ui);
        const auto place = PlaceOf(run, id);
        if (!place)
            return L"(not shown)";
        CPoint point{(place->left + place->right) / 2, (place->top + place->bottom) / 2};
        run.frame->ClientToScreen(point);
        Ribbon(run).ScreenToClient(point);
        return QtTestInput::ToolTipAt(Ribbon(run), point);
    }

    // Clicks the "Więcej opcji" button `id` on the ribbon; its popup's
    // dialog, or null when it did not open.
    MoreOptionsPopupBarDlgBase* DropDownMoreOptions(OffscreenProgramRun& run, unsigned id)
    {
        if (!ClickRibbonControl(ui, run, id))
            return nullptr;
        for (const ControlPlace& place : Ribbon(run).GetControlPlaces())
            if (auto* button = dynamic_cast<RibbonControlPopupEx*>(place.control); button && button->GetID() == id)
                if (auto* manager = dynamic_cast<MoreOptionsPopupManagerBase*>(button->GetPopupWindowManager()))
                    return manager->GetDialog();
        return nullptr;
    }

    // A click of the mouse in the middle of a control of a popup.
    bool ClickPopupControl(Wnd& popup, unsigned id)
    {
        Wnd* control = popup.GetDlgItem(id);
        if (!control)
            return false;
        const CRect rect = control->GetClientRect();
        const bool clicked = QtTestInput::ClickAt(*control, {rect.Width() / 2, rect.Height() / 2});
        Settle(ui);
        return clicked;
    }

    static bool IsTabShown(OffscreenProgramRun& run, const std::wstring& caption)
    {
        const std::vector<std::wstring> captions = VisibleTabCaptions(*run.frame);
        return std::ranges::find(captions, caption) != captions.end();
    }

    // A drawing over the bars from `first` to `last` (counted from the end),
    // selected as when the user has just drawn it.
    static Formation& DrawAndSelect(ChartWnd& chart, FormationType type, std::size_t first, std::size_t last)
    {
        const std::vector<PriceBar>& bars = chart.GetModel().Bars();
        const PriceBar& from = bars[bars.size() - 1 - first];
        const PriceBar& to = bars[bars.size() - 1 - last];
        auto formation = Formation::Create(type);
        formation->Points() = {{static_cast<double>(from.time.GetMilliseconds()), from.low},
                               {static_cast<double>(to.time.GetMilliseconds()), to.high}};
        Formation& added = *formation;
        chart.GetFormations().Add(std::move(formation), true);
        chart.FormationsChanged();
        return added;
    }

    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
};

// What a paint of a window fills and draws, as the painter hands it on.
class ShapesRecordingGraphics : public QtGraphics {
public:
    using QtGraphics::QtGraphics;

    struct Fill {
        CRect rect;
        COLORREF colour;
    };
    struct Line {
        CPoint from;
        CPoint to;
        Pen pen;
    };

    void FillSolidRect(const CRect& rect, COLORREF colour) override
    {
        fills.push_back({rect, colour});
        QtGraphics::FillSolidRect(rect, colour);
    }
    void DrawLine(CPoint from, CPoint to, const Pen& pen) override
    {
        lines.push_back({from, to, pen});
        QtGraphics::DrawLine(from, to, pen);
    }

    std::vector<Fill> fills;
    std::vector<Line> lines;
};

struct PaintedShapes {
    std::vector<ShapesRecordingGraphics::Fill> fills;
    std::vector<ShapesRecordingGraphics::Line> lines;

    // The fills inside `area` of the colour most of them have there: a
    // column series' columns.
    std::vector<CRect> MostFilledIn(const CRect& area) const
    {
        std::map<COLORREF, std::vector<CRect>> byColour;
        for (const auto& fill : fills)
            if (area.left <= fill.rect.left && fill.rect.right <= area.right && area.top <= fill.rect.top &&
                fill.rect.bottom <= area.bottom && fill.rect != area)
                byColour[fill.colour].push_back(fill.rect);
        std::vector<CRect> most;
        for (auto& [colour, rects] : byColour)
            if (rects.size() > most.size())
                most = std::move(rects);
        return most;
    }
    // The vertical lines drawn in the pen's colour that run through `rows`.
    int VerticalLinesThrough(int top, int bottom, COLORREF colour) const
    {
        return static_cast<int>(std::ranges::count_if(lines, [&](const auto& line) {
            return line.from.x == line.to.x && line.pen.color == colour && std::min(line.from.y, line.to.y) <= top &&
                   std::max(line.from.y, line.to.y) >= bottom;
        }));
    }
};

PaintedShapes PaintShapes(Wnd& window)
{
    const CRect client = window.GetClientRect();
    QImage image(std::max(1, client.Width()), std::max(1, client.Height()), QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    ShapesRecordingGraphics graphics(painter, client);
    window.Paint(graphics);
    return {std::move(graphics.fills), std::move(graphics.lines)};
}

}   // namespace

// A click in an indicator's pane shows the series tab; its "Usuń" removes
// the series, and the tab goes with it.
TEST_F(ChartControlsOffscreenTest, UsunOnTheSeriesTabTakesTheTabAway)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(SelectRsiPane(run, *chart).has_value());
    Settle(ui);
    const std::optional<SeriesObj> selected = chart->GetSelectedSeries();
    ASSERT_TRUE(selected.has_value());
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, selected->GetLabel())) << "the series tab is shown";

    ASSERT_TRUE(ClickRibbonControl(ui, run, 33027));
    EXPECT_EQ(chart->GetSeries(true).size(), 1u) << "the series is hidden";
    EXPECT_FALSE(IsTabShown(run, selected->GetLabel())) << "its tab went with it";
    EXPECT_FALSE(ActiveObjectsContainer::IsSelectedSeries());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-series-removed.png"));
}

// "Więcej opcji" of an indicator's series tab edits that indicator: its
// "Kolor linii" colours the indicator's line, and its "Szerokość pola"
// leaves the price candles as they were.
TEST_F(ChartControlsOffscreenTest, TheSeriesPopupEditsTheSelectedIndicatorNotThePrices)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    const int priceWidth = chart->GetDisplayParam(2, StyleChartElement::Width);
    const std::optional<CRect> pane = SelectRsiPane(run, *chart);
    ASSERT_TRUE(pane.has_value());
    const std::optional<SeriesObj> selected = chart->GetSelectedSeries();
    ASSERT_TRUE(selected && selected->GetId() != 0);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, selected->GetLabel()));
    MoreOptionsPopupBarDlgBase* popup = DropDownMoreOptions(run, 1353);
    ASSERT_NE(popup, nullptr) << "the popup opened";

    // A width typed into "Szerokość pola".
    auto* widths = dynamic_cast<ComboBoxCtrl*>(popup->GetDlgItem(1266));
    ASSERT_NE(widths, nullptr);
    widths->SetFocus();
    PostTextToFocus(priceWidth == 5 ? L"10" : L"5");
    Settle(ui);
    // "Kolor linii" picked red.
    const COLORREF red = RGB(230, 0, 0);
    static_cast<ButtonCtrl*>(popup->GetDlgItem(1293))->Click();
    ASSERT_TRUE(Wnd::IsWindow(popup->GetColorPicker().GetSafeHwnd()));
    popup->OnColorHover(red);
    popup->OnColorPicked();
    popup->GetColorPicker().DestroyWindow();
    Settle(ui);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-series-popup-indicator.png"));
    popup->SendMessage(WM_COMMAND, MakeWParam(MoreOptionsPopupBarDlgBase::kCloseId, BN_CLICKED));
    Settle(ui);

    const CRect client = chart->GetClientRect();
    QtImageSurface surface(client.Width(), client.Height());
    ASSERT_TRUE(surface.PaintWindow(*chart));
    const Image image = surface.GetImage(client.Width(), client.Height());
    int redInPane = 0;
    for (int x = pane->left; x < pane->right; ++x)
        for (int y = pane->top; y < pane->bottom; ++y)
            redInPane += (image.GetPixel(x, y) & 0xFFFFFF) == 0xE60000u ? 1 : 0;
    EXPECT_GT(redInPane, pane->Width() / 2) << "the indicator's line is drawn red";

    ASSERT_TRUE(ClickPricesOf(*chart, [&](CPoint point) {
        const bool clicked = ClickInChart(run, *chart, point);
        Settle(ui);
        return clicked;
    }));
    ASSERT_EQ(chart->GetSelectedSeries()->GetId(), 0);
    EXPECT_EQ(chart->GetDisplayParam(2, StyleChartElement::Width), priceWidth) << "the candles keep their width";
}

// On an indicator's series tab "Kolumnowy" draws the indicator as columns
// and shows it checked; the prices keep their candles.
TEST_F(ChartControlsOffscreenTest, TheSeriesTabsTypeButtonsActOnTheSelectedIndicator)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    const EChartType prices = chart->GetModel().ChartType();
    ASSERT_TRUE(SelectRsiPane(run, *chart).has_value());
    const std::optional<SeriesObj> selected = chart->GetSelectedSeries();
    ASSERT_TRUE(selected && selected->GetId() != 0);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, selected->GetLabel()));
    const auto checked = [&](unsigned id) {
        Settle(ui);
        for (const ControlPlace& place : Ribbon(run).GetControlPlaces())
            if (place.control->GetID() == id)
                return place.control->GetChecked() != 0;
        return false;
    };
    EXPECT_TRUE(checked(32875)) << "the indicator is a line";
    ASSERT_TRUE(ClickRibbonControl(ui, run, 32876));
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), ectColumn);
    EXPECT_EQ(chart->GetModel().ChartType(), prices) << "the prices keep their type";
    EXPECT_TRUE(checked(32876));
    EXPECT_FALSE(checked(32875));
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-indicator-columns.png"));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 32875));
    EXPECT_EQ(ActiveObjectsContainer::GetChartType(), ectLine);
    EXPECT_EQ(chart->GetModel().ChartType(), prices);
}

// The popups' first field takes the keys at once: digits, Tab and Enter
// come from the main window, which the window system keeps active.
TEST_F(ChartControlsOffscreenTest, PopupFieldsTakeTheKeysWithoutAClick)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);

    // "Minimum/maksimum" of "Oś wartości".
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Oś wartości"));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33034));
    auto* focused = dynamic_cast<EditCtrl*>(Wnd::GetFocus());
    ASSERT_NE(focused, nullptr) << "the minimum is focused";
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"10"));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_TAB));
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"500"));
    Settle(ui);
    EXPECT_EQ(focused->GetWindowText(), L"10");
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    Settle(ui);
    ASSERT_TRUE(chart->GetState().axisMin.has_value());
    EXPECT_DOUBLE_EQ(*chart->GetState().axisMin, 10.0);
    EXPECT_DOUBLE_EQ(chart->GetState().axisMax.value_or(0.0), 500.0);

    // "Marginesy" of "Wykres": the right margin is focused first.
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33013));
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"15"));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    Settle(ui);
    EXPECT_EQ(chart->GetMargins().PercentRight(), 15u);

    // "Zakres liniowej" on the fixed linear scale: Tab goes to "Koniec".
    ActiveObjectsContainer::ChangeAxisTimeType(etatLinearFixed);
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33015));
    Wnd* begin = Wnd::GetFocus();
    ASSERT_NE(begin, nullptr);
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_TAB));
    Settle(ui);
    EXPECT_NE(Wnd::GetFocus(), begin) << "Tab moved to the end time";
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_ESCAPE));
    Settle(ui);
}

// "Zakres liniowej": a time refused with the "GG:MM" message has the keys
// back, and the first Tab goes on to the other time.
TEST_F(ChartControlsOffscreenTest, TabGoesOnFromARefusedDayBegin)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    ActiveObjectsContainer::ChangeAxisTimeType(etatLinearFixed);
    Settle(ui);
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33015));
    const auto inPopup = [] {
        Wnd* focus = Wnd::GetFocus();
        return focus ? dynamic_cast<ChartDayBeginEndDlg*>(focus->GetParent()) : nullptr;
    };
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return inPopup() != nullptr; }, 5s)) << "the popup has the keys";
    Wnd* begin = Wnd::GetFocus();
    ChartDayBeginEndDlg* popup = inPopup();
    ASSERT_EQ(begin, &popup->GetBeginEdit());
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"9"));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_TAB));
    Settle(ui);
    ASSERT_EQ(Wnd::GetFocus(), &popup->GetEndEdit());
    std::wstring told;
    ScriptTimerWnd message(ui.GetLoop(), {[&](Wnd& modal) {
                               told = modal.GetWindowText();
                               EXPECT_TRUE(QtTestInput::PressKey(modal, VK_RETURN));
                           }});
    ASSERT_TRUE(message.Start(150));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return message.Finished() && !ui.GetLoop().GetModalWindow(); }, 10s));
    Settle(ui);
    EXPECT_EQ(told, L"Zakres liniowej");
    EXPECT_EQ(Wnd::GetFocus(), begin) << "back on the refused time";
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_TAB));
    Settle(ui);
    EXPECT_EQ(Wnd::GetFocus(), &popup->GetEndEdit()) << "the first Tab goes on";
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_TAB));
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"09:30"));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    Settle(ui);
    EXPECT_DOUBLE_EQ(ActiveObjectsContainer::GetLinearScaleDayBeginEnd().first, 9.5 / 24);
}

// The interval popup has the keys as it drops down: Down picks the next
// kind, Tab goes on to "Krotność" and Shift+Tab back, Enter takes it. The
// Fibonacci levels popup gives them to the first level's value.
TEST_F(ChartControlsOffscreenTest, TheIntervalAndLevelsPopupsTakeTheKeysAsTheyOpen)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33010));
    auto* kind = dynamic_cast<ComboBoxCtrl*>(Wnd::GetFocus());
    ASSERT_NE(kind, nullptr) << "the interval kind has the keys";
    auto* interval = dynamic_cast<ChangeIntervalMultiplicityDlg*>(kind->GetParent());
    ASSERT_NE(interval, nullptr);
    ASSERT_EQ(interval->GetSelectedInterval(), 5);
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_DOWN));
    Settle(ui);
    EXPECT_EQ(interval->GetSelectedInterval(), 6) << "weeks";
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_TAB));
    Settle(ui);
    EXPECT_TRUE(Wnd::GetFocus() && Wnd::GetFocus()->GetParent() == &interval->GetMultiplicityCombo())
        << "Tab to the edit of \"Krotność\"";
    ASSERT_TRUE(QtTestInput::PressChordInFocus(*run.frame, VK_TAB, QtTestInput::kShift));
    Settle(ui);
    EXPECT_EQ(Wnd::GetFocus(), kind) << "Shift+Tab from \"Krotność\"";
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    Settle(ui);
    EXPECT_EQ(chart->GetState().interval, EInterval(6));

    DrawAndSelect(*chart, FiboRetracement, 30, 5);
    Settle(ui);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, FormationTypeNamesHelper::FormationTypeName(FiboRetracement)));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33495));
    auto* levels = dynamic_cast<FormationFiboLevelsDlg*>(Wnd::GetFocus() ? Wnd::GetFocus()->GetParent() : nullptr);
    ASSERT_NE(levels, nullptr) << "the levels popup has the keys";
    EXPECT_EQ(Wnd::GetFocus(), &levels->GetRow(0).GetEdit());
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"5"));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    Settle(ui);
    const std::shared_ptr<FiboLevelsContainer> taken = GetActiveFormationFiboLevels();
    ASSERT_NE(taken, nullptr);
    EXPECT_DOUBLE_EQ(taken->GetLevel(0)->Value(), 5.0);
}

// "Usuń wszystkie" of "Formacje" asks first: Esc answers "Nie" and the
// drawings stay; "T" answers "Tak" and they go.
TEST_F(ChartControlsOffscreenTest, UsunWszystkieKeepsTheDrawingsOnEscapeAndRemovesThemOnTak)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    DrawAndSelect(*chart, Segment, 30, 5);
    DrawAndSelect(*chart, Segment, 20, 2);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Formacje"));
    constexpr unsigned kRemoveAll = 33660;
    {
        EscapedQuestion question(ui.GetLoop());
        ASSERT_TRUE(question.Start());
        ASSERT_TRUE(ClickRibbonControl(ui, run, kRemoveAll));
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !question.caption.empty() && !ui.GetLoop().GetModalWindow(); },
                                          10s))
            << "asked";
        EXPECT_FALSE(question.escapeIgnored) << "Esc left the question open";
    }
    EXPECT_EQ(chart->GetFormations().All().size(), 2u) << "Esc keeps the drawings";

    ScriptTimerWnd yes(ui.GetLoop(), {[](Wnd& modal) { EXPECT_TRUE(QtTestInput::PressKey(modal, 'T')); }});
    ASSERT_TRUE(yes.Start(150));
    ASSERT_TRUE(ClickRibbonControl(ui, run, kRemoveAll));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return yes.Finished() && !ui.GetLoop().GetModalWindow(); }, 10s));
    EXPECT_TRUE(chart->GetFormations().Empty()) << "\"Tak\" removes them";
}

// "Linia pod kątem": the angle reads as a user types it, and a typed angle
// turns the line with its handle on it.
TEST_F(ChartControlsOffscreenTest, TheAngleEditRoundsAndATypedAngleKeepsTheHandleOnTheLine)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    Formation& line = DrawAndSelect(*chart, AngleLine, 30, 5);
    line.SetParameter(FormationParam::Angle, SimpleValue(26.565051177));
    chart->FormationsChanged();
    Settle(ui);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, FormationTypeNamesHelper::FormationTypeName(AngleLine)));
    Settle(ui);
    auto* edit = dynamic_cast<ControlEdit*>(FindRibbonControl(110, 33664));
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(edit->GetEditText(), L"26,57");
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-angle-line-tab.png"));

    // The value, at the edit's left, is clicked and a new angle typed.
    const auto angle = PlaceOf(run, 33664);
    ASSERT_TRUE(angle.has_value());
    ASSERT_TRUE(QtTestInput::ClickAt(*run.frame, {angle->left + 12, (angle->top + angle->bottom) / 2}));
    Settle(ui);
    for (int i = 0; i < 8; ++i)
        ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_BACK));
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"45"));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    Settle(ui);
    ASSERT_DOUBLE_EQ(line.GetParameter(FormationParam::Angle).AsDouble(), 45.0);
    const ChartFormationFrame frame(chart->GetModel(), chart->GetClientRect());
    const FormationPoint& a = line.Points()[0];
    const FormationPoint& b = line.Points()[1];
    const double dx = frame.TimeToX(b.time) - frame.TimeToX(a.time);
    const double dy = frame.ValueToY(a.value) - frame.ValueToY(b.value);
    EXPECT_NEAR(std::atan2(dy, dx) * 180.0 / 3.14159265358979, 45.0, 1.0) << "the handle lies on the line";
    EXPECT_EQ(edit->GetEditText(), L"45");
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-angle-line-45.png"));
}

// "Kolor tła" of the "Panel" tab colours the selected pane alone; the
// window's keeps the rest of the chart.
TEST_F(ChartControlsOffscreenTest, ThePanelTabsColourChangesTheSelectedPaneOnly)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    const std::optional<CRect> selected = SelectRsiPane(run, *chart);
    ASSERT_TRUE(selected.has_value());
    const CRect rsi = *selected;
    const CRect client = chart->GetClientRect();
    const ChartLayout layout = ChartLayout::Make(client, chart->GetModel());
    ASSERT_EQ(chart->GetSelectedView(), 1);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Panel"));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-panel-tab.png"));

    const COLORREF window = chart->GetPaintLook().back;
    ASSERT_TRUE(ClickRibbonControl(ui, run, 1341));
    ControlGallery* colours = run.frame->GetFrameBars().GetRibbonsFactory()->FindGallery(1341);
    ASSERT_NE(colours, nullptr);
    int pick = -1;
    for (int i = 0; i < colours->GetItems()->GetItemCount() && pick < 0; ++i) {
        const int id = colours->GetItems()->GetItem(i)->GetID();
        if (id >= 0 && static_cast<COLORREF>(id) != window && id != 0xFFFFFF && id != 0)
            pick = i;
    }
    ASSERT_GE(pick, 0);
    const auto colour = static_cast<COLORREF>(colours->GetItems()->GetItem(pick)->GetID());
    // The colour under the pointer, then picked, as the kit tells it.
    SendListNotice(*run.frame, *colours, 1341, kitNotifyPreviewChange, pick);
    SendListNotice(*run.frame, *colours, 1341, kitNotifyPreviewApply, pick);
    PopupBar::CloseOpenChain();
    Settle(ui);

    QtImageSurface surface(client.Width(), client.Height());
    ASSERT_TRUE(surface.PaintWindow(*chart));
    const Image image = surface.GetImage(client.Width(), client.Height());
    const auto at = [&](int x, int y) { return image.GetPixel(x, y) & 0xFFFFFF; };
    const std::uint32_t rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    EXPECT_EQ(at(rsi.left + 3, rsi.bottom - 3), rgb) << "the selected pane";
    EXPECT_NE(at(layout.prices.left + 3, layout.prices.bottom - 3), rgb) << "the prices keep the window's";
    EXPECT_EQ(chart->GetPaintLook().back, window);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-panel-background.png"));
}

// An indicator drawn as columns is as wide as its own "Szerokość pola":
// 3 pixels typed into its series' "Więcej opcji" with "%" off make its
// columns 3 pixels wide, while the candles keep their width.
TEST_F(ChartControlsOffscreenTest, AnIndicatorsColumnsTakeItsOwnSzerokoscPola)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    // Bars wide enough for a width to show: "Powiększ" of "Wykres".
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    for (int i = 0; i < 20 && chart->GetModel().BarWidth() < 16; ++i)
        ASSERT_TRUE(ClickRibbonControl(ui, run, 32854));
    ASSERT_GE(chart->GetModel().BarWidth(), 16);
    const std::optional<CRect> pane = SelectRsiPane(run, *chart);
    ASSERT_TRUE(pane.has_value());
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, chart->GetSelectedSeries().value_or(SeriesObj{}).GetLabel()));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 32876));
    ASSERT_EQ(ActiveObjectsContainer::GetChartType(), ectColumn);
    const int candles = chart->GetPaintLook().BodyWidth(chart->GetModel().BarWidth());
    ASSERT_GT(candles, 3);
    const std::vector<CRect> wide = PaintShapes(*chart).MostFilledIn(*pane);
    ASSERT_GT(wide.size(), 10u) << "the indicator's columns";
    EXPECT_EQ(wide.front().Width(), candles) << "as wide as the candles until it has a width of its own";

    MoreOptionsPopupBarDlgBase* popup = DropDownMoreOptions(run, 1353);
    ASSERT_NE(popup, nullptr);
    auto* percent = dynamic_cast<ButtonCtrl*>(popup->GetDlgItem(1262));
    ASSERT_NE(percent, nullptr);
    if (percent->GetCheck() != 0) {
        ASSERT_TRUE(ClickPopupControl(*popup, 1262));
    }
    ASSERT_EQ(percent->GetCheck(), 0) << "pixels";
    auto* widths = dynamic_cast<ComboBoxCtrl*>(popup->GetDlgItem(1266));
    ASSERT_NE(widths, nullptr);
    widths->SetFocus();
    PostTextToFocus(L"3");
    Settle(ui);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-indicator-columns-width.png"));
    popup->SendMessage(WM_COMMAND, MakeWParam(MoreOptionsPopupBarDlgBase::kCloseId, BN_CLICKED));
    Settle(ui);

    const std::vector<CRect> narrow = PaintShapes(*chart).MostFilledIn(*pane);
    ASSERT_EQ(narrow.size(), wide.size());
    EXPECT_TRUE(std::ranges::all_of(narrow, [](const CRect& column) { return column.Width() == 3; }))
        << "the indicator's own width: " << narrow.front().Width();
    EXPECT_EQ(chart->GetPaintLook().BodyWidth(chart->GetModel().BarWidth()), candles) << "the candles keep theirs";
}

// "Ustawienia bazy" of an indicator drawn "Z poziomem bazy" shows the
// indicator's level and takes a typed one: its columns rise and fall from
// 50, the prices keep their level, and the window file keeps the new one.
TEST_F(ChartControlsOffscreenTest, UstawieniaBazyEditsTheSelectedIndicatorsBaseLevel)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    const std::optional<CRect> pane = SelectRsiPane(run, *chart);
    ASSERT_TRUE(pane.has_value());
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, chart->GetSelectedSeries().value_or(SeriesObj{}).GetLabel()));
    ControlGallery* types = OpenRibbonGallery(ui, *run.frame, 32876, "chart-column-types.png", 33578);
    ASSERT_NE(types, nullptr);
    int withBase = -1;
    for (int i = 0; i < types->GetItems()->GetItemCount(); ++i)
        if (types->GetItems()->GetItem(i)->GetID() == ectColumnBase)
            withBase = i;
    ASSERT_TRUE(ClickOpenGalleryItem(ui, *types, withBase));
    Settle(ui);
    ASSERT_EQ(ActiveObjectsContainer::GetChartType(), ectColumnBase);

    ASSERT_TRUE(ClickRibbonControl(ui, run, 33022));
    auto* level = dynamic_cast<EditCtrl*>(Wnd::GetFocus());
    ASSERT_NE(level, nullptr) << "the level has the keys";
    EXPECT_EQ(level->GetWindowText(), L"0") << "the indicator's level";
    ASSERT_TRUE(QtTestInput::TypeText(*run.frame, L"50"));
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
    Settle(ui);
    EXPECT_DOUBLE_EQ(chart->GetActiveSeriesBaseValue(), 50.0);
    EXPECT_DOUBLE_EQ(chart->GetState().baseValue, 0.0) << "the prices keep theirs";
    EXPECT_EQ(chart->GetState().seriesBaseValues, std::vector<double>{50.0});

    // Each column has one edge on the level's row, in the middle of the
    // pane's 0 to 100.
    const std::vector<CRect> columns = PaintShapes(*chart).MostFilledIn(*pane);
    ASSERT_GT(columns.size(), 10u);
    const auto meets = [&columns](int row) {
        return std::ranges::count_if(columns, [row](const CRect& c) { return c.top == row || c.bottom - 1 == row; });
    };
    int base = pane->top;
    for (int row = pane->top; row < pane->bottom; ++row)
        base = meets(row) > meets(base) ? row : base;
    EXPECT_EQ(meets(base), static_cast<long>(columns.size())) << "every column meets the level";
    EXPECT_NEAR(base, (pane->top + pane->bottom) / 2, pane->Height() / 5) << "the level of 50";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-indicator-base-level.png"));

    ASSERT_TRUE(ClickRibbonControl(ui, run, 33022));
    level = dynamic_cast<EditCtrl*>(Wnd::GetFocus());
    ASSERT_NE(level, nullptr);
    EXPECT_EQ(level->GetWindowText(), L"50") << "shown again";
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_ESCAPE));
    Settle(ui);
}

// "Pionowa" of the pane's "Więcej opcji" takes the vertical grid of the
// selected pane alone away: the RSI pane loses its lines, the prices keep
// theirs.
TEST_F(ChartControlsOffscreenTest, APanesOwnPionowaTakesItsVerticalGridAlone)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    const std::optional<CRect> pane = SelectRsiPane(run, *chart);
    ASSERT_TRUE(pane.has_value());
    ASSERT_EQ(chart->GetSelectedView(), 1);
    const CRect prices = ChartLayout::Make(chart->GetClientRect(), chart->GetModel()).prices;
    const COLORREF grid = chart->GetPaintLook().gridPen.color;
    ASSERT_GT(PaintShapes(*chart).VerticalLinesThrough(pane->top + 2, pane->bottom - 2, grid), 0);

    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Panel"));
    MoreOptionsPopupBarDlgBase* popup = DropDownMoreOptions(run, 1344);
    ASSERT_NE(popup, nullptr);
    auto* vertical = dynamic_cast<ButtonCtrl*>(popup->GetDlgItem(1148));
    ASSERT_NE(vertical, nullptr);
    ASSERT_NE(vertical->GetCheck(), 0);
    ASSERT_TRUE(ClickPopupControl(*popup, 1148));
    EXPECT_EQ(vertical->GetCheck(), 0);
    popup->SendMessage(WM_COMMAND, MakeWParam(MoreOptionsPopupBarDlgBase::kCloseId, BN_CLICKED));
    Settle(ui);

    const PaintedShapes painted = PaintShapes(*chart);
    EXPECT_EQ(painted.VerticalLinesThrough(pane->top + 2, pane->bottom - 2, grid), 0) << "the pane has none";
    EXPECT_GT(painted.VerticalLinesThrough(prices.top + 30, prices.bottom - 2, grid), 0) << "the prices keep theirs";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-pane-without-vertical-grid.png"));
}

namespace {

// How many decimals a number written with a comma has.
int DecimalsOf(const std::wstring& number)
{
    const auto comma = number.find(L',');
    return comma == std::wstring::npos ? 0 : static_cast<int>(number.size() - comma - 1);
}

} // namespace

// The header, the last-price marker and the crosshair's label write a price
// with the instrument's decimals, as the quote table does, also on a value
// range so narrow that more decimals would tell its values apart.
TEST_F(ChartControlsOffscreenTest, PricesAreWrittenWithTheInstrumentsDecimals)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    std::set<DSProp> series;
    chart->GetAsset().GetProvider()->GetAssetSeries(chart->GetAsset(), series);
    const auto price = series.find(DSProp(dsiPrice, {}));
    ASSERT_NE(price, series.end());
    const int decimals = price->GetPrecision();
    ASSERT_GE(decimals, 0);
    const ChartLayout layout = ChartLayout::Make(chart->GetClientRect(), chart->GetModel());
    // Above the close, which the range below centres.
    const CPoint mouse{(layout.prices.left + layout.prices.right) / 2, layout.prices.top + layout.prices.Height() / 4};

    // "Zakres osi" narrowed around the last close; a trade may move the
    // close out of it meanwhile, then again around the new one.
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Oś wartości"));
    std::vector<PaintedText> texts;
    const PaintedText* marker = nullptr;
    for (int attempt = 0; attempt < 5 && !marker; ++attempt) {
        const double close = chart->GetModel().Bars().back().close;
        wchar_t low[32];
        wchar_t high[32];
        std::swprintf(low, 32, L"%.4f", close - 0.1);
        std::swprintf(high, 32, L"%.4f", close + 0.1);
        ASSERT_TRUE(ClickRibbonControl(ui, run, 33034));
        ASSERT_TRUE(QtTestInput::TypeText(*run.frame, low));
        ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_TAB));
        ASSERT_TRUE(QtTestInput::TypeText(*run.frame, high));
        ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_RETURN));
        Settle(ui);
        ASSERT_TRUE(QtTestInput::MoveMouseTo(*chart, mouse));
        texts = PaintTexts(*chart);
        // The marker and the crosshair's label reach the axis's right edge,
        // its marks stop short of it.
        for (const PaintedText& text : texts)
            if (text.rect.right == layout.valueAxis.right && std::abs((text.rect.top + text.rect.bottom) / 2 - mouse.y) > 2)
                marker = &text;
    }
    ASSERT_NE(marker, nullptr) << "the last price's marker";
    EXPECT_EQ(DecimalsOf(marker->text), decimals) << "the marker " << std::string(marker->text.begin(), marker->text.end());
    int crosshair = 0;
    int header = 0;
    for (const PaintedText& text : texts) {
        const std::string shown(text.text.begin(), text.text.end());
        if (text.rect.right == layout.valueAxis.right && std::abs((text.rect.top + text.rect.bottom) / 2 - mouse.y) <= 2) {
            ++crosshair;
            EXPECT_EQ(DecimalsOf(text.text), decimals) << "the crosshair's label " << shown;
        }
        for (const wchar_t* name : {L"O ", L"Max ", L"Min ", L"Z "})
            if (text.text.starts_with(name) && text.rect.top < layout.prices.top + 30) {
                ++header;
                EXPECT_EQ(DecimalsOf(text.text), decimals) << "the header's " << shown;
            }
    }
    EXPECT_EQ(crosshair, 1);
    EXPECT_EQ(header, 4) << "open, high, low and close";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-prices-instrument-decimals.png"));
}

// A chart printed from a small window is laid out for the page: a
// landscape page far wider than the window, the title after the
// instrument written whole, which the window cuts.
TEST_F(ChartControlsOffscreenTest, ASmallChartPrintsLaidOutForThePage)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    chart->ShowWindow(SW_RESTORE);
    chart->MoveWindow(20, 30, 320, 220);
    Settle(ui);
    const std::wstring title = chart->GetPaintFrame().title;
    const auto titleIn = [&title](const std::vector<PaintedText>& texts) {
        const auto found = std::ranges::find(texts, title, &PaintedText::text);
        return found == texts.end() ? std::optional<PaintedText>{} : std::optional<PaintedText>{*found};
    };
    const std::optional<PaintedText> shown = titleIn(PaintTexts(*chart));
    ASSERT_TRUE(shown.has_value());
    ASSERT_FALSE(shown->FitsItsRect()) << "the window cuts its title";

    run.frame->SendMessage(WM_COMMAND, 33677);
    PrintDialog_ver2* dialog = ShownPrintDialog(*run.frame);
    ASSERT_NE(dialog, nullptr);
    const PagePrinter::Document document = dialog->MakeDocument();
    ASSERT_EQ(document.pageCount, 1);
    EXPECT_TRUE(document.landscape);
    EXPECT_GT(document.pageSize.cx, 3 * chart->GetClientRect().Width()) << "laid out at the page's size";
    QImage image(document.pageSize.cx, document.pageSize.cy, QImage::Format_ARGB32_Premultiplied);
    QPainter painter(&image);
    TextsRecordingGraphics graphics(painter, {0, 0, document.pageSize.cx, document.pageSize.cy});
    document.paintPage(graphics, 0);
    const std::optional<PaintedText> printed = titleIn(graphics.texts);
    ASSERT_TRUE(printed.has_value());
    EXPECT_TRUE(printed->FitsItsRect()) << "the page writes the title whole";
    Image page;
    ASSERT_TRUE(PagePrinter::RenderPage(document, 0, {842, 595}, page));
    QtImageSurface surface(page.GetWidth(), page.GetHeight());
    surface.Paint([&page](Graphics& on) { on.DrawImage(page, CPoint{0, 0}); });
    EXPECT_TRUE(surface.SavePng(OPath::FromFsPath(OffscreenUI::OutputFolder() / "print-small-chart-page.png")));
    EXPECT_TRUE(dialog->SaveToPdf(OPath::FromFsPath(OffscreenUI::OutputFolder() / "print-small-chart.pdf")));
    dialog->SendMessage(WM_COMMAND, IDCANCEL);
    EXPECT_EQ(ShownPrintDialog(*run.frame), nullptr);
}

// "Skala transakcyjna" picked on the ribbon: the bars fill the whole plot.
TEST_F(ChartControlsOffscreenTest, TheTransactionScaleFillsThePlot)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->GetState().timeAxisType, etatLinear);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    Settle(ui);
    const auto gallery = PlaceOf(run, 234);
    ASSERT_TRUE(gallery.has_value());
    // The first item ("Skala transakcyjna") at the gallery's left.
    ASSERT_TRUE(QtTestInput::ClickAt(*run.frame, {gallery->left + 30, gallery->top + 25}));
    Settle(ui);
    ASSERT_EQ(chart->GetState().timeAxisType, etatTransaction);
    const ChartLayout layout = ChartLayout::Make(chart->GetClientRect(), chart->GetModel());
    const int width = layout.PlotWidth();
    EXPECT_LT(chart->GetModel().XOfBar(0, width), width * 0.05) << "the oldest bar at the plot's left";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-transaction-scale.png"));
}

// "Uzupełniaj" off on a transaction scale of intraday bars leaves a gap
// between sessions; "Początek skali procentowej" counts the percent scale
// from the first bar, wherever the view stands.
TEST_F(ChartControlsOffscreenTest, UzupelniajAndThePercentScalesBeginningChangeTheChart)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run, EInterval(3));
    ASSERT_NE(chart, nullptr);
    ActiveObjectsContainer::ChangeAxisTimeType(etatTransaction);
    ASSERT_TRUE(chart->GetState().connectBreaks);
    const ChartModel& model = chart->GetModel();
    ASSERT_GT(model.Bars().size(), 2u);
    const std::size_t last = model.Bars().size() - 1;
    ASSERT_DOUBLE_EQ(model.PositionOf(last), static_cast<double>(last)) << "sessions follow one another";

    // The prices clicked: the series tab, and its "Uzupełniaj".
    ASSERT_TRUE(ClickPricesOf(*chart, [&](CPoint point) {
        const bool clicked = ClickInChart(run, *chart, point);
        Settle(ui);
        return clicked;
    }));
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, chart->GetSelectedSeries().value_or(SeriesObj{}).GetLabel()));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33024));
    EXPECT_FALSE(chart->GetState().connectBreaks);
    EXPECT_GT(model.PositionOf(last), static_cast<double>(last)) << "gaps between the sessions";
    // The whole range fitted to the plot, a break still shows: a few
    // pixels between one session's last bar and the next one's first.
    ASSERT_TRUE(chart->IsFittingView());
    const int width = ChartLayout::Make(chart->GetClientRect(), model).PlotWidth();
    std::size_t next = 1;
    while (next < model.Bars().size() && model.Bars()[next].time.GetMilliseconds() / 86'400'000 ==
                                             model.Bars()[next - 1].time.GetMilliseconds() / 86'400'000)
        ++next;
    ASSERT_LT(next, model.Bars().size()) << "two sessions";
    EXPECT_LT(model.XOfBar(next - 1, width) - model.XOfBar(next - 2, width), 1.0) << "bars narrower than a pixel";
    EXPECT_GE(model.XOfBar(next, width) - model.XOfBar(next - 1, width), 3.0);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-sessions-apart.png"));

    // "Oś wartości": "Procentowa", then its beginning.
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Oś wartości"));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 32864));
    ASSERT_TRUE(model.IsPercentScale());
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33686));
    EXPECT_TRUE(chart->GetState().percentReference);
    EXPECT_TRUE(model.IsPercentFromFirstBar());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*chart, "chart-percent-from-first-bar.png"));
}

// The formation tabs' controls say what they do; "Splity" and the colour
// buttons show their pictures and captions, "Rekordy" its caption.
TEST_F(ChartControlsOffscreenTest, ControlsShowTheirTooltipsPicturesAndCaptions)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* chart = StartWithChart(ui, run);
    ASSERT_NE(chart, nullptr);
    const ImageManager& images = run.frame->GetFrameBars().GetCommandBars()->GetImageManager();

    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    Settle(ui);
    for (unsigned id : {33948u, 1332u, 1333u, 1335u})
        EXPECT_FALSE(ImageManager::LoadPng(static_cast<unsigned>(images.GetIcon(id, 16).value_or(ImageManager::Icon{}).pngId)).IsNull()) << id;
    const std::pair<unsigned, const wchar_t*> captions[] = {
        {33927, L"Rekordy"},    {1332, L"Kolor tła"}, {1333, L"Kolor wskaźnika"}, {1335, L"Kolor etykiet"},
        {33930, L"Instrument"}, {33929, L"Serie"}};
    for (const auto& [id, caption] : captions) {
        ASSERT_TRUE(PlaceOf(run, id).has_value()) << id;
        EXPECT_EQ(FindRibbonControl(43, id) ? FindRibbonControl(43, id)->GetCaption()
                                            : FindRibbonControl(46, id)->GetCaption(),
                  caption);
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-tab-wykres-captions.png"));

    // The regression channel's tab: every control tells what it does.
    DrawAndSelect(*chart, RegressionChannel, 30, 5);
    Settle(ui);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, FormationTypeNamesHelper::FormationTypeName(RegressionChannel)));
    for (unsigned id : {33481u, 33515u, 33514u, 33483u, 33484u, 33492u, 33493u, 33683u})
        EXPECT_FALSE(RibbonToolTip(ui, run, id).empty()) << id;
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "formation-tab-regression-tooltips.png"));
    EXPECT_TRUE(QtTestInput::SaveToolTipScreenshot(OffscreenUI::OutputFolder() / "formation-tooltip-binding.png"));
}

// "LOP" on the "Wykres" tab shows a future's open interest in a pane of its
// own, drawn in the chart style's open-interest colour ("Styl LOP"), and
// takes it away again; a share has none, so the button is off there.
TEST_F(ChartControlsOffscreenTest, LopShowsAFuturesOpenInterestInAPaneOfItsOwn)
{
    OffscreenProgramRun run(ui, m_options);
    ChartWnd* share = StartWithChart(ui, run, EInterval(3));
    ASSERT_NE(share, nullptr);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    Settle(ui);
    ASSERT_TRUE(PlaceOf(run, 33970).has_value());
    EXPECT_FALSE(share->HasOpenInterest());
    EXPECT_FALSE(ActiveObjectsContainer::IsOpenInterestAvailable());

    ChartWnd* chart = OpenChartThroughWykres(ui, *run.frame, L"FS20", EInterval(3));
    ASSERT_NE(chart, nullptr);
    chart->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    Settle(ui);
    ASSERT_TRUE(chart->GetAsset().GetShortName().starts_with(L"FS20"));
    ASSERT_TRUE(chart->HasOpenInterest());
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    ASSERT_TRUE(ClickRibbonControl(ui, run, 33970));
    Settle(ui);
    ASSERT_TRUE(chart->IsShowingOpenInterest());
    const ChartLayout layout = ChartLayout::Make(chart->GetClientRect(), chart->GetModel());
    ASSERT_EQ(layout.panes.size(), 1u);
    const CRect pane = layout.panes[0];

    const CRect client = chart->GetClientRect();
    QtImageSurface surface(client.Width(), client.Height());
    ASSERT_TRUE(surface.PaintWindow(*chart));
    const Image image = surface.GetImage(client.Width(), client.Height());
    const COLORREF colour = chart->GetWindowStyle()->MakeLook().openInterest;
    const std::uint32_t rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
    int drawn = 0;
    for (int x = pane.left; x < pane.right; ++x)
        for (int y = pane.top; y < pane.bottom; ++y)
            drawn += (image.GetPixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
    EXPECT_GT(drawn, pane.Width() / 2) << "a line across the pane";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-open-interest.png"));
    EXPECT_TRUE(chart->GetState().showOpenInterest) << "kept in the window file";

    ASSERT_TRUE(ClickRibbonControl(ui, run, 33970));
    EXPECT_FALSE(chart->IsShowingOpenInterest());
    EXPECT_TRUE(ChartLayout::Make(chart->GetClientRect(), chart->GetModel()).panes.empty());
}

// In the chart wizard Tab goes from "Data od:" to its picker, then to
// "Data do", as the page lays them out, and from the page's last field on
// to the wizard's buttons.
TEST_F(ChartControlsOffscreenTest, WizardTabGoesFromDataOdToItsDatePickers)
{
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinear});
    std::vector<unsigned> focused;
    const auto focusedId = [] { return Wnd::GetFocus() ? Wnd::GetFocus()->GetDlgCtrlID() : 0u; };
    const auto tab = [&](Wnd& modal) {
        ASSERT_TRUE(QtTestInput::PressKey(modal, VK_TAB));
        focused.push_back(focusedId());
    };
    ScriptTimerWnd script(ui.GetLoop(), {[](Wnd&) {
                                             PostTextToFocus(L"KRW");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [&](Wnd& modal) {
                                             auto* sheet = dynamic_cast<MFCPropertySheet*>(&modal);
                                             ASSERT_TRUE(sheet && sheet->GetActivePage());
                                             Wnd* radio = sheet->GetActivePage()->GetDlgItem(ChooseChartParamsRules::IdRadioDates);
                                             ASSERT_NE(radio, nullptr);
                                             CRect rect = radio->GetWindowRect();
                                             modal.ScreenToClient(rect);
                                             ASSERT_TRUE(QtTestInput::ClickAt(modal, {rect.left + 6, (rect.top + rect.bottom) / 2}));
                                             focused.push_back(focusedId());
                                         },
                                         tab, tab, [&](Wnd& modal) { PostKey(modal, VK_ESCAPE); }});
    ASSERT_TRUE(script.Start(150));
    run.frame->SendMessage(WM_COMMAND, 32990);
    ASSERT_TRUE(script.Finished());
    EXPECT_EQ(focused, (std::vector<unsigned>{ChooseChartParamsRules::IdRadioDates, ChooseChartParamsRules::IdDateFrom,
                                              ChooseChartParamsRules::IdDateTo}));
}
