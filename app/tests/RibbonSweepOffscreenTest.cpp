// The ribbon in every state a user can bring it to: each tab and context tab
// shown by a click on its header, with each kind of selection that changes
// it, in the plain and the extended mode. Every control the tab shows is in
// the tables of what each tab holds, is placed, has its picture or caption
// and a tooltip, and is enabled as its table says.
#include "alerts/AlertModule.h"
#include "alerts/AlertsInfoDlg.h"
#include "alerts/BLAlert.h"
#include "alerts/BLAlertsListGrid.h"
#include "alerts/IAlertListRow.h"
#include "app/tests/ChartClickSupport.h"
#include "app/tests/OffscreenChartSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "app/tests/RibbonSweepSupport.h"
#include "app/tests/RibbonSweepTables.h"
#include "cloud/CloudAlertData.h"
#include "cloud/CloudAlertManager.h"
#include "cloud/CloudManager.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/StyleBase.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/Formation.h"
#include "platform/modules/chart/FormationTypeNamesHelper.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "styles/StyleEditKinds.h"
#include "styles/StyleEditModeHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

using namespace std::chrono_literals;

namespace {

using namespace RibbonSweepTables;

// "Pliki CSV" of the application menu: the files generator.
constexpr unsigned kCsvFiles = 33685;

const char* FamilyName(Family family)
{
    constexpr const char* names[] = {"Main", "Chart", "Drawing", "Grid", "StyleEdit"};
    return names[static_cast<int>(family)];
}

const ControlRow* FindRow(const SweptControl& control)
{
    for (const ControlRow& row : kControls)
        if (row.tab == control.tab && row.group == control.group && row.id == control.id)
            return &row;
    return nullptr;
}

const NoTooltip* FindNoTooltip(const SweptControl& control)
{
    for (const NoTooltip& skip : kNoTooltip)
        if (skip.tab == control.tab && skip.id == control.id)
            return &skip;
    return nullptr;
}

// Whether only the extended mode shows the control.
bool IsExtendedOnly(const ControlRow& row)
{
    const bool skinsMenu = row.tab == 0 && row.id == 0;
    return skinsMenu || std::ranges::find(kExtendedOnly, row.id) != std::end(kExtendedOnly);
}

// A field shows its text and a spacer nothing: neither needs a picture or a
// caption. A label does nothing, so it needs no tooltip.
bool IsField(const SweptControl& control)
{
    return control.type == ControlType::Edit || control.type == ControlType::ComboBox;
}
bool IsSpacer(const SweptControl& control)
{
    constexpr unsigned kNoId = 0xFFFF;
    return control.caption.empty() && ((control.type == ControlType::Label && control.id == kNoId) ||
                                       (control.type == ControlType::Button && control.id == 0 && !control.enabled));
}

std::string Describe(const SweptControl& control, const std::string& state)
{
    return state + ": tab " + std::to_string(control.tab) + ", group " + std::to_string(control.group) +
           ", control " + std::to_string(control.id) + " \"" + TextHelper::ToUtf8(control.caption) + "\"";
}

// What one shown control must be: in the tables (and shown in the mode),
// placed, with its picture or caption, a tooltip and the enabled state of
// its row.
void CheckControl(const SweptControl& control, const std::string& state, bool extended)
{
    const std::string what = Describe(control, state);
    const ControlRow* row = FindRow(control);
    const char* enabled = control.enabled ? "Enabled::On" : "Enabled::Off";
    if (!row) {
        ADD_FAILURE() << what << " is in no table; its row: {" << control.tab << ", " << control.group << ", "
                      << control.id << ", " << enabled << "},";
        return;
    }
    EXPECT_TRUE(extended || !IsExtendedOnly(*row)) << what << " is shown without --extended";
    EXPECT_TRUE(control.placed) << what << " is visible but not placed on the ribbon";
    EXPECT_FALSE(control.brokenPicture) << what << ": its picture does not load";
    const bool needsFace = !IsField(control) && !IsSpacer(control);
    EXPECT_TRUE(!needsFace || control.picture || !control.caption.empty())
        << what << " shows neither a picture nor a caption";
    const bool needsTooltip = control.type != ControlType::Label && !IsSpacer(control) && !FindNoTooltip(control);
    EXPECT_TRUE(!needsTooltip || !control.tooltip.empty()) << what << " has no tooltip";
    EXPECT_TRUE(row->enabled == Enabled::Varies || control.enabled == (row->enabled == Enabled::On))
        << what << " should be " << (control.enabled ? "disabled" : "enabled");
}

class RibbonSweepFixture : public SimulatedProgramFixture {
protected:
    virtual bool Extended() const { return false; }
    bool WaitFor(const std::function<bool()>& done) { return ui.Host().ProcessEventsUntil(done, 20s); }
    void Settle()
    {
        OffscreenUI::DrainPosted(ui.Host());
        ui.Host().GetLoop().RunIdle();
        ui.Host().ProcessEvents(50ms);
    }
    // The program started in the mode, active.
    bool Start(OffscreenProgramRun& run)
    {
        return run.StartActive(Extended() ? std::vector<std::wstring>{L"--extended"} : std::vector<std::wstring>{}) !=
               nullptr;
    }
    // Every visible tab of the state shown and checked.
    void Sweep(OffscreenProgramRun& run, const std::string& state)
    {
        Settle();
        const std::string named = (Extended() ? "--extended, " : "") + state;
        for (const SweptControl& control : SweepVisibleTabs(ui.Host(), *run.frame)) {
            m_shownTabs.insert(control.tab);
            m_shownControls.insert({control.tab, control.group, control.id});
            CheckControl(control, named, Extended());
            CheckStateRules(control, named);
        }
    }
    // The rules of the state for the control.
    void CheckStateRules(const SweptControl& control, const std::string& state)
    {
        for (const StateRule& rule : kStateRules) {
            if (rule.tab != control.tab || rule.id != control.id || state.find(rule.state) == std::string::npos)
                continue;
            m_appliedRules.insert(&rule);
            EXPECT_EQ(control.enabled, rule.enabled) << Describe(control, state);
        }
    }
    // Every rule whose state the test brings about met its control.
    void ExpectRulesMet(std::string_view state)
    {
        for (const StateRule& rule : kStateRules)
            EXPECT_TRUE(rule.state.find(state) == std::string_view::npos || m_appliedRules.contains(&rule))
                << "control " << rule.id << " of tab " << rule.tab << " was not shown in \"" << rule.state << "\"";
    }
    // Every tab of the family and every control of its tabs that the mode
    // has was shown by some state, and no picture or text was missing.
    void ExpectFamilySwept(Family family)
    {
        std::set<unsigned> tabs;
        for (const Tab& tab : kTabs) {
            if (tab.family == family)
                tabs.insert(tab.id);
        }
        for (const unsigned tab : tabs)
            EXPECT_TRUE(m_shownTabs.contains(tab)) << FamilyName(family) << " never showed tab " << tab;
        for (const ControlRow& row : kControls)
            EXPECT_TRUE(!tabs.contains(row.tab) || (IsExtendedOnly(row) && !Extended()) ||
                        m_shownControls.contains({row.tab, row.group, row.id}))
                << FamilyName(family) << " never showed control " << row.id << " of tab " << row.tab << ", group "
                << row.group;
        std::string missing;
        for (const std::string& line : MissingResourceLines())
            missing += line + "\n";
        EXPECT_TRUE(missing.empty()) << missing;
    }
    // "Menadżer alertów" clicked on the main tab; the manager once it lists
    // `rows` alerts, null when it did not.
    AlertsInfoDlg* OpenAlertsManager(OffscreenProgramRun& run, std::size_t rows)
    {
        AlertModule* alerts = AlertModule::Instance();
        if (!alerts || !ClickRibbonControl(ui.Host(), *run.frame, CmdTargetGeneral::kAlertsManager) ||
            !WaitFor([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }) ||
            !WaitFor([&] { return alerts->GetAlertsListGrid().GetRowCount() == rows; }))
            return nullptr;
        Settle();
        return dynamic_cast<AlertsInfoDlg*>(alerts->GetVisibleAlertsInfoDlg().get());
    }
    // The manager's defined-alerts line clicked with the mouse; true when it
    // is the chosen one.
    bool ClickAlertRow(AlertsInfoDlg& manager, int row)
    {
        TableCtrl& defined = manager.GetDefinedTable();
        const int height = defined.GetItemHeight(0);
        if (row < 0 || !QtTestInput::ClickAt(defined, {30, defined.GetHeaderHeight() + height * row + height / 2}))
            return false;
        Settle();
        return manager.GetSelectedAlertRow() == row;
    }
    // The quote table's first cell clicked with the mouse; true when its
    // instrument is then the chosen one.
    bool ClickFirstTableCell()
    {
        const auto& tables = GetTableConsumer()->GetTables();
        if (tables.size() != 1)
            return false;
        TableCtrl& grid = tables.front()->GetTable();
        const CRect list = grid.GetListRect();
        if (grid.GetItemCount() == 0 ||
            !QtTestInput::ClickAt(grid, {list.left + grid.GetColumnWidth(0) / 2, list.top + grid.GetItemHeight(0) / 2}))
            return false;
        Settle();
        return tables.front()->GetSelectedInstrument() == static_cast<unsigned>(grid.GetItemData(0));
    }
    // A click at a point of the chart, through the frame.
    static bool ClickInChart(OffscreenProgramRun& run, ChartWnd& chart, CPoint point)
    {
        chart.ClientToScreen(point);
        run.frame->ScreenToClient(point);
        return QtTestInput::ClickAt(*run.frame, point);
    }

    OffscreenUI ui;
    std::set<unsigned> m_shownTabs;
    std::set<std::array<unsigned, 3>> m_shownControls;
    std::set<const StateRule*> m_appliedRules;
};

using RibbonSweepAlertsOffscreenTest = RibbonSweepFixture;

class RibbonSweepOffscreenTest : public RibbonSweepFixture, public ::testing::WithParamInterface<bool> {
protected:
    bool Extended() const override { return GetParam(); }
};

// Style-edit mode is reached from the "Styl" buttons of the extended mode.
class RibbonSweepStyleEditOffscreenTest : public RibbonSweepFixture {
protected:
    bool Extended() const override { return true; }
};

// A local alert and a cloud alert, both listed by the manager.
void DefineLocalAndCloudAlert()
{
    auto local = std::make_shared<BLAlert>();
    local->GetProps().Name = L"Lokalny";
    AlertModule::Instance()->StoreAlert(local);
    auto cloud = std::make_shared<CloudAlertData>();
    cloud->name = L"Z chmury";
    cloud->instrument = L"KGH";
    cloud->serverId = 41;
    CloudManager::Instance().GetAlertManager().OnReceivedCloudAlerts({cloud});
}

// The line of the manager's defined alerts captioned `name`; -1 when none.
int RowNamed(const std::wstring& name)
{
    const BLAlertsListGrid& grid = AlertModule::Instance()->GetAlertsListGrid();
    for (std::size_t i = 0; i < grid.GetRowCount(); ++i)
        if (grid.GetRow(static_cast<int>(i))->GetCellText(0) == name)
            return static_cast<int>(i);
    return -1;
}

} // namespace

// The SMS and push boxes of the "Alerty" tab are there only while a cloud
// alert is chosen: a click on its line shows them, with "Aktywny" checked
// and "Synchronicznie" unchecked, both disabled; a click on a local alert's
// line takes them away again.
TEST_F(RibbonSweepAlertsOffscreenTest, ACloudAlertChosenByMouseShowsItsSmsAndPushBoxes)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    DefineLocalAndCloudAlert();
    AlertsInfoDlg* manager = OpenAlertsManager(run, 2);
    ASSERT_NE(manager, nullptr);
    const auto shown = [&](unsigned id) { return RibbonControlRect(ui.Host(), *run.frame, id).has_value(); };
    for (const bool cloud : {true, false, true}) {
        const int row = RowNamed(cloud ? L"Z chmury" : L"Lokalny");
        ASSERT_NE(row, -1);
        ASSERT_TRUE(ClickAlertRow(*manager, row));
        EXPECT_EQ(shown(RibbonAlertsTabs::kNotifySms), cloud);
        EXPECT_EQ(shown(RibbonAlertsTabs::kNotifyPush), cloud);
        EXPECT_TRUE(shown(RibbonAlertsTabs::kNotifyMail));
        if (!cloud)
            continue;
        const Control* active = ShowRibbonControl(ui.Host(), *run.frame, RibbonAlertsTabs::kActive);
        const Control* synchronous = ShowRibbonControl(ui.Host(), *run.frame, RibbonAlertsTabs::kSynchronous);
        ASSERT_TRUE(active && synchronous);
        EXPECT_EQ(active->GetChecked(), 1);
        EXPECT_FALSE(active->GetEnabled());
        EXPECT_EQ(synchronous->GetChecked(), 0);
        EXPECT_FALSE(synchronous->GetEnabled());
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "ribbon-sweep-cloud-alert.png"));
    CloudManager::Instance().GetAlertManager().ClearAll();
}

// Every tab the ribbon builds, the style-edit tabs too, is in the tables
// with the sweep that shows it, and every tab of the tables is built.
TEST_F(RibbonSweepAlertsOffscreenTest, EveryTabTheRibbonBuildsIsInTheTables)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    RibbonsFactory& factory = *run.frame->GetFrameBars().GetRibbonsFactory();
    ASSERT_TRUE(factory.CreateStyleEditTabs());
    ValmoroRibbonBar& ribbon = *factory.GetRibbonBar();
    std::set<unsigned> built{0};
    for (int i = 0; i < ribbon.GetTabCount(); ++i)
        built.insert(ribbon.GetTab(i)->GetID());
    std::set<unsigned> listed;
    for (const Tab& tab : kTabs)
        listed.insert(tab.id);
    for (const NeverShown& tab : kNeverShown) {
        GTEST_LOG_(INFO) << "tab " << tab.id << " is not swept: " << tab.reason;
        listed.insert(tab.id);
    }
    for (const unsigned id : built)
        EXPECT_TRUE(listed.contains(id)) << "tab " << id << " is built but no sweep shows it";
    for (const unsigned id : listed)
        EXPECT_TRUE(built.contains(id)) << "tab " << id << " of the tables is not built";
}

// No module window; the alerts manager with nothing, a local and a cloud
// alert chosen; the formula editor.
TEST_P(RibbonSweepOffscreenTest, MainTabsAlertsAndFormulas)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(Start(run));
    Sweep(run, "no window");
    DefineLocalAndCloudAlert();
    AlertsInfoDlg* manager = OpenAlertsManager(run, 2);
    ASSERT_NE(manager, nullptr);
    Sweep(run, "alerts manager, nothing chosen");
    for (const wchar_t* name : {L"Lokalny", L"Z chmury"}) {
        ASSERT_TRUE(ClickAlertRow(*manager, RowNamed(name)));
        Sweep(run, "alerts manager, " + TextHelper::ToUtf8(name) + " chosen");
    }
    CloudManager::Instance().GetAlertManager().ClearAll();
    ASSERT_TRUE(ClickRibbonControl(ui.Host(), *run.frame, CmdTargetGeneral::kFormulaEditor));
    Sweep(run, "formula editor");
    ExpectFamilySwept(Family::Main);
    ExpectRulesMet("alerts manager");
}

// A chart of each type the wizard offers: the chart alone, its prices
// chosen, an indicator chosen.
TEST_P(RibbonSweepOffscreenTest, ChartTabsOfEachChartType)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(Start(run));
    for (const EChartType type : {ectLine, ectColumn, ectBar, ectCandle}) {
        const std::string kind = "chart type " + std::to_string(type);
        ChartWnd* chart = OpenChartThroughWykres(ui.Host(), *run.frame, L"KRW", EInterval(5), etatLinear, type);
        ASSERT_NE(chart, nullptr) << kind;
        chart->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
        Sweep(run, kind);
        ASSERT_TRUE(ClickPricesOf(*chart, [&](CPoint point) {
            const bool clicked = ClickInChart(run, *chart, point);
            Settle();
            return clicked;
        })) << kind;
        Sweep(run, kind + ", prices chosen");
        ASSERT_TRUE(chart->AddIndicator(TA_RSI, {}));
        Settle();
        const ChartLayout layout = ChartLayout::Make(chart->GetClientRect(), chart->GetModel());
        ASSERT_EQ(layout.panes.size(), 1u);
        ASSERT_TRUE(ClickInChart(run, *chart, {layout.panes[0].left + 40, layout.panes[0].bottom - 6}));
        Settle();
        ASSERT_TRUE(chart->GetSelectedSeries() && chart->GetSelectedSeries()->GetId() != 0) << kind;
        Sweep(run, kind + ", indicator chosen");
        chart->SendMessage(WM_CLOSE);
    }
    ExpectFamilySwept(Family::Chart);
    ExpectRulesMet("prices chosen");
    ExpectRulesMet("indicator chosen");
}

// Each kind of drawing the program names, drawn and chosen on a chart.
TEST_P(RibbonSweepOffscreenTest, DrawingTabsOfEachDrawing)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(Start(run));
    ChartWnd* chart = OpenChartThroughWykres(ui.Host(), *run.frame, L"KRW");
    ASSERT_NE(chart, nullptr);
    const std::vector<PriceBar>& bars = chart->GetModel().Bars();
    ASSERT_GT(bars.size(), 30u);
    const PriceBar& from = bars[bars.size() - 30];
    const PriceBar& to = bars[bars.size() - 5];
    for (int type = NoFormation + 1; type < Eraser; ++type) {
        const std::wstring name = FormationTypeNamesHelper::FormationTypeName(static_cast<FormationType>(type));
        if (name.empty())
            continue;
        auto formation = Formation::Create(static_cast<FormationType>(type));
        ASSERT_NE(formation, nullptr) << type;
        formation->Points() = {{static_cast<double>(from.time.GetMilliseconds()), from.low},
                               {static_cast<double>(to.time.GetMilliseconds()), to.high},
                               {static_cast<double>(to.time.GetMilliseconds()), from.high}};
        chart->GetFormations().Add(std::move(formation), true);
        chart->FormationsChanged();
        Sweep(run, "drawing " + TextHelper::ToUtf8(name));
    }
    ExpectFamilySwept(Family::Drawing);
}

// The windows of the function keys (table, orders sheet, details, offers,
// transactions, monitor, statistics) and the files generator.
TEST_P(RibbonSweepOffscreenTest, GridModuleTabs)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(Start(run));
    const unsigned keys[] = {VK_F3, VK_F4, VK_F5, VK_F6, VK_F7, VK_F8, VK_F1 + 8};
    for (const unsigned key : keys) {
        const std::vector<std::wstring> before = VisibleTabCaptions(*run.frame);
        run.frame->GetActivePanelView()->SetFocus();
        PostKeyToFocus(key);
        ASSERT_TRUE(WaitFor([&] { return VisibleTabCaptions(*run.frame) != before; })) << key;
        Sweep(run, "F" + std::to_string(key - VK_F1 + 1) + " opened");
        if (key == VK_F3) {
            ASSERT_TRUE(ClickFirstTableCell());
            Sweep(run, "F3, the first instrument's first cell clicked");
        }
    }
    run.frame->SendMessage(WM_COMMAND, kCsvFiles);
    Sweep(run, "files generator");
    ExpectFamilySwept(Family::Grid);
    ExpectRulesMet("F3");
}

INSTANTIATE_TEST_SUITE_P(PlainAndExtended, RibbonSweepOffscreenTest, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? std::string("Extended") : std::string("Plain");
                         });

// Style-edit mode of each style type the program edits (the mode is reached
// from the "Styl" buttons of the extended mode), over a chart window.
TEST_F(RibbonSweepStyleEditOffscreenTest, StyleEditTabsOfEachStyleType)
{
    OffscreenProgramRun run(ui.Host(), m_options);
    ASSERT_TRUE(Start(run));
    ASSERT_NE(OpenChartThroughWykres(ui.Host(), *run.frame, L"KRW"), nullptr);
    for (const StyleEditModeHandler::StyleKind& kind : StyleEditKinds::All()) {
        const std::shared_ptr<StyleBase> style = StyleBase::CreateStyleFromType(kind.type);
        StyleEditModeHandler::Instance().EditStyle(StyleEditModeHandler::FormatTitle(L"stylu"), style);
        Settle();
        ASSERT_TRUE(StyleEditModeHandler::Instance().IsInEditMode()) << kind.tabIds.front();
        Sweep(run, "style edit of " + TextHelper::ToUtf8(style->GetTypeName()));
        StyleEditModeHandler::Instance().LeaveEditStyleMode();
        Settle();
    }
    ExpectFamilySwept(Family::StyleEdit);
}
