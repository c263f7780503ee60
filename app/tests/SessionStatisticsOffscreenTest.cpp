// The session statistics in the running program: F9 opens the window with
// the simulated session's lists and bars, the tab "Statystyka sesji" shows
// its panes, a bar part dragged into a new alert makes an alert that fires,
// and the next start brings the window back on its page.
#include "alerts/AlertDefinitionDlg.h"
#include "alerts/AlertModule.h"
#include "alerts/IAlertsManagerWindow.h"
#include "alerts/AlertSubexpressionsReportControl.h"
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "commands/CmdTargetGeneral.h"
#include "commands/CmdTargetSessionStatistics.h"
#include "platform/controls/TableCtrl.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/StyleTextField.h"
#include "moreoptions/MoreOptionsPopupBarDlgBase.h"
#include "moreoptions/MoreOptionsPopupManagerBase.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/qt/QtTestInput.h"
#include "platform/qt/QtWndPeer.h"
#include "platform/qt/QtWndWidget.h"
#include "platform/ui/ComboBoxCtrl.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MenuPopupWnd.h"
#include "platform/ui/MenuTracker.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WindowMessages.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "sessionstatistics/SessionStatisticsModule.h"
#include "sessionstatistics/SessionStatisticsWindow.h"
#include "sessionstatistics/StyleSessionStatistics.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

// Drives a whole program run per test from outside: commands and mouse or key input go in through
// the main frame, and the result is read back from windows, models and painted output. The fixture
// supplies the lookup of the module, a check that data has arrived, and a point on a bar to press.
// Data arrives while events are processed, so a test first opens the window, then pumps the host
// until the lists are filled, and only then measures, drags or compares. Tests that restart the
// program build a second run from the same m_options after the first has been closed and its loop
// has returned.
class SessionStatisticsOffscreenTest : public ProgramFolderFixture {
protected:
    void SetUp() override
    {
        // The base goes first, so the two links are added to a program folder that it has already
        // set up.
        ProgramFolderFixture::SetUp();
        LinkSimulatedProvider();
        LinkStyleFolder();
    }

    // Looked up afresh on each call, so a test that starts the program twice doesn't keep the
    // first run's pointer. The result is null when the mediator has no such module or holds one of
    // another class.
    static SessionStatisticsModule* Module()
    {
        return dynamic_cast<SessionStatisticsModule*>(AppMediator::Instance()->GetSessionStatisticsModule());
    }

    // Meant as the condition of ProcessEventsUntil: it only reads and can be asked again and
    // again. One empty top table is enough for false, and the totals are judged by the first bar
    // alone, so that bar must exist.
    static bool ListsFilled(SessionStatisticsWindow& window)
    {
        for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
            if (window.GetListsPane().GetTopTable(list).GetRowCount() == 0)
                return false;
        return window.GetOverallPane().GetItems()[0]->GetTotal() > 0;
    }

    // The screen centre of a part of a bar of the overall pane. A bar takes
    // its place when the pane paints, which may come after its totals
    // arrived: the pane is painted until the part has a place.
    static CPoint BarPart(QtUIHost& ui, OverallWnd& pane, int group, OverallWindowItemBase::Part part)
    {
        // The index is not checked, so group must be below the number of bars. The reference is
        // held through the whole wait, which relies on the pane keeping its item objects while
        // events run.
        const OverallWindowItemBase& item = *pane.GetItems()[static_cast<std::size_t>(group)];
        // EXPECT, because gtest's ASSERT macros can't be used in a function that returns a value.
        // On a timeout the test is marked failed but the code goes on with an empty rectangle, so
        // callers check that the drag really began.
        EXPECT_TRUE(ui.ProcessEventsUntil(
            [&] {
                // UpdateWindow paints only what is marked invalid, so each try has to invalidate
                // first; otherwise the pane would not repaint and the hit rectangle could stay
                // empty.
                pane.Invalidate(false);
                pane.UpdateWindow();
                return !item.GetHitRect(part).IsRectEmpty();
            },
            10s))
            << "the bar was never drawn";
        const CRect rect = item.GetHitRect(part);
        // Whole-number midpoint: edges 40 and 61 give 50. The point stays in the coordinates of
        // GetHitRect, and the callers put it unchanged into mouse messages sent to the pane
        // itself.
        return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
    }

    // The started program, active, with "Statystyka sesji" (F9) open; null
    // when either failed.
    SessionStatisticsWindow* StartWithStatistics(OffscreenProgramRun& run)
    {
        // The run belongs to the caller and must outlive the returned window pointer, which the
        // program owns.
        if (!run.Start())
            return nullptr;
        // A wParam of 1 tells the frame that the application became active. SendMessage returns
        // only after the message is handled, so the command that follows meets an active program,
        // and the window can be asked for right after it.
        run.frame->SendMessage(WM_ACTIVATEAPP, 1);
        run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
        return Module() ? Module()->GetStatisticsWindow() : nullptr;
    }

    // A fixture member, so it exists before SetUp and is still there when the runs, local to the
    // test bodies, are destroyed.
    OffscreenUI offscreen;
};

// Two starts in one test: the first block fills the window, tries its menu, tab and drag and
// leaves a known page selected; the second expects that state back. The order inside the first
// block matters, since the drag needs drawn bars and the alert needs further data after it is
// saved.
TEST_F(SessionStatisticsOffscreenTest, F9ShowsTheSimulatedSessionAndAStatisticBecomesAnAlert)
{
    QtUIHost& ui = offscreen.Host();
    {
        // The block ends this run before the next one is built; both get the same m_options, which
        // is how the second start can find what the first one left.
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        run.frame->SendMessage(WM_ACTIVATEAPP, 1);
        SessionStatisticsModule* module = Module();
        ASSERT_NE(module, nullptr);

        run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
        SessionStatisticsWindow* window = module->GetStatisticsWindow();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(module->IsWindowVisible());
        EXPECT_EQ(window->GetParent(), run.frame->GetActivePanelView());
        ASSERT_NE(window->GetImage(), nullptr) << "the window's own picture";
        EXPECT_EQ(window->GetImage()->GetWidth(), 16);
        // Everything below depends on this data: the menu is opened over a table, and a bar has
        // nothing to drag before its total is above zero.
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return ListsFilled(*window); }, 30s))
            << "the simulated provider's statistics reach the five tables and the bars";
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-window.png"));

        // The tables' context menu shows "Przenieś na" with its picture.
        std::vector<MenuItem> shown;
        // The step is armed before the right click, because it has to act while the menu is open.
        // It copies the items out, as the menu is gone by the time they are checked.
        ScriptTimerWnd script(ui.GetLoop(), {[&](Wnd&) {
            const std::vector<MenuPopupWnd*> levels = MenuTracker::OpenLevels();
            if (levels.empty())
                return;
            shown = levels.front()->GetItems();
            EXPECT_TRUE(OffscreenUI::SaveScreenshot(*levels.front(), "sessionstatistics-context-menu.png"));
            // Posted, not sent, so the step returns before the menu handles Escape and closes.
            levels.front()->PostMessage(WM_KEYDOWN, VK_ESCAPE);
        }});
        EXPECT_TRUE(script.Start(150));
        const CRect table = window->GetListsPane().GetTopTable(0).GetWindowRect();
        CPoint middle{(table.left + table.right) / 2, (table.top + table.bottom) / 2};
        // The table's centre is in screen coordinates, while the click is given to the main frame,
        // so the point is moved into the frame's client area first.
        run.frame->ScreenToClient(middle);
        EXPECT_TRUE(QtTestInput::RightClickAt(*run.frame, middle));
        EXPECT_TRUE(script.Finished()) << "no menu opened";
        // Must stop the test on failure, since front() on an empty vector is undefined.
        ASSERT_EQ(shown.size(), 1u);
        EXPECT_EQ(shown.front().caption, L"Przenieś na");
        EXPECT_NE(shown.front().image, nullptr);

        // The context tab: the panes' check boxes follow the module.
        ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
        RibbonTab* tab = ribbon.FindTab(349);
        ASSERT_NE(tab, nullptr);
        // The outcome of the wait is ignored on purpose: the check on the next line reports a tab
        // that never showed.
        ui.ProcessEventsUntil([&] { return tab->IsVisible(); }, 3s);
        EXPECT_TRUE(tab->IsVisible());
        ribbon.SetCurrentTab(tab);
        window->GetListsPane().SetCurSel(1);
        // The idle pass updates the state of the ribbon's controls, so the picture taken below
        // shows the tab as it stands after the switch.
        ui.GetLoop().RunIdle();
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-tab.png"));
        // The command is a toggle: this first one hides the bottom pane and the same command
        // further down brings it back, so the later drag has its bars again.
        run.frame->SendMessage(WM_COMMAND, CmdTargetSessionStatistics::kBottomPane);
        EXPECT_FALSE(module->IsBottomPaneVisible());
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-lists-only.png"));
        run.frame->SendMessage(WM_COMMAND, CmdTargetSessionStatistics::kBottomPane);
        EXPECT_TRUE(module->IsBottomPaneVisible());

        // Highlights that fade: newcomers blend away within four seconds.
        module->Style()->SetValue(StyleSessionStatistics::EHighLightType, 6);
        window->GetListsPane().SetCurSel(0);
        // 1.2 seconds lies well inside the four-second fade, so the picture catches rows partly
        // blended.
        ui.ProcessEvents(1200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*window, "sessionstatistics-fading.png"));

        // "Liczba instrumentów rosnących" dragged into a new alert's buy row.
        AlertModule* alerts = AlertModule::Instance();
        ASSERT_NE(alerts, nullptr);
        run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kNewAlert);
        // The definition window is waited for, not assumed, since it need not be there when the
        // command returns.
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetActiveDefinitionDlg() != nullptr; }, 5s));
        // Only a borrowed pointer is kept. It is used up to the button click that saves the alert
        // and not after it.
        auto* definition = dynamic_cast<AlertDefinitionDlg*>(alerts->GetActiveDefinitionDlg().get());
        ASSERT_NE(definition, nullptr);
        ui.ProcessEvents(100ms);
        AlertSubexpressionsReportControl& buyRows = definition->GetSideReport(AlertDefinitionModel::kBuySide);
        CRect leftOperand = buyRows.GetItemRect(0, AlertSubexpressionsReportControl::LeftName);
        // The cell's rectangle is turned into screen coordinates here, before the drag, and its
        // centre is later the drop point.
        buyRows.ClientToScreen(leftOperand);
        OverallWnd& bars = window->GetOverallPane();
        const CPoint press = BarPart(ui, bars, 0, OverallWindowItemBase::Increasing);
        bars.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(press.x, press.y));
        // Ten pixels sideways with the button held are what turns the press into a drag; the next
        // line stops the test if they didn't, as a drop would then mean nothing.
        bars.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(press.x + 10, press.y));
        ASSERT_TRUE(DragDropManager::Instance().IsDragging());
        window->ShowWindow(SW_HIDE);   // nothing under the definition window takes the drop
        // The drop is made directly at the screen point, in place of a button release. True means
        // that a target took it.
        EXPECT_TRUE(DragDropManager::Instance().DropAt(
            {(leftOperand.left + leftOperand.right) / 2, (leftOperand.top + leftOperand.bottom) / 2}));
        window->ShowWindow(SW_SHOW);
        AlertDefinitionModel& model = definition->GetModel();
        const auto& buySide = model.Side(AlertDefinitionModel::kBuySide).GetRows();
        ASSERT_FALSE(buySide.empty());
        EXPECT_EQ(buySide.front().GetArgument(SubExpressionRecord::Left).GetBaseArgumentSourceID(), 1u);
        ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kBuySide, buySide.front().GetId(), L"0"));
        // Relies on the new alert already having a sell row, because front() is taken without a
        // check for empty.
        const auto sellRow = model.Side(AlertDefinitionModel::kSellSide).GetRows().front().GetId();
        // Copied by value, so the argument stays valid while the model is changed by the drop on
        // the sell side. That side gets the same statistic without a second mouse drag.
        const AlertExprArgDesc rising = buySide.front().GetArgument(SubExpressionRecord::Left);
        ASSERT_TRUE(model.DropArgument(AlertDefinitionModel::kSellSide, sellRow, SubExpressionRecord::Left, rising));
        ASSERT_TRUE(model.TypeConstant(AlertDefinitionModel::kSellSide, sellRow, L"100000"));
        // The constants and the second drop went straight into the model, so the window has to be
        // told to show them.
        definition->RefreshFromModel();
        ui.ProcessEvents(100ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "sessionstatistics-alert.png"));
        definition->SendMessage(WM_COMMAND, MakeWParam(12, BN_CLICKED));
        // Checked at once, since the sent click is fully handled on return. Exactly one alert also
        // shows that it was not saved twice.
        ASSERT_EQ(alerts->GetAlertsList().GetAlertIds().size(), 1u);
        // Saving alone doesn't add a history row here: the loop must run until new data lets the
        // alert fire.
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetAlertsHistory().GetRowCount() > 0; }, 30s))
            << "the next snapshot's number of rising instruments fires the alert";

        // Page 0 was selected last, so page 3 is a real change for the next start to bring back.
        // It must be chosen before WM_CLOSE.
        window->GetListsPane().SetCurSel(3);
        run.frame->SendMessage(WM_CLOSE);
        // The close was sent before the loop runs; Run then carries the shutdown to its end and
        // returns the exit code, 0 for a normal quit.
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        SessionStatisticsModule* module = Module();
        ASSERT_NE(module, nullptr);
        // No command opens the window in this run, so a non-null pointer can only come from the
        // restored state.
        SessionStatisticsWindow* window = module->GetStatisticsWindow();
        ASSERT_NE(window, nullptr) << "the last session brings the window back";
        EXPECT_TRUE(module->IsWindowVisible());
        EXPECT_EQ(window->GetListsPane().GetCurSel(), 3);
        // The second start in one process: after the first one's quit the
        // loop's timers and posted messages are driven by hand.
        EXPECT_TRUE(ui.ProcessEventsUntil(
            [&] {
                // Done inside the condition so that it is repeated with every check; pumping once
                // before the wait would not carry the data through.
                ui.GetLoop().FireDueTimers();
                ui.GetLoop().ProcessPosted();
                return ListsFilled(*window);
            },
            30s))
            << "the restored window takes the provider's statistics once it runs";
        TableCtrl& turnover = window->GetListsPane().GetTopTable(SessionStatistics::Turnover);
        // Without a vertical scroll bar all rows fit the table's height, so the restored size
        // followed the data.
        EXPECT_FALSE(turnover.IsVScrollVisible()) << "the window grew with the rows";
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-restored.png"));
    }
}

} // namespace

// Uses a second panel of the same frame. The window is first pushed to where it would overhang the
// new panel, so the move has to change its parent and its position as well.
TEST_F(SessionStatisticsOffscreenTest, MovedToAnotherScreenTheWindowShowsThereAndLeavesTheRibbon)
{
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    SessionStatisticsWindow* window = StartWithStatistics(run);
    ASSERT_NE(window, nullptr);
    Wnd* first = window->GetParent();
    Wnd* second = run.frame->OpenNewPanel(L"Drugi");
    ASSERT_NE(second, nullptr);
    ASSERT_NE(second, first);
    ui.ProcessEvents(100ms);

    // With a second panel 800 wide the left edge lands at 750, so any window wider than 50 would
    // stick out on the right. This is done before the move, to give MoveToPanelView something to
    // correct.
    window->MoveWindow(second->GetClientRect().right - 50, 10, window->GetClientRect().Width(),
                       window->GetClientRect().Height());
    window->MoveToPanelView(second);
    ui.ProcessEvents(100ms);
    EXPECT_EQ(window->GetParent(), second);
    // GetTopWindow gives the child highest in the z-order, so this checks that the window isn't
    // hidden behind others in the new panel.
    EXPECT_EQ(second->GetTopWindow(), window);
    EXPECT_TRUE(window->IsWindowVisible());
    // Both rectangles are in screen coordinates, so they can be compared without conversion.
    EXPECT_LE(window->GetWindowRect().right, second->GetWindowRect().right) << "pulled back inside the panel";
    QtWndWidget* widget = QtWndPeer::WidgetOf(*window);
    ASSERT_NE(widget, nullptr);
    // In its frame, which lies in the new panel.
    ASSERT_NE(widget->parentWidget(), nullptr);
    // Two steps up: the widget's parent is its frame, and that frame's parent must be the panel.
    // This checks the Qt widgets separately from the parent the Wnd reports.
    EXPECT_EQ(widget->parentWidget()->parentWidget(), QtWndPeer::WidgetOf(*second));
    EXPECT_TRUE(widget->isVisible());
    EXPECT_NE(AppMediator::Instance()->GetActiveModuleWnd(), window);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "moved-window.png"));
}

// Dragging a bar looks for a drop target: the open alerts manager comes in
// front of the windows that covered it.
TEST_F(SessionStatisticsOffscreenTest, DraggingABarBringsTheAlertsManagerForward)
{
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    AlertModule* alerts = AlertModule::Instance();
    ASSERT_NE(alerts, nullptr);
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kAlertsManager);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetVisibleAlertsInfoDlg() != nullptr; }, 5s));
    // Kept for the last check, where the same pointer proves that the drag raised this manager and
    // did not open another.
    Wnd* manager = alerts->GetVisibleAlertsInfoDlg()->GetWnd();
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
    SessionStatisticsWindow* window = Module()->GetStatisticsWindow();
    ASSERT_NE(window, nullptr);
    // The z-order only ranks children of one parent, so the top-window checks below mean something
    // only if both windows share a panel.
    ASSERT_EQ(window->GetParent(), manager->GetParent());
    // Sets the opposite of the expected result first; otherwise the manager might be on top
    // already and the test would prove nothing.
    window->BringWindowToTop();
    ASSERT_EQ(window->GetParent()->GetTopWindow(), window);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return ListsFilled(*window); }, 30s)) << "no bars to drag";

    OverallWnd& bars = window->GetOverallPane();
    const CPoint press = BarPart(ui, bars, 0, OverallWindowItemBase::Increasing);
    bars.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(press.x, press.y));
    bars.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(press.x + 10, press.y));
    ASSERT_TRUE(DragDropManager::Instance().IsDragging());
    // Checked while the drag is still going on: the manager has to come forward at its start, not
    // at the drop.
    EXPECT_EQ(manager->GetParent()->GetTopWindow(), manager);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-drag-manager-forward.png"));
    // Nothing is dropped in this test, so the drag is ended by hand; the manager is reached
    // through a shared instance and would otherwise stay in a drag.
    DragDropManager::Instance().Cancel();
    EXPECT_EQ(alerts->GetVisibleAlertsInfoDlg()->GetWnd(), manager) << "no second manager";
}

// "Statystyka sesji (F9)" opens the window at the size of its panes, not of the panel's cell:
// exactly the tables' width and the panes' height.
TEST_F(SessionStatisticsOffscreenTest, F9OpensTheWindowAtTheSizeOfItsPanes)
{
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);   // "Statystyka sesji (F9)"
    OffscreenUI::DrainPosted(ui);
    ASSERT_NE(Module(), nullptr);
    SessionStatisticsWindow* window = Module()->GetStatisticsWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return ListsFilled(*window); }, 30s));
    ui.ProcessEvents(300ms);
    SessionStatisticsTabWnd& lists = window->GetListsPane();
    TableCtrl& summary = lists.GetSummaryTable();
    const int columns = summary.GetTotalColumnsWidth();
    // The margin counts once on each side. With columns of 400 and a margin of 4 the expected
    // width is 408, and anything from 401 to 415 passes.
    EXPECT_NEAR(window->GetClientRect().Width(), columns + 2 * SessionStatisticsTabCtrl::kPageMargin, 7)
        << "as wide as the tables";
    CRect overall = window->GetOverallPane().GetWindowRect();
    // Moved into the window's client coordinates, so that its bottom can be compared with the
    // client area's bottom.
    window->ScreenToClient(overall);
    EXPECT_EQ(overall.bottom, window->GetClientRect().bottom);
    // The window has room for the tallest page, and on a shorter page the bottom pane takes up the
    // difference. With a pane height of 120, a tallest page of 300 and a selected one of 260, it
    // must be 160 high.
    EXPECT_EQ(overall.Height(), window->GetOverallPane().GetPainter().paneHeight + lists.GetTallestPageHeight() -
                                    lists.GetSelectedPageHeight())
        << "no room left under the panes";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-sized-to-panes.png"));
}

// The window's context tab "Statystyka sesji" stands under a green band with
// the window's name, as every other module window's tabs do.
TEST_F(SessionStatisticsOffscreenTest, TheContextTabHasTheGreenBandWithTheWindowsName)
{
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    run.frame->SendMessage(WM_ACTIVATEAPP, 1);
    // The key goes to whichever window has the focus, so the focus is put on the panel before it
    // is posted.
    run.frame->GetActivePanelView()->SetFocus();
    // The function key codes are consecutive, so eight past F1 is F9. Here the real key path opens
    // the window, not the command sent directly.
    PostKeyToFocus(VK_F1 + 8); // F9
    // A posted key is handled only when the loop runs, so both the module and its window may still
    // be null during the first checks.
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return Module() && Module()->GetStatisticsWindow(); }, 10s));
    OffscreenUI::DrainPosted(ui);
    ui.GetLoop().RunIdle();
    ui.ProcessEvents(300ms);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    // Found by its caption among the visible tabs, so a hidden tab with the same name doesn't
    // count; if several matched, the last would be kept.
    const RibbonTab* statistics = nullptr;
    for (int i = 0; i < ribbon.GetTabCount(); ++i)
        if (const RibbonTab* tab = ribbon.GetTab(i); tab->IsVisible() && tab->GetCaption() == L"Statystyka sesji")
            statistics = tab;
    ASSERT_NE(statistics, nullptr) << "the context tab shows";
    EXPECT_EQ(statistics->GetContextColor(), ContextColor::Green);
    EXPECT_EQ(statistics->GetContextCaption(), SessionStatisticsWindow::kCaption);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-context-band.png"));
}

// A window the user enlarged keeps its size when its style changes (grid
// lines from "Więcej opcji"), and its panes fill it to the bottom.
TEST_F(SessionStatisticsOffscreenTest, AnEnlargedWindowKeepsItsSizeAndIsFilled)
{
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    SessionStatisticsWindow* window = StartWithStatistics(run);
    ASSERT_NE(window, nullptr);
    SessionStatisticsModule* module = Module();
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return ListsFilled(*window); }, 30s));
    ui.ProcessEvents(200ms);
    CRect place = window->GetWindowRect();
    // MoveWindow places a child in its parent's client coordinates, so the screen rectangle is
    // converted before it is enlarged.
    window->GetParent()->ScreenToClient(place);
    // Only the right and bottom edges move: a window of 300 by 200 becomes 420 by 290 with its
    // corner in place.
    const CRect enlarged{place.left, place.top, place.right + 120, place.bottom + 90};
    window->MoveWindow(enlarged);
    ui.ProcessEvents(100ms);

    // "Więcej opcji" clicked on the ribbon, its grid line width box clicked
    // open and "2" clicked in its list.
    auto* moreOptions = dynamic_cast<RibbonControlPopupEx*>(
        ShowRibbonControl(ui, *run.frame, CmdTargetSessionStatistics::kMoreOptions));
    ASSERT_NE(moreOptions, nullptr);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, CmdTargetSessionStatistics::kMoreOptions));
    ui.ProcessEvents(200ms);
    auto* popupManager = dynamic_cast<MoreOptionsPopupManagerBase*>(moreOptions->GetPopupWindowManager());
    ASSERT_NE(popupManager, nullptr);
    MoreOptionsPopupBarDlgBase* popup = popupManager->GetDialog();
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(popup->IsWindowVisible()) << "the click opened the popup";
    auto* width = dynamic_cast<ComboBoxCtrl*>(popup->GetDlgItem(1164));
    ASSERT_NE(width, nullptr);
    const CRect box = width->GetClientRect();
    // Six pixels in from the right edge, at half height, so that the click lands on the box's
    // drop-down arrow.
    ASSERT_TRUE(QtTestInput::ClickAt(*width, {box.right - 6, box.bottom / 2}));
    ui.ProcessEvents(100ms);
    ASSERT_TRUE(width->GetDroppedState());
    const int item = width->GetList().GetItemHeight();
    // One and a half rows down is the middle of the second entry: rows 18 high give y = 27.
    ASSERT_TRUE(QtTestInput::ClickAt(width->GetList(), {8, item + item / 2}));
    ui.ProcessEvents(300ms);
    // Proves that the click reached the style. Without it the size checks below could pass simply
    // because nothing had changed.
    ASSERT_EQ(module->Style()->GetValue(StyleSessionStatistics::EGridLineWidth), 2);
    CRect now = window->GetWindowRect();
    window->GetParent()->ScreenToClient(now);
    // Wider grid lines widen the columns: the window keeps what the user
    // added to them.
    EXPECT_EQ(now.left, enlarged.left);
    EXPECT_EQ(now.top, enlarged.top);
    // At least, not equal: the wider grid lines may add to the size, but none of the user's
    // enlargement may be lost.
    EXPECT_GE(now.Width(), enlarged.Width());
    EXPECT_GE(now.Height(), enlarged.Height());
    CRect overall = window->GetOverallPane().GetWindowRect();
    window->ScreenToClient(overall);
    EXPECT_EQ(overall.bottom, window->GetClientRect().bottom) << "a band is left under the panes";
    EXPECT_EQ(overall.Width(), window->GetClientRect().Width());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-enlarged.png"));
}

// "Powiększ czcionkę" clicked on the statistics tab enlarges the lists' and
// the bottom pane's fonts; after a restart on the same home both come back
// as large, and the bottom pane is painted in its larger font. Clicked on
// past what the panel holds, the window stays within its panel.
TEST_F(SessionStatisticsOffscreenTest, TheTabsLargerFontIsKeptForTheListsAndTheBottomPaneOverARestart)
{
    QtUIHost& ui = offscreen.Host();
    // The order is fixed, the bottom pane's font first and then one per list, and the checks below
    // rely on it. The module is looked up inside, so the same lambda works in both runs.
    const auto heights = [] {
        const auto style = Module()->Style();
        std::vector<int> found{std::get<Font>(*style->GetGdiObject(StyleSessionStatistics::OverallFont)).height};
        for (int list = 0; list < SessionStatistics::kTypeCount; ++list)
            found.push_back(
                std::get<Font>(*style->GetRelatedStyle(list)->GetGdiObject(StyleTextField::FontParam)).height);
        return found;
    };
    // Declared outside the block so that the first run's heights survive to be compared with the
    // second's.
    std::vector<int> larger;
    {
        OffscreenProgramRun run(ui, m_options);
        SessionStatisticsWindow* window = StartWithStatistics(run);
        ASSERT_NE(window, nullptr);
        OffscreenUI::DrainPosted(ui);
        const std::vector<int> before = heights();
        for (int step = 0; step < 3; ++step)
            ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, CmdTargetSessionStatistics::kFontLarger));
        larger = heights();
        // Sizes are compared without their sign, because font heights may be negative by
        // convention: going from -12 to -15 is growth, though -15 is the smaller number.
        for (std::size_t i = 0; i < larger.size(); ++i)
            EXPECT_GT(std::abs(larger[i]), std::abs(before[i])) << "font " << i << " grew";
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    // Nothing asks for the window in this run; it has to return by itself, and the module may
    // still be null at first.
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return Module() && Module()->IsWindowVisible(); }, 10s)) << "restored";
    SessionStatisticsWindow* window = Module()->GetStatisticsWindow();
    ASSERT_NE(window, nullptr);
    ui.ProcessEvents(300ms);
    EXPECT_EQ(heights(), larger) << "the bottom pane's font first, then the four lists'";
    const std::vector<PaintedText> texts = PaintTexts(window->GetOverallPane());
    ASSERT_FALSE(texts.empty());
    // The style having the right height isn't enough: each text actually painted must use it.
    // front() is the bottom pane's font, as heights() puts it first.
    for (const PaintedText& text : texts)
        EXPECT_EQ(text.font.height, larger.front()) << std::string(text.text.begin(), text.text.end());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-larger-font-restarted.png"));
    // Measures anew on each call, in the panel's client coordinates, where the panel starts at
    // 0,0. In a panel 1000 wide a right edge of 1000 passes and 1001 fails.
    const auto withinPanel = [&] {
        CRect rect = window->GetWindowRect();
        window->GetParent()->ScreenToClient(rect);
        const CRect panel = window->GetParent()->GetClientRect();
        return rect.left >= 0 && rect.top >= 0 && rect.right <= panel.right && rect.bottom <= panel.bottom;
    };
    // These come on top of the three steps restored from the first run, to push the window towards
    // the limits of its panel.
    for (int step = 0; step < 6; ++step)
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, CmdTargetSessionStatistics::kFontLarger));
    // The result is dropped because what counts is where the window rests: it is measured again
    // after a further pause, so a fit that lasted only a moment doesn't pass.
    ui.ProcessEventsUntil(withinPanel, 5s);
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(withinPanel()) << "grew past its panel";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "sessionstatistics-larger-font-in-panel.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}
