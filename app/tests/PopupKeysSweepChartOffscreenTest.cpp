// The keyboard sweep of the chart's popup windows, in the real program
// shown by Qt offscreen: those of the chart window's tabs, of the price
// series, of an indicator of each kind the indicator galleries offer, and of
// every drawing tab (the levels popups included), each dropped down with a
// click on its ribbon button and walked by keys.
#include "app/tests/ChartClickSupport.h"
#include "app/tests/OffscreenChartSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/PopupKeysSweep.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "commands/FormationTab.h"
#include "commands/TAPointersTab.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/formula/OFLEditorWnd.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/indicators/TAPointerFactory.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonOFLTabsCreator.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <iostream>
#include <set>
#include <tuple>

using namespace std::chrono_literals;

namespace {

class PopupKeysSweepChartOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }

    // Runs `sweep` over the program started with a daily chart of KRW on a
    // fixed linear time scale filling its panel, the chart holding the keys.
    void WithChart(const std::function<void(QtUIHost&, ChartWnd&, PopupSweep&)>& sweep)
    {
        OffscreenUI offscreen;
        QtUIHost& ui = offscreen.Host();
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.app.InitInstance({L"--extended"}) && run.frame);
        // A fixed linear time scale offers the day's begin and end.
        ChartWnd* chart = OpenChartThroughWykres(ui, *run.frame, L"KRW", EInterval(5), etatLinearFixed);
        ASSERT_NE(chart, nullptr);
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return chart->GetModel().Bars().size() > 40; }, 10s));
        chart->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
        run.frame->SendMessage(WM_ACTIVATEAPP, 1);
        chart->SetFocus();
        OffscreenUI::DrainPosted(ui);
        PopupSweep popups(ui, *run.frame);
        sweep(ui, *chart, popups);
    }
};

// One indicator of each kind the galleries tell apart: its group, where it
// is drawn and whether it draws one line or more.
std::vector<const PtrDescription*> OneIndicatorOfEachKind()
{
    TAPointerFactory::DescriptionMap map;
    TAPointerFactory::GetMapDescriptions(map);
    std::set<std::tuple<int, int, bool>> seen;
    std::vector<const PtrDescription*> chosen;
    for (const auto& [group, descriptions] : map)
        for (const auto& description : descriptions)
            if (seen.insert({group, static_cast<int>(description->placement), description->lines.size() > 1}).second)
                chosen.push_back(TAPointerFactory::GetDescription(description->type));
    return chosen;
}

// Clicks on the series as the user selects it: in its own pane, or on its
// line over the prices (found down the middle of the prices' pane); true
// once it is selected.
bool ClickOnSeries(QtUIHost& ui, ChartWnd& chart, int id)
{
    const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), chart.GetModel());
    const auto selected = [&] { return chart.GetSelectedSeries() && chart.GetSelectedSeries()->GetId() == id; };
    const auto click = [&](CPoint point) {
        EXPECT_TRUE(QtTestInput::ClickAt(chart, point));
        OffscreenUI::DrainPosted(ui);
        return selected();
    };
    for (const CRect& pane : layout.panes)
        if (click({(pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2}))
            return true;
    const int x = (layout.prices.left + layout.prices.right) / 2;
    for (int y = layout.prices.top; y < layout.prices.bottom; ++y)
        if (click({x, y}))
            return true;
    return false;
}

// A drawing of the kind over the last thirty bars, selected as when the
// user has just drawn it.
void DrawAndSelect(ChartWnd& chart, FormationType type)
{
    const std::vector<PriceBar>& bars = chart.GetModel().Bars();
    const auto point = [&](std::size_t back, bool high) {
        const PriceBar& bar = bars[bars.size() - 1 - back];
        return FormationPoint{static_cast<double>(bar.time.GetMilliseconds()), high ? bar.high : bar.low};
    };
    auto formation = Formation::Create(type);
    formation->Points() = {point(30, false), point(5, true), point(15, false)};
    chart.GetFormations().Add(std::move(formation), true);
    chart.FormationsChanged();
}

// A drawing tab is offered while a drawing of one of its kinds is selected;
// a tab of no kind never is.
bool IsOffered(const FormationTab& tab)
{
    return std::ranges::any_of(tab.GetFormationTypes(), [](FormationType type) { return type != NoFormation; });
}

} // namespace

TEST_F(PopupKeysSweepChartOffscreenTest, TheChartWindowsAndSeriesPopupsAreUsedByKeys)
{
    WithChart([](QtUIHost& ui, ChartWnd& chart, PopupSweep& sweep) {
        sweep.SweepShownTabs("chart window");
        const auto clickOnPrices = [&] {
            return ClickPricesOf(chart, [&](CPoint point) {
                const bool clicked = QtTestInput::ClickAt(chart, point);
                OffscreenUI::DrainPosted(ui);
                return clicked;
            });
        };
        ASSERT_TRUE(clickOnPrices());
        sweep.SweepShownTabs("price series");
        // Drawn as volume with a base, the series offers its base level.
        chart.SetSelectedSeriesType(EChartType(4));
        chart.SetFocus();
        OffscreenUI::DrainPosted(ui);
        sweep.SweepShownTabs("price series as volume with a base", "series");
        sweep.ExpectEveryPopupSwept("chart");
        sweep.ExpectEveryPopupSwept("series");
    });
}

TEST_F(PopupKeysSweepChartOffscreenTest, EveryIndicatorKindsSeriesPopupsAreUsedByKeys)
{
    WithChart([](QtUIHost& ui, ChartWnd& chart, PopupSweep& sweep) {
        for (const PtrDescription* indicator : OneIndicatorOfEachKind()) {
            const std::string name = "indicator " + TextHelper::ToUtf8(indicator->name);
            ASSERT_TRUE(chart.AddIndicator(indicator->type, {})) << name;
            OffscreenUI::DrainPosted(ui);
            ASSERT_TRUE(ClickOnSeries(ui, chart, chart.GetSeries(false).back().GetId())) << name;
            EXPECT_GT(sweep.SweepShownTabs(name, "series"), 0u) << name << ": its series tab offers no popup";
        }
    });
}

TEST_F(PopupKeysSweepChartOffscreenTest, EveryDrawingTabsPopupsAreUsedByKeys)
{
    WithChart([](QtUIHost& ui, ChartWnd& chart, PopupSweep& sweep) {
        int drawingTabs = 0;
        for (RibbonTab* tab : TabsOf(sweep.Places())) {
            auto* drawingTab = dynamic_cast<FormationTab*>(tab);
            if (!drawingTab)
                continue;
            if (!IsOffered(*drawingTab)) {
                std::cout << "[   NOTE   ] drawing tab " << tab->GetID() << " not swept: a tab of no drawing kind is "
                          << "never offered\n";
                continue;
            }
            ++drawingTabs;
            for (const FormationType type : drawingTab->GetFormationTypes()) {
                DrawAndSelect(chart, type);
                chart.SetFocus();
                OffscreenUI::DrainPosted(ui);
                sweep.SweepTab(*tab, "drawing kind " + std::to_string(static_cast<int>(type)));
            }
        }
        EXPECT_GE(drawingTabs, 10);
        sweep.ExpectEveryPopupSweptOn([](const RibbonTab& tab) {
            const auto* drawingTab = dynamic_cast<const FormationTab*>(&tab);
            return drawingTab && IsOffered(*drawingTab);
        });
    });
}

// "Edytor formuł", opened by its ribbon button, with a new formula: each
// control the keys go round (Tab from the explorer to the script, whose
// Tab indents and Ctrl+Tab leaves it; the ring itself is the chart tests')
// is painted otherwise with the keys than without them. Closed, it gives
// the keys back to the chart.
TEST_F(PopupKeysSweepChartOffscreenTest, TheFormulaEditorWindowIsUsedByKeys)
{
    WithChart([](QtUIHost& ui, ChartWnd& chart, PopupSweep& sweep) {
        MainFrame& frame = sweep.Frame();
        ASSERT_TRUE(ClickRibbonControl(ui, frame, TAPointersTab::kFormulaEditor));
        OFLEditorWnd* editor = OFLFasade::Instance().GetEditorWnd();
        ASSERT_NE(editor, nullptr);
        ASSERT_TRUE(ClickRibbonControl(ui, frame, RibbonOFLTabsCreator::kAddFormula));
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return editor->Text().IsWindowEnabled(); }, 5s));
        const KeyboardSweep keys(ui, *editor, "Edytor formuł");
        const std::vector<Wnd*> ring = {&editor->Explorer(), editor->GetDlgItem(OFLEditorWnd::kSave),
                                        editor->GetDlgItem(OFLEditorWnd::kCheck),
                                        editor->GetDlgItem(OFLEditorWnd::kThisValue), &editor->Text()};
        editor->Explorer().SetFocus();
        for (Wnd* stop : ring) {
            ASSERT_EQ(KeyboardSweep::FocusedStop(ring), stop) << KeyboardSweep::NameOf(stop);
            const Image withKeys = GrabWindow(*stop);
            keys.Press(VK_TAB, stop == &editor->Text() ? QtTestInput::kControl : 0);
            const Image without = GrabWindow(*stop);
            EXPECT_FALSE(std::equal(withKeys.Bits(), withKeys.Bits() + withKeys.GetWidth() * withKeys.GetHeight(),
                                    without.Bits()))
                << KeyboardSweep::NameOf(stop) << " with the keys looks as without them";
        }
        editor->SendMessage(WM_CLOSE);
        OffscreenUI::DrainPosted(ui);
        EXPECT_EQ(OFLFasade::Instance().GetEditorWnd(), nullptr);
        keys.ExpectKeysBackIn(chart);
    });
}
