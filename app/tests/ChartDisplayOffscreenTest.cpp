// What a chart window shows of its style and display options in the real
// program shown by Qt offscreen: "Więcej kolorów" under its colour buttons,
// the time-scale gallery in one row with each scale's own tooltip, the
// header's values in the rise and fall colours, and the symbols of the local
// alerts that fired on its instrument.
#include "alerts/AlertDefinitionDlg.h"
#include "alerts/AlertDefinitionModel.h"
#include "alerts/AlertModule.h"
#include "alerts/AlertsListManager.h"
#include "app/AppMediator.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "app/tests/StyleEditOffscreenSupport.h"
#include "app/tests/TradesToAlerts.h"
#include "commands/CmdTargetGeneral.h"
#include "commands/RibbonChartsTabsV4ORBIS.h"
#include "platform/core/AlertExprArgValue.h"
#include "platform/core/IQuotesReceiver.h"
#include "platform/core/ProviderBase.h"
#include "platform/core/TradeRecord.h"
#include "platform/kit/ColorDialog.h"
#include "platform/kit/GalleryView.h"
#include "platform/kit/PopupBar.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/ui/DialogStyles.h"
#include "platform/qt/QtTestInput.h"
#include "platform/res/ResourceManager.h"
#include "ribbon/ControlGalleryEx.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>

using namespace std::chrono_literals;

namespace {

class ChartDisplayOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
    void TearDown() override
    {
        ColorDialog::SetRunner({});
        ProgramFolderFixture::TearDown();
    }
};


CPoint Middle(const CRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

// The place of the control on the ribbon bar; empty when it is not shown.
CRect PlaceOf(ValmoroRibbonBar& ribbon, unsigned id)
{
    for (const ControlPlace& place : ribbon.GetControlPlaces())
        if (place.control->GetID() == id)
            return place.rect;
    return {};
}

} // namespace

// "Więcej kolorów" of the window's colour buttons and of a drawing's colour
// opens the colour dialog at the current colour; its choice shows.
TEST_F(ChartDisplayOffscreenTest, WiecejKolorowOpensTheColourDialogUnderTheChartsColourButtons)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenChart(ui, *run.frame));
    ChartWnd& chart = *OnlyChart();
    std::vector<COLORREF> asked;
    COLORREF chosen = 0;
    ColorDialog::SetRunner([&](COLORREF initial, Wnd*) -> std::optional<COLORREF> {
        asked.push_back(initial);
        return chosen;
    });
    struct Button {
        unsigned id;
        int part;
        int param;
        COLORREF colour;
    };
    const Button buttons[] = {{1332, 0, 6, RGB(250, 240, 210)},
                              {1333, 0, 16, RGB(200, 0, 200)},
                              {1335, 0, 11, RGB(90, 40, 0)},
                              {1351, 3, 11, RGB(10, 10, 160)},
                              {1352, 3, 14, RGB(160, 10, 10)}};
    // A drawing selected: its tab shows the drawing's colours.
    const auto& bars = chart.GetModel().Bars();
    ASSERT_GT(bars.size(), 30u);
    auto drawing = Formation::Create(Segment);
    drawing->Points() = {{static_cast<double>(bars[bars.size() - 30].time.GetMilliseconds()), bars[bars.size() - 30].low},
                         {static_cast<double>(bars[bars.size() - 5].time.GetMilliseconds()), bars[bars.size() - 5].high}};
    drawing->SetParameter(FormationParam::ExtendAfter, SimpleValue(true));
    chart.GetFormations().Add(std::move(drawing), true);
    chart.FormationsChanged();
    for (const Button& button : buttons) {
        chosen = button.colour;
        const int before = ActiveObjectsContainer::GetCbsParams(button.part, button.param);
        ControlGallery* colours = OpenRibbonGallery(ui, *run.frame, button.id,
                                                    "chart-more-colours-" + std::to_string(button.id) + ".png");
        ASSERT_NE(colours, nullptr) << button.id;
        int more = -1;
        for (int i = 0; i < colours->GetItems()->GetItemCount(); ++i)
            if (colours->GetItems()->GetItem(i)->GetID() == DisplayOptions::kMoreColoursItem)
                more = i;
        ASSERT_GE(more, 0) << button.id << ": the gallery has \"Więcej kolorów\"";
        asked.clear();
        ASSERT_TRUE(ClickOpenGalleryItem(ui, *colours, more));
        EXPECT_EQ(asked, std::vector<COLORREF>{static_cast<COLORREF>(before)}) << button.id;
        EXPECT_EQ(ActiveObjectsContainer::GetCbsParams(button.part, button.param), static_cast<int>(button.colour))
            << button.id;
        PopupBar::CloseOpenChain();
    }
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-more-colours.png"));
    EXPECT_EQ(chart.GetPaintLook().back, RGB(250, 240, 210)) << "the chosen background";
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// The time-scale gallery of "Wykres" lays its three scales out in one row,
// and the mouse over each shows that scale's name.
TEST_F(ChartDisplayOffscreenTest, TheTimeScaleGalleryShowsItsScalesInOneRowEachWithItsName)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenChart(ui, *run.frame));
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Wykres"));
    ui.ProcessEvents(200ms);
    ControlGalleryEx* scales = nullptr;
    for (ControlGallery* gallery :
         run.frame->GetFrameBars().GetRibbonsFactory()->FindGalleries(RibbonChartsTabsV4ORBIS::kTimeScaleGallery))
        if (gallery->GetCommandBar())   // the group's, not its drop-down copy
            scales = dynamic_cast<ControlGalleryEx*>(gallery);
    const CRect place = PlaceOf(ribbon, RibbonChartsTabsV4ORBIS::kTimeScaleGallery);
    ASSERT_NE(scales, nullptr);
    ASSERT_FALSE(place.IsRectEmpty());
    EXPECT_FALSE(scales->IsMultiRow()) << "the three scales in one row";
    const GalleryView view(*scales, place, GalleryView::kButtonsWidth);
    ASSERT_EQ(view.GetCells().size(), 3u);
    EXPECT_EQ(view.GetRowStarts(), 1);
    for (std::size_t i = 0; i < 3; ++i) {
        const CRect& cell = view.GetCells()[i];
        EXPECT_TRUE(view.GetItemsRect().PtInRect(Middle(cell))) << i;
        const CPoint middle = Middle(cell);
        EXPECT_EQ(QtTestInput::ToolTipAt(ribbon, middle),
                  ResourceManager::Instance().LoadString(50 + static_cast<unsigned>(i)))
            << i;
    }
    ASSERT_TRUE(QtTestInput::MoveMouseTo(ribbon, Middle(view.GetCells()[2])));
    EXPECT_EQ(QtTestInput::ToolTipAt(ribbon, Middle(view.GetCells()[2])), L"Skala liniowa stała");
    EXPECT_TRUE(QtTestInput::SaveToolTipScreenshot(OffscreenUI::OutputFolder() / "chart-time-scale-tooltip.png"));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-time-scale-row.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// The header writes the bar's values after the title; its close and change
// take the rise or the fall colour of the window's display options.
TEST_F(ChartDisplayOffscreenTest, TheHeaderWritesItsValuesInTheRiseOrFallColour)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenChart(ui, *run.frame));
    ChartWnd& chart = *OnlyChart();
    // Wide enough for the title and the values after it.
    chart.SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    OffscreenUI::DrainPosted(ui);
    const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), chart.GetModel());
    const CRect header{layout.prices.left, layout.prices.top, layout.prices.right, layout.prices.top + 24};
    const COLORREF rise = RGB(255, 0, 255);
    const COLORREF fall = RGB(0, 200, 255);
    EXPECT_EQ(CountNear(GrabWindow(chart), header, rise) + CountNear(GrabWindow(chart), header, fall), 0);
    ActiveObjectsContainer::ChangeCbsParams(0, StyleChartWindow::HeaderTextUp, static_cast<int>(rise));
    ActiveObjectsContainer::ChangeCbsParams(0, StyleChartWindow::HeaderTextDown, static_cast<int>(fall));
    ActiveObjectsContainer::ApplyCbsParams();
    OffscreenUI::DrainPosted(ui);
    const auto& bars = chart.GetModel().Bars();
    ASSERT_GT(bars.size(), 2u);
    const bool rises = bars.back().close >= bars[bars.size() - 2].close;
    const Image painted = GrabWindow(chart);
    EXPECT_GT(CountNear(painted, header, rises ? rise : fall), 20) << "the last bar's close and change";
    EXPECT_EQ(CountNear(painted, header, rises ? fall : rise), 0);
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-header-values.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// A local alert on the chart's instrument that fires marks its bar with the
// symbol the chart window's style chose for its side: a buy below the bar.
TEST_F(ChartDisplayOffscreenTest, AFiredAlertIsMarkedOnTheChartOfItsInstrumentWithTheStylesSymbol)
{
    std::filesystem::create_directories(m_root / "program" / "Consumers");
    std::filesystem::create_symlink(std::filesystem::path(VALMORO_TEST_PLUGINS_DIR) / "Consumers" / "TestArgumentSource.so",
                                    m_root / "program" / "Consumers" / "TestArgumentSource.so");
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenChart(ui, *run.frame));
    ChartWnd& chart = *OnlyChart();
    // The style's buy symbol: a star.
    GetChartConsumer()->DefaultStyle()->SetValue(StyleChartWindow::BuyAlertSymbol, FormationSymbolsContainer::Star);
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);

    // A buy alert on the chart's price, as a quote table's cell offers it.
    AlertExprArgDesc price(L"TestArgumentSource", 7, chart.GetAsset().GetShortName(), L"Kurs");
    price.SetAsset(chart.GetAsset());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kNewAlert);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetActiveDefinitionDlg() != nullptr; }, 20s));
    auto* definition = dynamic_cast<AlertDefinitionDlg*>(alerts->GetActiveDefinitionDlg().get());
    ASSERT_NE(definition, nullptr);
    AlertDefinitionModel& model = definition->GetModel();
    const auto row = model.Side(AlertDefinitionModel::kBuySide).GetRows().front().GetId();
    ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kBuySide, row, SubExpressionRecord::Left, price));
    ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kBuySide, row, L"0,01"));
    definition->RefreshFromModel();
    definition->SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
    ASSERT_EQ(alerts->GetAlertsList().GetAlertIds().size(), 1u);

    const Image before = GrabWindow(chart);
    TradesToAlerts bridge(price);
    ProviderBase* provider = chart.GetAsset().GetProvider();
    ASSERT_TRUE(provider->RegisterReceiver(&bridge, chart.GetAsset()));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetAlertsHistory().GetRowCount() > 0; }, 60s));
    provider->UnregisterReceiver(&bridge, chart.GetAsset());
    ui.ProcessEvents(600ms);   // the chart's timer sees the mark

    const std::vector<ChartAlertMarks::Mark> marks = GetChartConsumer()->AlertMarks().MarksOf(chart.GetAsset());
    ASSERT_FALSE(marks.empty());
    EXPECT_TRUE(marks.front().buy);
    // The star, found where the painter puts it: under the low of the bar
    // the alert fired in.
    const auto& bars = chart.GetModel().Bars();
    const auto after = std::ranges::upper_bound(bars, marks.front().time, {}, &PriceBar::time);
    ASSERT_NE(after, bars.begin());
    const PriceBar& bar = *(after - 1);
    const ChartFormationFrame frame(chart.GetModel(), chart.GetClientRect());
    const int half = FormationSymbolsContainer::kSymbolSize / 2;
    const CPoint centre{static_cast<int>(frame.TimeToX(static_cast<double>(bar.time.GetMilliseconds()))),
                        static_cast<int>(frame.ValueToY(bar.low)) + 3 + half};
    const Image* star = nullptr;
    for (auto it = GetFormationSymbolsContainerInstance()->Begin(); it.IsNotEnd(); it.Next())
        if (it.Key() == FormationSymbolsContainer::Star)
            star = it.Value();
    ASSERT_NE(star, nullptr);
    // The share of the star's opaque pixels the picture shows at the best
    // place near the centre.
    const auto starShown = [&](const Image& picture) {
        double best = 0.0;
        for (int dy = -4; dy <= 4; ++dy)
            for (int dx = -4; dx <= 4; ++dx) {
                int opaque = 0;
                int same = 0;
                for (int y = 0; y < star->GetHeight(); ++y)
                    for (int x = 0; x < star->GetWidth(); ++x) {
                        const std::uint32_t pixel = star->GetPixel(x, y);
                        if ((pixel >> 24) < 250)
                            continue;
                        ++opaque;
                        const int px = centre.x - half + dx + x;
                        const int py = centre.y - half + dy + y;
                        if (px >= 0 && py >= 0 && px < picture.GetWidth() && py < picture.GetHeight())
                            same += (picture.GetPixel(px, py) & 0xFFFFFF) == (pixel & 0xFFFFFF) ? 1 : 0;
                    }
                best = std::max(best, opaque ? static_cast<double>(same) / opaque : 0.0);
            }
        return best;
    };
    EXPECT_LT(starShown(before), 0.5) << "no star before the alert";
    EXPECT_GT(starShown(GrabWindow(chart)), 0.75) << "the star under the bar";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-alert-mark.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}
