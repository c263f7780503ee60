// A chart opened through "Wykres" in the real program shown by Qt
// offscreen: months of the simulated market's history, the last bar moving
// with the live trades, and the chart back at the next start from the last
// session.
#include "app/BLChooseAssetChartParams.h"
#include "app/ChartDataRangeDlg.h"
#include "app/ChooseChartParamsRules.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/ChartClickSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "platform/qt/QtTestInput.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PrintTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "charttools/ChangeChartMarginsDlg.h"
#include "commands/IMainTabsHost.h"
#include "charttools/ChangeIntervalMultiplicityDlg.h"
#include "charttools/ChartDayBeginEndDlg.h"
#include "charttools/TAPointerParamsDlg.h"
#include "commands/RibbonChartsTabsV4ORBIS.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/ui/DialogStyles.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartInspectorWnd.h"
#include "platform/modules/chart/ChartScale.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/PtrsATManager.h"
#include "platform/modules/chart/PtrsATWnd.h"
#include "platform/core/IStrategyDataProvidersIterator.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/ui/WindowMessages.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartDisplayParams.h"
#include "platform/modules/chart/ChartFormationFrame.h"
#include "platform/modules/chart/Formation.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/modules/chart/ChartLayout.h"
#include "platform/modules/chart/FormationSymbolsContainer.h"
#include "platform/modules/chart/StyleChartElement.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/chart/IChartLineSeries.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/modules/formula/OFLEditorWnd.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/modules/formula/StrategyTesterWnd.h"
#include "platform/modules/indicators/ETAPointers.h"
#include "platform/modules/indicators/PtrParams.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/kit/ControlEdit.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlGalleryItems.h"
#include "platform/kit/GalleryItem.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ImageManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"

#include "platform/ui/CmdUI.h"
#include "platform/ui/FileDialog.h"

#include <gtest/gtest.h>

#include <QPainter>
#include <QPixmap>

#include <algorithm>
#include <chrono>
#include <filesystem>

namespace fs = std::filesystem;
using namespace std::chrono_literals;

namespace {

// Drives the whole program offscreen through window messages, posted keys and ribbon controls, and
// checks chart windows by their state, their model and their painted pixels. The fixture links the
// simulated provider and the styles before a test makes its OffscreenUI and an OffscreenProgramRun
// over m_options. Most charts come from the "Wykres" wizard, which is modal, so a ScriptTimerWnd
// with the keys must be started before the command that opens it. Tests of a restart close the
// first run with WM_CLOSE, let ui.Run() end, and start a second run over the same options. Chart
// pointers belong to one run and are fetched again in the next.
class ChartOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the two links are made, and a test body starts the
        // program only after all three, so the provider and the styles are in place at each start.
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }
};

// Takes a snapshot of the charts the consumer lists, in its order. The pointers are borrowed: they
// must not be used once a chart is closed or its run has ended. A listed window that is not a
// ChartWnd would stay in the list as null, because the result of the cast is not filtered.
std::vector<ChartWnd*> RunningCharts()
{
    std::vector<ChartWnd*> charts;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase* chart) { charts.push_back(dynamic_cast<ChartWnd*>(chart)); });
    return charts;
}

// "Wykres" with the wizard run by keys: the instrument typed, then the
// parameters it offers (what was chosen last) taken as they are.
bool OpenChartThroughWykres(QtUIHost& ui, OffscreenProgramRun& run, const std::wstring& ticker)
{
    // The wizard runs its own modal loop, so the keys come from timer steps. The first step types
    // the ticker and presses Enter to leave the instrument page; the second accepts the parameters
    // page as it stands. The ticker is captured by copy, as the step runs later than the line that
    // makes it.
    ScriptTimerWnd script(ui.GetLoop(), {[ticker](Wnd&) {
                                             PostTextToFocus(ticker);
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd&) { PostKeyToFocus(VK_RETURN); }});
    // The timer has to be running before the command is sent. Started afterwards, it would never
    // get its turn, as the wizard would be waiting for keys inside the SendMessage below.
    if (!script.Start(150))
        return false;
    // This call comes back only when the wizard has ended. The result then says that both steps
    // ran, not that a chart was made, so callers look at RunningCharts() as well.
    run.frame->SendMessage(WM_COMMAND, 32990);
    return script.Finished();
}

// Starts the program and opens a chart of KRW through "Wykres"; the wizard
// offers what was chosen last: daily candles of the last sessions.
void StartWithDailyKrwChart(QtUIHost& ui, OffscreenProgramRun& run)
{
    // The script only presses Enter on the parameters page, so this state alone decides the chart:
    // interval 5 with multiplicity 1, the sessions radio, candles and a linear time axis. It must
    // be set before the wizard opens.
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinear});
    // A failed ASSERT in here leaves only this helper. The test itself stops only if the call is
    // wrapped in ASSERT_NO_FATAL_FAILURE; otherwise it would go on without a chart.
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenChartThroughWykres(ui, run, L"KRW"));
    // The tests draw at places of a chart that fills its panel.
    ASSERT_FALSE(RunningCharts().empty());
    // The tests that follow send the mouse to fixed places such as (400, 200) or work out pixels
    // from the client rectangle, so the new chart is given the panel's whole area first.
    RunningCharts().back()->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    ASSERT_TRUE(RunningCharts().back()->IsZoomed());
}

// The control `id` of the ribbon's tab whose caption starts with `tab`,
// that tab made current and its controls updated.
Control* ShowRibbonControl(QtUIHost& ui, ValmoroRibbonBar& ribbon, const std::wstring& tab, unsigned id)
{
    // Tabs are compared by the start of their caption, so "Wska" finds "Wskaźniki" and a series
    // tab is found by its instrument or indicator, as "KRW" or "RSI". If a matching tab lacks the
    // control, the search goes on with the next match, and that tab becomes current in its turn.
    for (int i = 0; i < ribbon.GetTabCount(); ++i) {
        RibbonTab* shown = ribbon.GetTab(i);
        if (!shown->GetCaption().starts_with(tab))
            continue;
        ribbon.SetCurrentTab(shown);
        // The messages posted by the tab switch are handled first and the idle pass comes after
        // them, because it brings the controls' state up to date. Callers read GetEnabled() right
        // after this function and would otherwise see the state from before the switch.
        OffscreenUI::DrainPosted(ui);
        ui.GetLoop().RunIdle();
        for (int g = 0; g < shown->GetGroupCount(); ++g)
            for (int c = 0; c < shown->GetGroup(g)->GetControls().GetCount(); ++c)
                if (Control* control = shown->GetGroup(g)->GetControls().GetAt(c); control->GetID() == id)
                    return control;
    }
    // Null covers both a tab that is not there and a tab without the control. Callers assert on
    // it, since contextual tabs exist only while the right window or series is selected.
    return nullptr;
}

// Opens the gallery popup `id` of "Wskaźniki" and picks the item with `data`
// (an indicator kind or a user formula's alias).
void PickIndicator(QtUIHost& ui, MainFrame& frame, unsigned id, const GalleryItem::Data& data)
{
    // The steps are the user's own: show the tab, open the popup, choose the item, run it. The
    // popup has to be open before the gallery is used, and the item is found by its data rather
    // than its place, so the order of the gallery can change without touching the tests.
    RibbonsFactory* factory = frame.GetFrameBars().GetRibbonsFactory();
    Control* popup = ShowRibbonControl(ui, *factory->GetRibbonBar(), L"Wska", id);
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->GetEnabled()) << "a chart is active";
    ASSERT_TRUE(factory->GetRibbonBar()->OpenPopup(popup));
    // The gallery in the popup carries the same id as the control that opens it, so one id serves
    // both look-ups.
    ControlGallery* gallery = factory->FindGallery(id);
    ASSERT_NE(gallery, nullptr);
    int index = -1;
    // The loop ends at the first match, because index stops being negative. With no match it stays
    // -1 and the assertion below fails before an item is chosen.
    for (int i = 0; i < gallery->GetItems()->GetItemCount() && index < 0; ++i)
        if (gallery->GetItems()->GetItem(i)->GetData() == data)
            index = i;
    ASSERT_GE(index, 0);
    // OnExecute acts on the selected item, so the selection has to be made first.
    gallery->SetSelectedItem(index);
    gallery->OnExecute();
    // The popup closes while events are processed, not within OnExecute. Waiting for that keeps
    // the next pick from opening its popup while this one is still up.
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !PopupBar::OfControl(popup)->IsOpen(); }, 20s));
}

// The frame with a modal dialog drawn over it where the window system
// shows it (each is a window of its own).
bool SaveScreenshotWithDialog(const Wnd& frame, const Wnd& dialog, const std::string& name)
{
    // A window without a Qt widget behind it gives null here. The function then returns false, and
    // no picture is written.
    QtWndWidget* back = QtWndPeer::WidgetOf(frame);
    QtWndWidget* front = QtWndPeer::WidgetOf(dialog);
    if (!back || !front)
        return false;
    // grab() renders one widget with its children, so a dialog, being a separate top-level window,
    // would be missing from the frame's picture. It is grabbed by itself and painted on top.
    QPixmap picture = back->grab();
    QPainter painter(&picture);
    // The dialog's corner goes from its own coordinates to the screen's and from there to the
    // frame's. With the frame's corner at (100, 50) and the dialog's at (300, 200), the dialog is
    // drawn at (200, 150).
    painter.drawPixmap(back->mapFromGlobal(front->mapToGlobal(QPoint(0, 0))), front->grab());
    // The painter has to let go of the pixmap before it is saved. Its destructor would run only
    // after the return expression, which is too late.
    painter.end();
    return picture.save(QString::fromStdString((OffscreenUI::OutputFolder() / name).string()), "PNG");
}

}   // namespace

// Picks three built-in indicators and one user formula from their galleries, then checks the
// model's line series in the order of picking. The restart shows that the session keeps built-in
// indicators and user formulas in two lists, from which the same four series are made again.
TEST_F(ChartOffscreenTest, IndicatorsPickedFromTheWskaznikiGalleriesAreDrawnAndRestored)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        // A user formula in the scripts folder before the start.
        const std::wstring scripts = OPath::Combine(OFLFasade::GetScriptsFolder(), L"Moje");
        // The folder and the first script are written before the program starts, so the user
        // gallery already offers the formula when its tab is first shown.
        ASSERT_TRUE(OFiles::CreateFolders(scripts));
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(scripts, L"Impet.ofl"), "plot: C - C[10]\nplot: 0"));
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
        ASSERT_EQ(RunningCharts().size(), 1u);
        PickIndicator(ui, *run.frame, 32881, TA_EMA);
        PickIndicator(ui, *run.frame, 32884, TA_BOLLINGER);
        PickIndicator(ui, *run.frame, 32882, TA_RSI);
        // A user formula is named by its folder and file name without the extension: Impet.ofl in
        // the folder Moje becomes "Moje/Impet".
        PickIndicator(ui, *run.frame, 33934, std::wstring(L"Moje/Impet"));
        // A script saved later shows after the formula language's refill (slot 2).
        ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(scripts, L"Zasięg.ofl"), "plot: H - L"));
        RibbonsFactory* factory = run.frame->GetFrameBars().GetRibbonsFactory();
        // Writing the second script does not change the gallery by itself: it still has one item
        // here, and two only after RefreshUdiGallery has filled it again.
        EXPECT_EQ(factory->FindGallery(33934)->GetItems()->GetItemCount(), 1);
        PluginBase::GetAppMediator()->RefreshUdiGallery();
        EXPECT_EQ(factory->FindGallery(33934)->GetItems()->GetItemCount(), 2);
        // Each caption fits its item, which draws it 4 px in from either side.
        const ControlGalleryItems& udi = *factory->FindGallery(33934)->GetItems();
        for (int i = 0; i < udi.GetItemCount(); ++i)
            EXPECT_LE(IMainTabsHost::Get().MeasureText(udi.GetItem(i)->GetCaption()).cx + 8, udi.GetItem(i)->GetSize().cx)
                << TextHelper::ToUtf8(udi.GetItem(i)->GetCaption());
        Control* user = ShowRibbonControl(ui, *factory->GetRibbonBar(), L"Wska", 33934);
        ASSERT_NE(user, nullptr);
        ASSERT_TRUE(factory->GetRibbonBar()->OpenPopup(user));
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(user), "chart-user-indicators.png"));
        // This popup was opened only for its picture and no item was run, so nothing else closes
        // it.
        PopupBar::CloseOpenChain();
        const ChartModel& model = RunningCharts().front()->GetModel();
        // Four picks give four series, in the order picked: EMA at 0, Bollinger at 1, RSI at 2 and
        // the formula at 3. The formula counts once, although its script has two plot lines. RSI
        // is the one checked for a pane of its own.
        ASSERT_EQ(model.LineSeries().size(), 4u);
        EXPECT_TRUE(model.LineSeries()[2]->HasOwnPane());
        EXPECT_EQ(model.LineSeries()[3]->GetName(), L"Moje/Impet");
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-indicators.png"));
        // The close must be carried through, with ui.Run() returning the exit code, before the
        // next block starts the program again. The second run reads what this one left as its last
        // session.
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_EQ(RunningCharts().size(), 1u);
        const auto& indicators = RunningCharts().front()->GetState().indicators;
        // Three, not four: the user formula is kept in userIndicators. The model below puts both
        // lists together again, 3 + 1 = 4 series.
        ASSERT_EQ(indicators.size(), 3u);
        EXPECT_EQ(indicators[0].kind, TA_EMA);
        EXPECT_EQ(indicators[2].kind, TA_RSI);
        EXPECT_EQ(RunningCharts().front()->GetState().userIndicators, std::vector<std::wstring>{L"Moje/Impet"});
        EXPECT_EQ(RunningCharts().front()->GetModel().LineSeries().size(), 4u);
    }
}

// With "Parametry domyślne" off a picked indicator asks its parameters;
// "Parametry wskaźnika" on the selected indicator changes them, and the
// next start draws it with them.
TEST_F(ChartOffscreenTest, IndicatorParametersAreAskedOnAddingAndChangedFromTheSeriesTab)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // Makes a script step that writes the period into the dialog's first edit and accepts it with
    // Enter. The inner lambda takes its own copy of the text, because the argument is a temporary
    // that is gone when the timer runs the step.
    const auto typeAndOk = [](const std::wstring& period) {
        return [period](Wnd& modal) {
            modal.GetDlgItem(TAPointerParamsDlg::kFirstEditId)->SetWindowText(period);
            PostKey(modal, VK_RETURN);
        };
    };
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
        ChartWnd& chart = *RunningCharts().front();
        run.frame->SendMessage(WM_COMMAND, 33345);   // "Parametry domyślne" off
        // The command flips the setting, so this confirms that it was on before and is off now.
        // Were it still on, the indicator would be added without a dialog and the script below
        // would have nothing to answer.
        ASSERT_FALSE(GetChartConsumer()->UseDefaultParamsForTAPointers());

        // The first step only checks the title and takes the picture, leaving the dialog open for
        // the second step, which types 9 and accepts.
        ScriptTimerWnd asked(ui.GetLoop(), {[&](Wnd& modal) {
                                                EXPECT_EQ(modal.GetWindowText(), L"Parametry wskaźnika: Wskaźnik siły względnej (RSI)");
                                                EXPECT_TRUE(QtUIHost::SaveScreenshotPng(
                                                    *run.frame, {&modal},
                                                    OPath::FromFsPath(OffscreenUI::OutputFolder() / "chart-indicator-params.png")));
                                            },
                                            typeAndOk(L"9")});
        ASSERT_TRUE(asked.Start(200));
        PickIndicator(ui, *run.frame, 32882, TA_RSI);
        EXPECT_TRUE(asked.Finished());
        ASSERT_EQ(chart.GetState().indicators.size(), 1u);
        EXPECT_EQ(chart.GetState().indicators[0], (ChartState::Indicator{TA_RSI, {9}}));

        // A click in the indicator's pane selects it; its tab's row asks again.
        const ChartLayout layout = ChartLayout::Make(chart.GetClientRect(), chart.GetModel());
        // RSI is the only indicator, so its pane is the first in the list. at() throws if there is
        // no pane at all, which fails the test at once instead of clicking at a random place.
        const CRect pane = layout.panes.at(0);
        const CPoint inPane{(pane.left + pane.right) / 2, (pane.top + pane.bottom) / 2};
        // Button down and up at the same point make a click. A move between them would make it a
        // drag.
        chart.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(inPane.x, inPane.y));
        chart.SendMessage(WM_LBUTTONUP, 0, MakeLParam(inPane.x, inPane.y));
        ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
        // The tab can be found as "RSI" only because the click above selected the indicator; the
        // caption follows the selected series.
        Control* row = ShowRibbonControl(ui, ribbon, L"RSI", 33579);
        ASSERT_NE(row, nullptr) << "the series tab is captioned with the selected indicator";
        ASSERT_TRUE(row->GetEnabled());
        ScriptTimerWnd changed(ui.GetLoop(), {typeAndOk(L"21")});
        ASSERT_TRUE(changed.Start(200));
        run.frame->SendMessage(WM_COMMAND, 33579);
        EXPECT_TRUE(changed.Finished());
        // The new period replaces the old one in the same entry, so {9} has become {21}. This is
        // the value the second run must bring back.
        EXPECT_EQ(chart.GetState().indicators[0], (ChartState::Indicator{TA_RSI, {21}}));

        // Slot 1 of the central object edits a parameter object with the same dialog.
        auto params = std::make_shared<PtrParams>(TA_SMA);
        ScriptTimerWnd edited(ui.GetLoop(), {typeAndOk(L"50")});
        ASSERT_TRUE(edited.Start(200));
        // The dialog writes into the object it was given, so the new period is read from the same
        // pointer afterwards. The object belongs to no chart, and the value 50 is not expected in
        // the restored state below.
        PluginBase::GetAppMediator()->EditPtrParams(params);
        EXPECT_TRUE(edited.Finished());
        EXPECT_EQ(params->GetValues(), std::vector<double>{50});

        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-indicator-params-changed.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_EQ(RunningCharts().size(), 1u);
        // The whole list is compared, so the restored chart has exactly one RSI, with the last
        // accepted period: 21, not the 9 it was added with.
        EXPECT_EQ(RunningCharts().front()->GetState().indicators,
                  (std::vector<ChartState::Indicator>{{TA_RSI, {21}}}));
    }
}

// Follows one chart through its life: opened by the wizard, moved by live trades, dragged into the
// past and brought back, offered the wizard again with F2, and restored by a second run. Each part
// starts from the state the one before left, so their order matters.
TEST_F(ChartOffscreenTest, WykresOpensALiveChartOfTheChosenInstrumentThatTheNextStartRestores)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));

        const auto charts = RunningCharts();
        ASSERT_EQ(charts.size(), 1u);
        ChartWnd& chart = *charts.front();
        EXPECT_EQ(chart.GetAsset().GetShortName(), L"KRW");
        EXPECT_EQ(chart.GetParent(), run.frame->GetActivePanelView());
        EXPECT_EQ(chart.GetState().interval, EInterval(5));
        EXPECT_EQ(chart.GetState().chartType, ectCandle);
        ASSERT_GE(chart.GetModel().Bars().size(), 100u);

        // The simulated trades reach the last bar.
        const PriceBar before = chart.GetModel().Bars().back();
        // The number of bars is noted beside the copy of the last bar, because a trade may either
        // change that bar or begin a new one.
        const std::size_t count = chart.GetModel().Bars().size();
        bool moved = false;
        // Waits in rounds of 250 ms and stops at the first change, for at most 40 rounds, about 10
        // seconds. The last bar is read afresh in each round, as the vector may have grown while
        // events ran.
        for (int i = 0; i < 40 && !moved; ++i) {
            ui.ProcessEvents(250ms);
            const PriceBar& last = chart.GetModel().Bars().back();
            // Any one sign is enough: another bar, more volume, or a different close. A trade at
            // an unchanged price still shows through its volume.
            moved = chart.GetModel().Bars().size() != count || last.volume != before.volume || last.close != before.close;
        }
        EXPECT_TRUE(moved);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-krw.png"));

        // The mouse over the chart: a crosshair, a drag into the past, zoom.
        chart.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(400, 200));
        // The press, the move 200 pixels to the right and the release pull older bars into view.
        // The chart then no longer follows its last bar, until the double-click further down sets
        // it following again.
        chart.SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(400, 200));
        chart.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(600, 200));
        chart.SendMessage(WM_LBUTTONUP, 0, MakeLParam(600, 200));
        EXPECT_FALSE(chart.GetModel().IsFollowingLast());
        ui.ProcessEvents(50ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-krw-panned.png"));
        chart.SendMessage(WM_LBUTTONDBLCLK, 0, MakeLParam(600, 200));
        EXPECT_TRUE(chart.GetModel().IsFollowingLast());

        // F2 on the chart runs the wizard again; Esc leaves it.
        ScriptTimerWnd cancel(ui.GetLoop(), {[](Wnd&) { PostKeyToFocus(VK_ESCAPE); }});
        ASSERT_TRUE(cancel.Start(150));
        // Posted keys go to the window with the focus, so the chart must have it before F2 is
        // posted; otherwise the key could reach the frame or the ribbon.
        chart.SetFocus();
        PostKeyToFocus(VK_F2);
        // F2 is only posted, so the wizard opens while these events are processed, and the
        // script's Esc ends it there. The loop gives up after 30 rounds of 100 ms, about 3
        // seconds.
        for (int i = 0; i < 30 && !cancel.Finished(); ++i)
            ui.ProcessEvents(100ms);
        EXPECT_TRUE(cancel.Finished());
        // Leaving the wizard with Esc neither adds a chart nor removes the one it was started
        // from.
        EXPECT_EQ(RunningCharts().size(), 1u);

        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        const auto charts = RunningCharts();
        ASSERT_EQ(charts.size(), 1u);
        EXPECT_EQ(charts.front()->GetAsset().GetShortName(), L"KRW");
        EXPECT_GE(charts.front()->GetModel().Bars().size(), 100u);
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-krw-restored.png"));
    }
}

// The wizard's chart types are a choice, picked by keys: Space on
// "Świecowy" picks it, and Enter there ends the wizard as its default button
// does.
TEST_F(ChartOffscreenTest, AChartTypePickedWithSpaceIsTakenByEnter)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // The last choice is a line chart on purpose: the candles expected at the end can then come
    // only from the key pressed in the wizard.
    BLChooseAssetChartParams::SetLastChosenState({EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectLine, etatLinear});
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ScriptTimerWnd script(ui.GetLoop(), {[](Wnd&) {
                                             PostTextToFocus(L"KRW");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd&) {
                                             // The wizard's page is reached as the parent of
                                             // whatever control has the focus after the first
                                             // step. If there is no focus or no such control on
                                             // the page, the focus stays where it is, and the
                                             // final check on the chart type tells.
                                             Wnd* page = Wnd::GetFocus() ? Wnd::GetFocus()->GetParent() : nullptr;
                                             if (Wnd* candles = page ? page->GetDlgItem(ChooseChartParamsRules::IdChartCandle) : nullptr)
                                                 candles->SetFocus();
                                             // The focus is moved at once and the key posted after
                                             // it, so Space reaches the candle button and not the
                                             // control that had the focus before.
                                             PostKeyToFocus(VK_SPACE);
                                         },
                                         [](Wnd&) { PostKeyToFocus(VK_RETURN); },
                                         // Steps run while the wizard is up: one that Enter
                                         // left open goes with Esc, not hanging the test.
                                         [](Wnd&) { PostKeyToFocus(VK_ESCAPE); }});
    ASSERT_TRUE(script.Start(150));
    run.frame->SendMessage(WM_COMMAND, 32990);
    ASSERT_EQ(RunningCharts().size(), 1u) << "Enter on the type ended the wizard";
    EXPECT_EQ(RunningCharts().front()->GetState().chartType, ectCandle);
}

// "Powiąż" on the chart's tab lists the quote tables; the one picked drives
// the chart with its selected instrument, and the link is back after a
// restart, when both windows have been made anew.
TEST_F(ChartOffscreenTest, PowiazLinksATableThatDrivesTheChartAlsoAfterARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // Selects a row as a user would and returns the instrument's short name. The row's item data
    // is the instrument's id, used both to select it in the table and to find it in the model.
    // OnRowSelected is called as well, since it is the table's own step after a selection. The row
    // must exist, because the look-up is used without a check.
    const auto selectRow = [](TableWnd& table, int row) {
        table.SelectInstrument(static_cast<unsigned>(table.GetTable().GetItemData(row)));
        table.OnRowSelected();
        return table.GetModel().Find(static_cast<unsigned>(table.GetTable().GetItemData(row)))->asset.GetShortName();
    };
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
        ChartWnd& chart = *RunningCharts().back();
        // The helper left the chart maximised. It is restored and set beside the table, the chart
        // over 0 to 700 and the table over 700 to 1200, so both can be seen in the pictures.
        chart.SendMessage(WM_SYSCOMMAND, SC_RESTORE);
        chart.MoveWindow({0, 0, 700, 500});
        TableWnd* table = GetTableConsumer()->ShowNewTable(run.frame->GetActivePanelView(), L"Moje spółki");
        ASSERT_NE(table, nullptr);
        table->MoveWindow({700, 0, 1200, 500});
        // Rows 1 and 2 are used further on, so the table needs at least three.
        ASSERT_GE(table->GetTable().GetItemCount(), 3);
        // Making the table may take the activation from the chart. The chart's tab, with the
        // gallery opened next, goes with the active chart, so the chart is made active again and
        // the posted messages are handled.
        chart.ForceActivate();
        OffscreenUI::DrainPosted(ui);

        ControlGallery* gallery = OpenRibbonGallery(ui, *run.frame, 33681, "chart-powiaz-tables.png");
        ASSERT_NE(gallery, nullptr);
        ASSERT_EQ(gallery->GetItems()->GetItemCount(), 1);
        EXPECT_EQ(gallery->GetItems()->GetItem(0)->GetCaption(), L"Moje spółki");
        gallery->SetSelectedItem(0);
        gallery->OnExecute();
        // The link may be made only while events are processed, hence the wait. It is asked for by
        // the chart's window handle, which is different after a restart.
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return table->IsLinkedTo(chart.GetSafeHwnd()); }, 5s));

        const std::wstring second = selectRow(*table, 1);
        EXPECT_EQ(chart.GetAsset().GetShortName(), second);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_EQ(RunningCharts().size(), 1u);
        ASSERT_EQ(GetTableConsumer()->GetTables().size(), 1u);
        ChartWnd& chart = *RunningCharts().front();
        TableWnd& table = *GetTableConsumer()->GetTables().front();
        // Both windows have new handles in this run, so the link cannot have been kept as the old
        // handle; it has to lead to the chart made now.
        EXPECT_TRUE(table.IsLinkedTo(chart.GetSafeHwnd()));
        // A different row from the first run: the restored chart may already show the instrument
        // of row 1, and selecting that again would prove nothing.
        const std::wstring third = selectRow(table, 2);
        EXPECT_EQ(chart.GetAsset().GetShortName(), third);
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-linked-table-restored.png"));
    }
}

// "Testy automatyczne" runs every indicator over the active chart's bars,
// at once and bar by bar, and shows that both agree; the strategy tester's
// histories come through the central object, the active chart's first.
TEST_F(ChartOffscreenTest, AutomaticTestsRunTheIndicatorsOverTheActiveChartAndTheTesterReadsItsHistory)
{
    // The same command shows the window and, sent again, hides it, so it is sent twice in this
    // test.
    constexpr unsigned kAutomaticTests = 33922;
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
    ChartWnd& chart = *RunningCharts().back();
    IAppMediator* mediator = PluginBase::GetAppMediator();
    ASSERT_NE(mediator->GetPtrsATManager(), nullptr);

    run.frame->SendMessage(WM_COMMAND, kAutomaticTests);
    PtrsATManager& tests = *mediator->GetPtrsATManager();
    ASSERT_TRUE(tests.IsDlgVisible());
    const PtrsATWnd& window = *tests.GetDlg();
    // One result for each indicator kind. A kind left out of the run would make the count too
    // small even if nothing had failed.
    EXPECT_EQ(window.GetResults().size(), static_cast<std::size_t>(kTAPointersCount));
    EXPECT_EQ(window.GetFailedCount(), 0);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(window, "chart-automatic-tests.png"));
    run.frame->SendMessage(WM_COMMAND, kAutomaticTests);
    OffscreenUI::DrainPosted(ui);
    EXPECT_FALSE(tests.IsDlgVisible());

    std::shared_ptr<IStrategyDataProvidersIterator> histories;
    // The iterator is handed out through the shared pointer. Each Next() fills the bars and the
    // caption of one history and returns false when there are no more; with a single chart open
    // that is on the second call.
    mediator->CreateStrategyDataProvidersIterator(histories, L"Moja strategia");
    ASSERT_NE(histories, nullptr);
    std::vector<PriceBar> bars;
    std::wstring caption;
    ASSERT_TRUE(histories->Next(bars, caption));
    EXPECT_EQ(caption, chart.GetWindowName());
    // Only the numbers of bars are compared, to show that the tester gets the chart's whole
    // history.
    EXPECT_EQ(bars.size(), chart.GetModel().Bars().size());
    EXPECT_FALSE(histories->Next(bars, caption)) << "one chart open";
}

// "Inspektor" shows the bar under the mouse in its own window over the
// panel; off the chart it shows the active chart's last bar. The chart's
// title row keeps only the instrument and interval.
TEST_F(ChartOffscreenTest, TheInspectorWindowShowsTheBarUnderTheMouse)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
    ChartWnd& chart = *RunningCharts().back();
    const auto& bars = chart.GetModel().Bars();
    ASSERT_GT(bars.size(), 10u);
    // The command toggles: the first sending opens the inspector, and the last one in this test
    // closes it, after which the consumer returns null.
    constexpr unsigned kInspector = 32770;
    run.frame->SendMessage(WM_COMMAND, kInspector);
    ChartInspectorWnd* inspector = GetChartConsumer()->GetInspectorWindow();
    ASSERT_NE(inspector, nullptr);
    EXPECT_EQ(inspector->GetParent(), run.frame->GetActivePanelView());

    // Asks the consumer anew on each call which chart is inspected, so the same lambda serves
    // before, during and after the mouse is over the chart. Row 1 holds the date. With fewer rows
    // it returns an empty text, and the comparison fails instead of reading past the end.
    const auto dateShown = [&] {
        const auto rows = ChartInspectorWnd::RowsOf(GetChartConsumer()->InspectedChart());
        return rows.size() > 1 ? rows[1].value : std::wstring();
    };
    // Formats the bar's time with the chart's own period, so the expected text has the same form
    // as the inspector's.
    const auto dateOf = [&](std::size_t bar) { return ChartScale::FormatBarTime(bars[bar].time, chart.GetModel().Period()); };
    EXPECT_EQ(dateShown(), dateOf(bars.size() - 1)) << "the active chart's last bar";
    chart.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(300, 250));
    const std::optional<std::size_t> under = chart.InspectedBar();
    ASSERT_TRUE(under.has_value());
    // The bar must not be the last one. That is also what the inspector shows with the mouse
    // elsewhere, so the next check would pass even if the mouse were ignored.
    EXPECT_LT(*under, bars.size() - 1);
    EXPECT_EQ(dateShown(), dateOf(*under));
    const auto rows = ChartInspectorWnd::RowsOf(&chart);
    // Seven rows in a fixed order: the instrument in row 0, the date in row 1 and the closing
    // price in row 5.
    ASSERT_EQ(rows.size(), 7u);
    EXPECT_EQ(rows[0].value, L"KRW");
    EXPECT_EQ(rows[5].label, L"Zamknięcie");
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-inspector.png"));

    // Once the mouse leaves, no bar lies under it, and the inspector goes back to the active
    // chart's last bar.
    chart.SendMessage(WM_MOUSELEAVE);
    EXPECT_EQ(dateShown(), dateOf(bars.size() - 1));
    run.frame->SendMessage(WM_COMMAND, kInspector);
    EXPECT_EQ(GetChartConsumer()->GetInspectorWindow(), nullptr);
}

// Opens an index through the wizard with its own settings, so the shared KRW helper is not used.
// An index here has no volume, and its live movement has to be told from the close and the time of
// its last bar alone.
TEST_F(ChartOffscreenTest, AnIndexInFiveMinuteBarsHasNoVolumeAndTakesItsLiveValues)
{
    // Multiplicity 5 on interval 3 gives the five-minute bars. The wizard is answered with Enter
    // only, so these values must be in place before it opens.
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(3), 5, ChooseChartParamsRules::IdRadioSessions, ectLine, etatLinear});
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenChartThroughWykres(ui, run, L"SIM20"));
    const auto charts = RunningCharts();
    ASSERT_EQ(charts.size(), 1u);
    const ChartModel& model = charts.front()->GetModel();
    EXPECT_EQ(charts.front()->GetAsset().GetShortName(), L"SIM20");
    EXPECT_EQ(model.Period().Multiplicity(), 5u);
    // At least 4 × 94 = 376 bars.
    ASSERT_GE(model.Bars().size(), 4u * 94);   // the past sessions' five-minute bars
    EXPECT_FALSE(model.HasVolume());
    const PriceBar before = model.Bars().back();
    bool moved = false;
    for (int i = 0; i < 40 && !moved; ++i) {
        ui.ProcessEvents(250ms);
        // Volume is no sign here, unlike for a share. Either a new close in the same bar or a new
        // bar, seen by its time, ends the wait.
        moved = model.Bars().back().close != before.close || model.Bars().back().time != before.time;
    }
    EXPECT_TRUE(moved);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-sim20-5min.png"));
}

// The chart tabs appear with the active chart; their popups change it.
TEST_F(ChartOffscreenTest, TheChartTabsAndTheirPopupsDriveTheActiveChart)
{
    // One chart is taken through each popup in turn: open it, fetch its dialog from the popup's
    // window manager, change a value, press OK, and read the value back from the chart or the
    // shared container. Each OK is followed by DrainPosted, so that what it posted is done before
    // the check.
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
    ASSERT_EQ(RunningCharts().size(), 1u);
    ChartWnd* chart = RunningCharts().front();
    RibbonsFactory* factory = run.frame->GetFrameBars().GetRibbonsFactory();
    ValmoroRibbonBar& ribbon = *factory->GetRibbonBar();

    // "Wykres": the margins popup.
    Control* margins = ShowRibbonControl(ui, ribbon, L"Wykres", 33013);
    ASSERT_NE(margins, nullptr) << "the chart tabs show while the chart is active";
    ASSERT_TRUE(margins->GetEnabled());
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-tab-wykres.png"));
    ASSERT_TRUE(ribbon.OpenPopup(margins));
    ui.ProcessEvents(200ms);
    // The static_cast takes the control's type for granted, so this id must stay a popup control.
    // The manager's type is checked by the dynamic_cast and the assertion after it.
    auto* marginsManager = dynamic_cast<ChangeMarginsWindowsManager*>(
        static_cast<RibbonControlPopupEx*>(margins)->GetPopupWindowManager());
    ASSERT_NE(marginsManager, nullptr);
    ChangeChartMarginsDlg* marginsDialog = marginsManager->GetDialog();
    ASSERT_NE(marginsDialog, nullptr);
    // Only the top and the right margin are typed. The expected ChartMargins(20, 0, 0, 10)
    // therefore has the top first, the right last and the two untouched ones at zero.
    marginsDialog->GetEdit(ChangeChartMarginsDlg::Top).SetValue(20);
    marginsDialog->GetEdit(ChangeChartMarginsDlg::Right).SetValue(10);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(margins), "chart-popup-margins.png"));
    marginsDialog->OnOkClicked();
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(chart->GetMargins(), ChartMargins(20, 0, 0, 10));

    // The day begin/end of the fixed linear scale: two time pickers with
    // up-downs.
    ActiveObjectsContainer::ChangeAxisTimeType(etatLinearFixed);
    // The day's begin and end belong to the fixed linear scale, which is why the axis type is
    // switched just before this control is looked up.
    Control* day = ShowRibbonControl(ui, ribbon, L"Wykres", 33015);
    ASSERT_NE(day, nullptr);
    ASSERT_TRUE(ribbon.OpenPopup(day));
    ui.ProcessEvents(200ms);
    auto* dayManager =
        dynamic_cast<ChartDayBeginEndManager*>(static_cast<RibbonControlPopupEx*>(day)->GetPopupWindowManager());
    ASSERT_NE(dayManager, nullptr);
    ChartDayBeginEndDlg* dayDialog = dayManager->GetDialog();
    ASSERT_NE(dayDialog, nullptr);
    // One step of the up-down moves the begin away from the value the dialog opened with, so there
    // is a change for OK to carry over.
    dayDialog->GetBeginSpin().Step(true);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(day), "chart-popup-day-begin-end.png"));
    // The time is read after the step and before OK, while the dialog is certainly there. An empty
    // edit gives -1, which a stored day begin would not match.
    const double begin = dayDialog->GetBeginEdit().GetTime().value_or(-1);
    dayDialog->OnOkClicked();
    OffscreenUI::DrainPosted(ui);
    EXPECT_DOUBLE_EQ(ActiveObjectsContainer::GetLinearScaleDayBeginEnd().first, begin);

    // The interval popup: weekly bars.
    Control* interval = ShowRibbonControl(ui, ribbon, L"Wykres", 33010);
    ASSERT_NE(interval, nullptr);
    ASSERT_TRUE(ribbon.OpenPopup(interval));
    ui.ProcessEvents(200ms);
    auto* intervalManager = dynamic_cast<ChangeIntervalMultiplicityWindowManager*>(
        static_cast<RibbonControlPopupEx*>(interval)->GetPopupWindowManager());
    ASSERT_NE(intervalManager, nullptr);
    ChangeIntervalMultiplicityDlg* intervalDialog = intervalManager->GetDialog();
    ASSERT_NE(intervalDialog, nullptr);
    EXPECT_EQ(intervalManager->GetSelectedInterval(), 5);
    intervalDialog->GetIntervalCombo().SetCurSel(5);   // "Tydzień"
    // Setting the selection from code sends no notification, as with a standard combo box. The
    // CBN_SELCHANGE is sent by hand, so that the dialog reacts as it does to a user's choice.
    intervalDialog->SendMessage(WM_COMMAND, MakeWParam(ChangeIntervalMultiplicityDlg::kIntervalId, CBN_SELCHANGE), 0);
    intervalDialog->GetSessionsEdit().SetValue(200);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(interval), "chart-popup-interval.png"));
    intervalDialog->OnOkClicked();
    OffscreenUI::DrainPosted(ui);
    // The combo counts from zero while the interval does not: item 5 of the list is EInterval(6).
    // The daily chart was EInterval(5) before.
    EXPECT_EQ(chart->GetState().interval, EInterval(6));

    // The time-scale gallery drops down its items again, in two rows.
    const std::vector<ControlGallery*> scaleGalleries = factory->FindGalleries(RibbonChartsTabsV4ORBIS::kTimeScaleGallery);
    ASSERT_EQ(scaleGalleries.size(), 2u) << "the group's gallery and its drop-down copy";
    // Both galleries have the same id, so the command bar tells them apart: the one in the ribbon
    // group has it, the drop-down copy does not.
    const auto inGroup = std::ranges::find_if(scaleGalleries, [](ControlGallery* g) { return g->GetCommandBar() != nullptr; });
    ASSERT_NE(inGroup, scaleGalleries.end());
    ControlGallery* scales = *inGroup;
    // The copy is found under the same id among the controls of the group gallery's own command
    // bar. It holds the same three scales in a larger area.
    auto* twoRows = dynamic_cast<ControlGallery*>(
        scales->GetCommandBar()->GetControls().Find(RibbonChartsTabsV4ORBIS::kTimeScaleGallery));
    ASSERT_NE(twoRows, nullptr);
    EXPECT_EQ(twoRows->GetSize(), (CSize{136, 102}));
    EXPECT_EQ(twoRows->GetItems()->GetItemCount(), 3);

    // "Seria danych" (the prices clicked): columns coloured by direction
    // from the column gallery.
    ASSERT_TRUE(ClickPricesOf(*chart, [&](CPoint point) {
        const bool clicked = QtTestInput::ClickAt(*chart, point);
        OffscreenUI::DrainPosted(ui);
        return clicked;
    }));
    // The tab is captioned with the selected series, so it is found as "KRW" only after the click
    // on the prices above.
    Control* columns = ShowRibbonControl(ui, ribbon, L"KRW", 32876);
    ASSERT_NE(columns, nullptr) << "the series tab is captioned with the series";
    EXPECT_EQ(columns->GetType(), ControlType::SplitButtonPopup) << "the button sets the kind, the arrow drops";
    const ImageManager& images = run.frame->GetFrameBars().GetCommandBars()->GetImageManager();
    EXPECT_EQ(images.GetIcon(1346, 16), (ImageManager::Icon{358, 4}));
    EXPECT_EQ(images.GetIcon(1350, 16), (ImageManager::Icon{401, 3}));
    // The chart is first made a line, so the coloured columns at the end can only come from the
    // gallery's item.
    run.frame->SendMessage(WM_COMMAND, 32875);
    EXPECT_EQ(chart->GetModel().ChartType(), ectLine);
    ASSERT_TRUE(ribbon.OpenPopup(columns));
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(columns), "chart-gallery-columns.png"));
    // Here the gallery's id differs from that of the split button that drops it, so it is looked
    // up by its own.
    ControlGallery* gallery = factory->FindGallery(33578);
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 3);
    gallery->SetSelectedItem(2);
    gallery->OnExecute();
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(chart->GetModel().ChartType(), ectColumnColored);

    // "Oś wartości": the range popup.
    Control* range = ShowRibbonControl(ui, ribbon, L"Oś", 33034);
    // This popup is only opened and photographed. No value is changed, and the chain is closed by
    // hand afterwards.
    ASSERT_NE(range, nullptr);
    ASSERT_TRUE(ribbon.OpenPopup(range));
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*PopupBar::OfControl(range), "chart-popup-axis.png"));
    PopupBar::CloseOpenChain();
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-after-popups.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// "Zakres danych" (33009) opens the range dialog over the active chart with
// its sessions; a later "Data od:" and OK reload fewer bars, and the next
// start restores the chart over that range.
TEST_F(ChartOffscreenTest, ZakresDanychChangesTheRangeOfTheActiveChart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // Declared outside the first run, because the date chosen there is what the restarted chart is
    // compared with.
    NDateTime from;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
        ChartWnd& chart = *RunningCharts().front();
        // The number of bars before the change; the shorter range must give fewer.
        const std::size_t bars = chart.GetModel().Bars().size();
        ChartDataRangeDlg* dialog = nullptr;
        // Two steps in one modal dialog. The first checks that it opened with the chart's own
        // range and clicks the dates radio; the second moves the start date and accepts. A failed
        // ASSERT inside a step ends only that step.
        ScriptTimerWnd script(
            ui.GetLoop(),
            {[&](Wnd& modal) {
                 dialog = dynamic_cast<ChartDataRangeDlg*>(&modal);
                 ASSERT_NE(dialog, nullptr);
                 EXPECT_EQ(dialog->GetRules().GetState().checkedRadio,
                           unsigned(ChooseChartParamsRules::IdRadioSessions));
                 EXPECT_EQ(dialog->GetRules().GetState().sessions, chart.GetState().sessions);
                 EXPECT_TRUE(SaveScreenshotWithDialog(*run.frame, *dialog, "chart-data-range.png"));
                 EXPECT_EQ(dialog->GetWindowText(), L"Zakres danych");
                 dialog->SendMessage(WM_COMMAND, MakeWParam(ChooseChartParamsRules::IdRadioDates, BN_CLICKED));
             },
             [&](Wnd& modal) {
                 auto* picker = dynamic_cast<ODateTimeCtrl*>(modal.GetDlgItem(ChooseChartParamsRules::IdDateFrom));
                 ASSERT_NE(picker, nullptr);
                 // The start moves 40 days later, and the date is read back from the picker rather
                 // than calculated, so the checks use exactly what the dialog hands over.
                 picker->StepDays(40);
                 from = picker->GetTime();
                 EXPECT_TRUE(OffscreenUI::SaveScreenshot(modal, "chart-data-range-dates.png"));
                 PostKey(modal, VK_RETURN);
             }});
        ASSERT_TRUE(script.Start(150));
        run.frame->SendMessage(WM_COMMAND, 33009);
        // Asserted, not just expected: if the steps did not run, `from` was never set and the
        // comparisons below would mean nothing.
        ASSERT_TRUE(script.Finished());
        EXPECT_EQ(chart.GetState().rangeType, ShowedRange::DateRange);
        EXPECT_EQ(chart.GetState().from, from);
        ASSERT_FALSE(chart.GetModel().Bars().empty());
        // Not earlier, rather than equal: the chosen day may have no session, and then the first
        // bar is that of a later day.
        EXPECT_GE(chart.GetModel().Bars().front().time, from);
        EXPECT_LT(chart.GetModel().Bars().size(), bars);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-data-range-applied.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(RunningCharts().size(), 1u);
    EXPECT_EQ(RunningCharts().front()->GetState().rangeType, ShowedRange::DateRange);
    EXPECT_EQ(RunningCharts().front()->GetState().from, from);
    EXPECT_GE(RunningCharts().front()->GetModel().Bars().front().time, from);
}

// Takes one crossing strategy through the editor and the tester. The script is saved before the
// start, opened, broken on purpose, mended and saved, and then run by the tester over the active
// chart. The tester comes after the saving, so that it has a script without errors to run.
TEST_F(ChartOffscreenTest, FormulaEditorAndStrategyTesterOpenFromTheirRowsOnTheActiveChart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const std::wstring scripts = OPath::Combine(OFLFasade::GetScriptsFolder(), L"Strategie");
    ASSERT_TRUE(OFiles::CreateFolders(scripts));
    ASSERT_TRUE(OFiles::WriteFileAtomic(OPath::Combine(scripts, L"Przecięcie.ofl"),
                                        "szybka = MA(C, 5)\nwolna = MA(C, 20)\nplot: szybka\n"
                                        "buy: CROSS(szybka, wolna)\nsell: CROSS(wolna, szybka)\n"));
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
    OFLFasade& ofl = OFLFasade::Instance();

    run.frame->SendMessage(WM_COMMAND, 33935); // "Edytor formuł"
    ASSERT_TRUE(ofl.IsIDEOpended());
    ASSERT_TRUE(ofl.EditScript(L"Strategie/Przecięcie", nullptr));
    OFLEditorWnd& editor = *ofl.GetEditorWnd();
    // The editor's tab shows once the editor is open, with the open script.
    OffscreenUI::DrainPosted(ui);
    RibbonsFactory* factory = run.frame->GetFrameBars().GetRibbonsFactory();
    RibbonTab* editorTab = factory->FindTab(1480);
    ASSERT_NE(editorTab, nullptr);
    EXPECT_TRUE(editorTab->IsVisible());
    // The tab is made current and an idle pass run before the edit is read, because the pass is
    // what fills the controls with the open script's name.
    factory->GetRibbonBar()->SetCurrentTab(editorTab);
    ui.GetLoop().RunIdle();
    // The name is taken by place, the first control of the second group. The cast gives null if
    // another kind of control is put there. The edit shows the name without its folder.
    const auto* scriptName = dynamic_cast<const ControlEdit*>(editorTab->GetGroup(1)->GetControls().GetAt(0));
    ASSERT_NE(scriptName, nullptr);
    EXPECT_EQ(scriptName->GetEditText(), L"Przecięcie");
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "formula-tab.png"));
    editor.Text().SetCaret(2, 100);
    editor.Text().Type(L" )");
    EXPECT_FALSE(editor.CheckScript());
    // rfind with position 0 asks whether the text starts with these words. The line is fixed by
    // the edit above; the column is left open.
    EXPECT_EQ(editor.GetStatusText().rfind(L"Linia 2, kolumna ", 0), 0u) << editor.GetStatusText();
    OffscreenUI::DrainPosted(ui);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(editor, "formula-editor-error.png"));
    editor.Text().SendMessage(WM_KEYDOWN, VK_END); // the caret went to the error
    // Two Backspaces for the two characters typed, the space and the bracket. End has to come
    // first, as the check moved the caret to the error, and deleting from there could damage the
    // formula.
    editor.Text().SendMessage(WM_KEYDOWN, VK_BACK);
    editor.Text().SendMessage(WM_KEYDOWN, VK_BACK);
    EXPECT_TRUE(editor.SaveScript()) << editor.GetStatusText();

    run.frame->SendMessage(WM_COMMAND, 33945); // "Tester"
    StrategyTesterWnd* tester = ofl.GetStrategyTesterWnd();
    ASSERT_NE(tester, nullptr);
    // An empty message means the tester had nothing to complain of. The trades come from the 5-bar
    // average crossing the 20-bar one, upwards to buy and downwards to sell.
    EXPECT_TRUE(tester->GetMessage().empty()) << tester->GetMessage();
    EXPECT_FALSE(tester->GetReport().trades.empty()) << "months of history cross the averages";
    OffscreenUI::DrainPosted(ui);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*tester, "strategy-tester.png"));

    run.frame->SendMessage(WM_COMMAND, 33935);
    EXPECT_FALSE(ofl.IsIDEOpended());
    // The tab goes only after the posted messages are handled, so the drain must stand between
    // closing the editor and looking at the tab.
    OffscreenUI::DrainPosted(ui);
    EXPECT_FALSE(editorTab->IsVisible()) << "the editor went, its tab with it";
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// A new user, with no formulas yet, writes one from the editor's tab: the
// explorer starts with a folder, the tab's commands are enabled, and the
// formula is made, typed, checked and saved.
TEST_F(ChartOffscreenTest, AFirstFormulaIsWrittenCheckedAndSavedFromTheEditorsTab)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    OFLFasade& ofl = OFLFasade::Instance();
    // The test is about a user without formulas, so it must not begin with folders already there;
    // the single folder counted below appears with the editor.
    ASSERT_TRUE(ofl.GetFolders().empty());
    // Asks the frame for the state of a command in the way the ribbon does, by an update message
    // through the command routing. A command that nobody gives a state to counts as disabled.
    const auto enabled = [&](unsigned id) {
        CmdUI update(id);
        run.frame->OnCmdMsg(id, CN_UPDATE_COMMAND_UI, &update, nullptr);
        return update.GetEnabled().value_or(false);
    };

    run.frame->SendMessage(WM_COMMAND, 33935); // "Edytor formuł"
    ASSERT_TRUE(ofl.IsIDEOpended());
    OFLEditorWnd& editor = *ofl.GetEditorWnd();
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(editor.Explorer().GetCount(), 1) << "a folder to begin with";
    EXPECT_TRUE(enabled(33939)) << "Dodaj folder";
    EXPECT_TRUE(enabled(33942)) << "Utwórz formułę";
    EXPECT_FALSE(enabled(33943)) << "nothing to save yet";

    run.frame->SendMessage(WM_COMMAND, 33942); // "Utwórz formułę"
    ASSERT_TRUE(ofl.HasActiveScript());
    // The result of the wait is not used, because the assertion on the next line checks the same
    // thing and explains a failure.
    ui.ProcessEventsUntil([&] { return editor.Text().IsWindowEnabled(); }, 5s);
    ASSERT_TRUE(editor.Text().IsWindowEnabled()) << "the new formula takes typing";
    EXPECT_TRUE(enabled(33943)) << "Zapisz";
    // A new formula may come with some text. It is emptied so that the script consists only of
    // what is typed, and the focus is set because posted text goes to the focused window.
    editor.Text().SetScript(L"");
    editor.Text().SetFocus();
    PostTextToFocus(L"plot: MA(C, 10) -");
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(ofl.GetActiveScriptText(), L"plot: MA(C, 10) -");
    // The minus at the end has nothing to subtract, so the check has to fail and the status must
    // show it as an error.
    EXPECT_FALSE(editor.CheckScript());
    EXPECT_TRUE(editor.IsStatusError());
    // One Backspace removes the minus but not the space before it. That is why the saved file is
    // expected to end in a space.
    editor.Text().SendMessage(WM_KEYDOWN, VK_BACK);
    run.frame->SendMessage(WM_COMMAND, 33943); // "Zapisz"
    EXPECT_FALSE(ofl.IsActiveScriptModified());
    std::string saved;
    // Read straight from the disk, to show that "Zapisz" wrote the file and did not merely clear
    // the modified mark. The file is named after the script, with the extension added.
    ASSERT_TRUE(OFiles::ReadFile(OPath::Combine(OPath::Combine(OFLFasade::GetScriptsFolder(), L"Moje formuły"),
                                                ofl.GetActiveScriptName() + L".ofl"),
                                 saved));
    EXPECT_EQ(saved, "plot: MA(C, 10) ");
    EXPECT_TRUE(editor.CheckScript());
    OffscreenUI::DrainPosted(ui);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(editor, "formula-editor-first-formula.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// "Edytor formuł" by keys: Tab goes from the explorer through "Zapisz",
// "Sprawdź" and the start value of THIS into the script, where Tab indents
// and Ctrl+Tab goes on round to the explorer; Shift+Tab goes back the
// same way, out of the script too.
TEST_F(ChartOffscreenTest, TheFormulaEditorIsGoneRoundByTabAndShiftTab)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    OFLFasade& ofl = OFLFasade::Instance();
    run.frame->SendMessage(WM_COMMAND, 33935); // "Edytor formuł"
    ASSERT_TRUE(ofl.IsIDEOpended());
    OFLEditorWnd& editor = *ofl.GetEditorWnd();
    // Without an open formula some of the editor's controls may be disabled and would be passed
    // over by Tab, which would change the order checked below.
    run.frame->SendMessage(WM_COMMAND, 33942); // "Utwórz formułę": every control takes the keys
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return editor.Text().IsWindowEnabled(); }, 5s));
    // Presses Tab with the given modifiers in whichever control has the focus, lets the posted
    // messages run, and returns the control that has the focus then. Each call continues from
    // where the last one ended.
    const auto key = [&](unsigned modifiers) {
        EXPECT_TRUE(QtTestInput::PressChordInFocus(editor, VK_TAB, modifiers));
        OffscreenUI::DrainPosted(ui);
        return Wnd::GetFocus();
    };
    // The expected order, starting at the explorer and ending in the script. Both loops below read
    // it, one forwards and one backwards.
    const std::vector<Wnd*> ring = {&editor.Explorer(), editor.GetDlgItem(OFLEditorWnd::kSave),
                                    editor.GetDlgItem(OFLEditorWnd::kCheck),
                                    editor.GetDlgItem(OFLEditorWnd::kThisValue), &editor.Text()};
    editor.Explorer().SetFocus();
    // Starts at 1, because the explorer already has the focus. Four presses lead through the three
    // controls into the script.
    for (std::size_t i = 1; i < ring.size(); ++i)
        EXPECT_EQ(key(0), ring[i]) << "Tab " << i;
    // Kept from before the Tab: the focus staying put does not show by itself that the key was
    // used for indenting, only the changed text does.
    const std::wstring script = editor.Text().GetScript();
    EXPECT_EQ(key(0), &editor.Text()) << "Tab in the script indents";
    EXPECT_NE(editor.Text().GetScript(), script);
    EXPECT_EQ(key(QtTestInput::kControl), ring.front()) << "Ctrl+Tab leaves the script";
    EXPECT_EQ(key(QtTestInput::kShift), &editor.Text()) << "Shift+Tab from the explorer";
    // The focus is on the last entry, so the loop begins one before it. With five entries i starts
    // at 4, is compared and lowered before each round, and visits 3, 2, 1 and 0, ending at the
    // explorer without going below zero.
    for (std::size_t i = ring.size() - 1; i-- > 0;)
        EXPECT_EQ(key(QtTestInput::kShift), ring[i]) << "Shift+Tab to " << i;
}

// A named dark window style with its own candle colours, chosen for the
// active chart, on a linear fixed time scale of minutes.
TEST_F(ChartOffscreenTest, TheChartDrawsWithAChosenStyle)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    // A different choice from the shared helper's: five-minute candles on the fixed linear scale.
    // It has to be set before the wizard opens, as the script only accepts what is offered.
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(3), 5, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinearFixed});
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenChartThroughWykres(ui, run, L"KRW"));
    ASSERT_EQ(RunningCharts().size(), 1u);

    auto dark = std::make_shared<StyleChartWindow>();
    dark->SetName(L"Ciemny");
    dark->SetValue(StyleChartWindow::Background, RGB(24, 28, 36));
    dark->SetValue(StyleChartWindow::LabelText, RGB(200, 205, 215));
    dark->SetValue(StyleChartWindow::HeaderText, RGB(235, 235, 240));
    dark->SetGdiObject(StyleChartWindow::GridPen, Pen{Pen::Dot, 1, RGB(60, 66, 80)});
    dark->SetValue(StyleChartWindow::MajorGridColor, RGB(110, 90, 40));
    // The candle colours are not in the window style itself but in the price style related to it,
    // so they are set on that object. Body and frame get the same colour in each direction.
    const auto price = dark->GetRelatedStyle(StyleChartWindow::PriceStyle);
    price->SetValue(StyleChartElement::CandleUp, RGB(60, 200, 255));
    price->SetValue(StyleChartElement::FrameUp, RGB(60, 200, 255));
    price->SetValue(StyleChartElement::CandleDown, RGB(255, 120, 40));
    price->SetValue(StyleChartElement::FrameDown, RGB(255, 120, 40));
    // The container gives out the id when the style is added, so the style is filled in first and
    // then chosen by this id.
    const int id = StylesContainer::Instance().AddStyle(dark);
    // Choosing takes two steps, as in the ribbon: a preview of the style, then its acceptance. The
    // chart's state is checked only after the second.
    ASSERT_TRUE(ActiveObjectsContainer::PreviewActiveStyle(ChartWnd::kWindowStyleKind, id));
    ActiveObjectsContainer::ApplyActivePreviewStyle(ChartWnd::kWindowStyleKind);
    EXPECT_EQ(RunningCharts().front()->GetState().styleId, id);
    EXPECT_EQ(RunningCharts().front()->GetPaintLook().back, RGB(24, 28, 36));
    OffscreenUI::DrainPosted(ui);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-dark-style.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
    // The container is one for the whole process and outlives the run, so the style is taken out
    // again and is not there for the tests that follow.
    StylesContainer::Instance().RemoveStyle(dark);
}

// The chart window's, its price series' and its selected drawing's display
// parameters changed at once, each to a colour of its own: every one that
// fills or strokes shows in the painted window (text colours and fonts are
// checked on the look), and the screenshot shows them all.
TEST_F(ChartOffscreenTest, EveryChangedDisplayParameterShowsOnTheChart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    StartWithDailyKrwChart(ui, run);
    ChartWnd& chart = *RunningCharts().front();
    ASSERT_TRUE(chart.AddIndicator(TA_EMA, {}));
    ASSERT_TRUE(chart.AddIndicator(TA_BOLLINGER, {}));
    ASSERT_TRUE(chart.AddIndicator(TA_RSI, {}));
    // The series parameters go to the selected series: the prices.
    chart.SelectSeries(0);
    // Measured after the indicators are added, because RSI takes a pane of its own and so changes
    // the price pane the drawing has to fit into.
    const CRect client = chart.GetClientRect();
    const ChartFormationFrame frame(chart.GetModel(), client);
    const CRect pane = frame.PaneRect();
    auto drawing = Formation::Create(Segment);
    // The ends are chosen as pixels inside the price pane and turned into time and value, so the
    // line is sure to be visible whatever prices the simulated market has. It runs from the lower
    // left up to the right.
    drawing->Points() = {{frame.XToTime(pane.left + 80), frame.YToValue(pane.bottom - 60)},
                         {frame.XToTime(pane.left + 260), frame.YToValue(pane.top + 90)}};
    drawing->SetParameter(FormationParam::ExtendAfter, SimpleValue(true));
    chart.GetFormations().Add(drawing, true);
    // The mouse is put over the pane so that the crosshair is part of both pictures.
    chart.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(pane.left + 300, pane.top + 150));

    // Paints the window into an image of the client area's size at once, without waiting for a
    // paint event, so each call shows the chart as it is at that moment.
    const auto grab = [&] {
        QtImageSurface surface(client.Width(), client.Height());
        EXPECT_TRUE(surface.PaintWindow(chart));
        return surface.GetImage(client.Width(), client.Height());
    };
    // Counts the pixels of exactly this colour. Alpha is masked out, and blended edges do not
    // count.
    const auto count = [](const Image& image, COLORREF colour) {
        // A COLORREF keeps red in its lowest byte, the image in its third, so the bytes are put in
        // the image's order. RGB(250, 243, 222) is compared as 0xFAF3DE.
        const std::uint32_t rgb = (GetRValue(colour) << 16) | (GetGValue(colour) << 8) | GetBValue(colour);
        int found = 0;
        for (int y = 0; y < image.GetHeight(); ++y)
            for (int x = 0; x < image.GetWidth(); ++x)
                found += (image.GetPixel(x, y) & 0xFFFFFF) == rgb ? 1 : 0;
        return found;
    };
    // One parameter to change: the context and number that ChangeCbsParams takes, and the colour
    // it is given.
    struct Case {
        int context;
        int param;
        COLORREF colour;
    };
    // Context 0 is the chart window, 2 the selected series and 3 the selected drawing. The colours
    // must differ from one another and from all else on the chart, or a count could not be put
    // down to one parameter.
    const Case cases[] = {
        {0, 6, RGB(250, 243, 222)},  {0, 35, RGB(0, 170, 60)},   {0, 16, RGB(200, 0, 200)},
        {0, 17, RGB(255, 0, 0)},     {0, 26, RGB(0, 0, 250)},    {0, 27, RGB(120, 0, 120)},
        {0, 28, RGB(0, 120, 120)},   {0, 29, RGB(13, 201, 77)},  {0, 30, RGB(90, 60, 10)},
        {2, 3, RGB(0, 60, 0)},       {2, 4, RGB(90, 0, 0)},      {2, 6, RGB(150, 230, 150)},
        {2, 7, RGB(250, 160, 160)},  {3, 11, RGB(10, 10, 160)},  {3, 14, RGB(160, 10, 10)},
    };
    // Taken before the first change. Each colour must be absent from it, or finding the colour
    // later would prove nothing.
    const Image before = grab();
    for (const Case& c : cases) {
        EXPECT_EQ(count(before, c.colour), 0) << c.context << "/" << c.param << ": a colour of its own";
        ActiveObjectsContainer::ChangeCbsParams(c.context, c.param, static_cast<int>(c.colour));
    }
    // The rest: text colours and fonts (checked on the look), widths and types.
    const Case texts[] = {{0, 8, RGB(0, 90, 160)},  {0, 9, RGB(0, 140, 0)},    {0, 10, RGB(190, 0, 0)},
                          {0, 11, RGB(90, 40, 0)},   {0, 12, RGB(255, 255, 0)}, {0, 13, RGB(0, 255, 255)},
                          {0, 14, RGB(40, 40, 40)},  {0, 15, RGB(140, 0, 140)}};
    for (const Case& c : texts)
        ActiveObjectsContainer::ChangeCbsParams(c.context, c.param, static_cast<int>(c.colour));
    ActiveObjectsContainer::ChangeCbsParams(0, 36, 2);
    ActiveObjectsContainer::ChangeCbsParams(0, 34, Pen::Solid);
    ActiveObjectsContainer::ChangeCbsParams(3, 12, 3);
    ActiveObjectsContainer::ChangeCbsParams(0, 33, ChartDisplayParams::kFontLarger);
    ActiveObjectsContainer::ChangeCbsParams(0, 33, ChartDisplayParams::kFontLarger);
    ActiveObjectsContainer::ChangeCbsParams(0, 32, ChartDisplayParams::kFontLarger);
    // All the changes are applied in one call and the posted messages handled before the second
    // picture, so that it shows every parameter together.
    ActiveObjectsContainer::ApplyCbsParams();
    OffscreenUI::DrainPosted(ui);
    const Image after = grab();
    for (const Case& c : cases)
        EXPECT_GT(count(after, c.colour), 0) << c.context << "/" << c.param << " shows";
    const ChartPainter::Look look = chart.GetPaintLook();
    for (const Case& c : texts)
        EXPECT_EQ(ActiveObjectsContainer::GetCbsParams(c.context, c.param), static_cast<int>(c.colour));
    // A larger font has a lower height here, in the manner of negative font heights in Windows: a
    // default of -12 would become -14.
    EXPECT_EQ(look.titleFont.height, ChartPainter::Look{}.titleFont.height - 2);
    EXPECT_EQ(look.gridPen.width, 2);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-every-display-parameter.png"));

    // Restored: the chart paints as before.
    for (int context = 0; context <= 3; ++context)
        ActiveObjectsContainer::CbsRestore(context);
    // A third picture, after each context from 0 to 3 has been restored. The same colours are
    // counted again and must be gone, as in the first picture.
    const Image restored = grab();
    for (const Case& c : cases)
        EXPECT_EQ(count(restored, c.colour), 0) << c.context << "/" << c.param << " restored";
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// Prints the chart to a PDF inside the fixture's own folder, then opens the print window a second
// time and destroys it without its buttons. The second part shows that the frame's size limits and
// the chart's enabled state come back by that way too.
TEST_F(ChartOffscreenTest, DrukujPrintsTheActiveChartOnOneLandscapePage)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
    ASSERT_EQ(RunningCharts().size(), 1u);
    ui.ProcessEvents(200ms);
    PrintActiveWindowToPdf(ui, *run.frame, OPath::FromFsPath(m_root / "wykres.pdf"), "print-chart", true, 1);

    // A print window that goes with its panel still gives the frame back.
    run.frame->SendMessage(WM_COMMAND, 33677);
    // The print window is not modal in the sense of blocking the test: the command has returned
    // while it is shown, so it can be found and driven directly.
    PrintDialog_ver2* dialog = ShownPrintDialog(*run.frame);
    ASSERT_NE(dialog, nullptr);
    // "Zapisz jako PDF..." starts in the user's documents.
    std::wstring pdfFolder;
    // Stands in for the system's file dialog, notes the folder it would start in and returns an
    // empty answer. Without it the save command would wait for a user.
    FileDialog::SetShower([&](const FileDialog::Request& request) {
        pdfFolder = request.folder;
        return FileDialog::Answer{};
    });
    dialog->SendMessage(WM_COMMAND, PrintDialog_ver2::kIdSavePdf);
    // Taken out as soon as the command returns, because the lambda refers to the local pdfFolder
    // and must not outlive it.
    FileDialog::SetShower({});
    EXPECT_EQ(pdfFolder, OPath::GetDocumentsFolder());
    // Destroyed directly, as happens when its panel goes, and not closed by one of its own
    // buttons.
    dialog->DestroyWindow();
    EXPECT_FALSE(run.frame->GetPrintLayout().IsMinTrackSizeSet());
    EXPECT_TRUE(RunningCharts().front()->IsWindowEnabled());
}

// Draws with each tool at pixels worked out from real bars, changes parameters of the active
// drawing, drops a half-made one, and compares what a second run restores. The restored drawings
// are checked by position, so the order of drawing is part of the test.
TEST_F(ChartOffscreenTest, DrawingToolsDrawOnTheChartWithTheMouseAndTheNextStartRestoresTheDrawings)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // Kept outside the first run, to compare the number of drawings after the restart.
    std::size_t drawn = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
        ASSERT_EQ(RunningCharts().size(), 1u);
        ChartWnd& chart = *RunningCharts().front();
        ui.ProcessEvents(200ms);
        const std::vector<PriceBar>& bars = chart.GetModel().Bars();
        // The drawings reach back 40 bars and the highest price is looked for in the last 45, so
        // fewer bars would take the indices below the start.
        ASSERT_GE(bars.size(), 45u);
        const ChartFormationFrame frame(chart.GetModel(), chart.GetClientRect());
        // The pixel of a bar's price, `back` bars before the last.
        const auto at = [&](std::size_t back, double price) {
            // Counted from the end: with 100 bars, back = 0 is bar 99 and back = 40 is bar 59.
            const double time = static_cast<double>(bars[bars.size() - 1 - back].time.GetMilliseconds());
            return CPoint{static_cast<int>(std::lround(frame.TimeToX(time))),
                          static_cast<int>(std::lround(frame.ValueToY(price)))};
        };
        const auto low = [&](std::size_t back) { return at(back, bars[bars.size() - 1 - back].low); };
        const auto high = [&](std::size_t back) { return at(back, bars[bars.size() - 1 - back].high); };
        // The left button is reported as held for every message but the release, so a mouse move
        // sent through here is a drag.
        const auto send = [&](unsigned message, CPoint point) {
            chart.SendMessage(message, message == WM_LBUTTONUP ? 0 : MK_LBUTTON, MakeLParam(point.x, point.y));
        };
        // Turns the tool on and gives each point a press and a release of its own, so a drawing
        // with two points takes two clicks and no drag.
        const auto draw = [&](FormationType type, std::vector<CPoint> presses) {
            GetChartConsumer()->FormationToTurnOn(type);
            for (CPoint press : presses) {
                send(WM_LBUTTONDOWN, press);
                send(WM_LBUTTONUP, press);
            }
        };
        // The trend line is dragged out; the others are clicked point by
        // point, each in its own place.
        GetChartConsumer()->FormationToTurnOn(Segment);
        send(WM_LBUTTONDOWN, low(40));
        send(WM_MOUSEMOVE, low(33));
        send(WM_MOUSEMOVE, low(26));
        send(WM_LBUTTONUP, low(26));
        draw(ParallelChannel, {high(24), high(14)});
        draw(Rectangle, {high(12), low(4)});
        // The parameter goes to the active drawing, which is the rectangle just finished, so this
        // has to come before the next tool draws. After the restart it is looked for on drawing 2.
        ActiveObjectsContainer::UpdateActiveFormationParameter(FormationParam::Fill, SimpleValue(true));
        const auto highest = std::ranges::max_element(bars.end() - 45, bars.end(), {}, &PriceBar::high);
        // The distance from the last bar is worked out from the iterator: if the highest bar is
        // the last one, end - 1 - highest is 0.
        draw(HorizontalLine, {at(static_cast<std::size_t>(bars.end() - 1 - highest), highest->high)});
        draw(FiboRetracement, {low(22), high(16)});
        // The symbol tool uses the symbol that is current when it draws, so the arrow is chosen
        // first.
        GetFormationSymbolsContainerInstance()->CurrentSymbolId(FormationSymbolsContainer::ArrowUp);
        const PriceBar& marked = bars[bars.size() - 2];
        // The place is one height of the bar below its low: with a low of 10 and a high of 12 the
        // symbol goes to 8. The bar is the last but one, hence back = 1.
        draw(Symbol, {at(1, marked.low - (marked.high - marked.low))});
        draw(TextLabel, {high(30)});
        // A drawing half made follows the mouse until Esc drops it.
        draw(StraightLine, {low(18)});
        chart.SendMessage(WM_MOUSEMOVE, 0, MakeLParam(low(10).x, low(10).y));
        OffscreenUI::DrainPosted(ui);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-formation-rubber-band.png"));
        // Esc does two things here: it drops the line that has only its first point, and it puts
        // the tool down, so the clicks that follow select instead of drawing.
        chart.SendMessage(WM_KEYDOWN, VK_ESCAPE, 0);
        EXPECT_EQ(GetChartConsumer()->FormationToTurnOn(), NoFormation);
        drawn = chart.GetFormations().All().size();
        // Trend line, channel, rectangle, horizontal line, retracement, symbol and text, at
        // positions 0 to 6. The line dropped with Esc is not among them.
        EXPECT_EQ(drawn, 7u);

        // Without a tool a click on the trend line selects it: its handles
        // show and the ribbon has a drawing to show.
        const CPoint middle{(low(40).x + low(26).x) / 2, (low(40).y + low(26).y) / 2};
        // The point halfway between the two ends lies on the straight line, away from both
        // handles, so the click hits the line itself.
        send(WM_LBUTTONDOWN, middle);
        send(WM_LBUTTONUP, middle);
        // Context 3 is that of a selected drawing; the ribbon shows the drawing's settings from
        // it.
        EXPECT_EQ(ActiveObjectsContainer::GetActivateContext(), 3);
        EXPECT_EQ(ActiveObjectsContainer::GetActiveFormationType(), Segment);
        // Both updates go to the trend line, because the click above made it the active drawing.
        // ExtendAfter is the one looked for after the restart.
        ActiveObjectsContainer::UpdateActiveFormationParameter(FormationParam::ShowLabel, SimpleValue(true));
        ActiveObjectsContainer::UpdateActiveFormationParameter(FormationParam::ExtendAfter, SimpleValue(true));
        OffscreenUI::DrainPosted(ui);
        ui.ProcessEvents(100ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "chart-formations.png"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_EQ(RunningCharts().size(), 1u);
        const ChartFormations& formations = RunningCharts().front()->GetFormations();
        ASSERT_EQ(formations.All().size(), drawn);
        EXPECT_EQ(formations.All()[0]->Type(), Segment);
        // Three drawings are looked at for what was set on them: the trend line at 0 for its
        // extension, the rectangle at 2 for its fill, and the symbol at 5 for its arrow.
        EXPECT_TRUE(formations.All()[0]->GetParameter(FormationParam::ExtendAfter).AsBool());
        EXPECT_TRUE(formations.All()[2]->GetParameter(FormationParam::Fill).AsBool());
        EXPECT_EQ(formations.All()[5]->SymbolId(), FormationSymbolsContainer::ArrowUp);
    }
}

// "Formacje" over an open chart: every group laid out inside the ribbon,
// and a tool or mode clicked on the ribbon is the chart library's choice
// for the next drag.
TEST_F(ChartOffscreenTest, FormacjeToolsAreChosenOnTheRibbon)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NO_FATAL_FAILURE(StartWithDailyKrwChart(ui, run));
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    Control* line = ShowRibbonControl(ui, ribbon, L"Formacje", 33522);
    ASSERT_NE(line, nullptr);
    EXPECT_TRUE(line->GetEnabled()) << "a chart is active";
    // The places of the controls are read from the ribbon next, and they are settled only once it
    // has been laid out and painted.
    ASSERT_TRUE(QtUIHost::WaitUntilPainted(ribbon, 20s));
    // Gives the control's rectangle on the ribbon, or an empty one when it is not shown, which the
    // loop below takes as a failure.
    const auto placeOf = [&](unsigned id) {
        for (const ControlPlace& place : ribbon.GetControlPlaces())
            if (place.control->GetID() == id)
                return place.rect;
        return CRect{};
    };
    const CRect client = ribbon.GetClientRect();
    for (const unsigned id : {33543u, 33536u, 33614u, 33542u, 33552u, 33538u, 33551u}) {
        const CRect place = placeOf(id);
        EXPECT_FALSE(place.IsRectEmpty()) << id;
        // A group that did not fit would stick out to the right, so each right edge is held
        // against the ribbon's own.
        EXPECT_LE(place.right, client.right) << id;
    }
    // Clicks the middle of the control and looks up its place each time, because the layout
    // changes with the frame's width. The idle pass at the end updates the checked state that the
    // test reads next.
    const auto click = [&](unsigned id) {
        const CRect place = placeOf(id);
        const LParam at = MakeLParam(place.left + place.Width() / 2, place.top + place.Height() / 2);
        ribbon.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, at);
        ribbon.SendMessage(WM_LBUTTONUP, 0, at);
        OffscreenUI::DrainPosted(ui);
        ui.GetLoop().RunIdle();
    };
    ChartConsumer& charts = *GetChartConsumer();
    // The click on the ribbon has to show in two places: as the chart library's tool and as the
    // pressed state of the control.
    click(33522);
    EXPECT_EQ(charts.FormationToTurnOn(), Segment);
    EXPECT_EQ(line->GetChecked(), 1);
    click(33549);
    EXPECT_EQ(charts.DrawingMode(), ICoordinatesConverter::Automatic);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "formacje-tab.png"));
    // Wide enough, the tools show their large icons.
    const CRect narrow = run.frame->GetWindowRect();
    // Only the width changes. The narrow rectangle is kept and put back before the next click.
    run.frame->MoveWindow(narrow.left, narrow.top, 1400, narrow.Height());
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "formacje-tab-wide.png"));
    run.frame->MoveWindow(narrow);
    ui.ProcessEvents(200ms);
    // A second click on the tool that is on puts it down, so no tool is left chosen.
    click(33522);
    EXPECT_EQ(charts.FormationToTurnOn(), NoFormation) << "pressed again";
    EXPECT_EQ(line->GetChecked(), 0);
    // Sets the mode back to Free, so the Automatic chosen by the click does not remain as the test
    // ends.
    charts.DrawingMode(ICoordinatesConverter::Free);
}
