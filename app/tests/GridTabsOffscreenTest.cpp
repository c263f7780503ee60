// The grid windows' ribbon tabs clicked with the mouse in the real program
// shown by Qt offscreen: the style buttons carry their caption, and the
// monitor's "Zarządzaj" lists the watched instruments to change them.
#include "app/MainFrame.h"
#include "app/tests/GridWindowTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "commands/CmdTargetDetails.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/controls/ChooseManyAssetDlg.h"
#include "platform/controls/ITableHandler.h"
#include "platform/controls/TableCtrl.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"
#include "platform/qt/QtTestInput.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/VirtualKeys.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <vector>

using namespace std::chrono_literals;

namespace {

class GridTabsOffscreenTest : public SimulatedProgramFixture {};

// Whether every column in view is as wide as its widest number shown needs:
// none is drawn as not fitting.
bool ColumnsInViewFitTheirNumbers(TableCtrl& table)
{
    const int right = table.GetHScrollPos() + table.GetListRect().Width();
    int left = 0;
    for (int i = 0; i < table.GetColumnCount() && left < right; left += table.GetColumnWidth(i++))
        if (table.GetColumnWidth(i) < table.GetHandler()->GetColumnWidthNeeded(table.GetColumnId(i)))
            return false;
    return true;
}

std::vector<int> UserWidths(const TableCtrl& table)
{
    std::vector<int> widths;
    for (int i = 0; i < table.GetColumnCount(); ++i)
        widths.push_back(table.GetColumnUserWidth(i));
    return widths;
}

std::vector<int> DrawnWidths(const TableCtrl& table)
{
    std::vector<int> widths;
    for (int i = 0; i < table.GetColumnCount(); ++i)
        widths.push_back(table.GetColumnWidth(i));
    return widths;
}

} // namespace

// In the extended mode each module's style button reads "Styl".
TEST_F(GridTabsOffscreenTest, StyleButtonsAreCaptionedStyl)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    const struct {
        unsigned key;
        GridConsumer* consumer;
        unsigned style;
    } windows[] = {{VK_F5, GetDetailsConsumer(), 33071},
                   {VK_F6, GetOffersConsumer(), 33075},
                   {VK_F7, GetTransListConsumer(), 33073},
                   {VK_F8, GetTransactionsMonitorConsumer(), 33799}};
    for (const auto& window : windows) {
        ASSERT_NE(OpenGridWindowWithKey(ui, run, window.key, *window.consumer), nullptr) << window.style;
        const Control* style = ShowRibbonControl(ui, *run.frame, window.style);
        ASSERT_NE(style, nullptr) << window.style;
        EXPECT_EQ(style->GetCaption(), L"Styl") << window.style;
    }
    run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kSessionStatistics);
    OffscreenUI::DrainPosted(ui);
    const Control* statisticsStyle = ShowRibbonControl(ui, *run.frame, CmdTargetGeneral::kStatisticsStyle);
    ASSERT_NE(statisticsStyle, nullptr);
    EXPECT_EQ(statisticsStyle->GetCaption(), L"Styl");
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-tabs-statistics-style.png"));
}

// "Zarządzaj" shows the watched instruments in the chooser; one taken out
// there is no longer watched.
TEST_F(GridTabsOffscreenTest, MonitorZarzadzajListsTheWatchedInstruments)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    auto* monitor = dynamic_cast<TransactionsMonitorWnd*>(
        OpenGridWindowWithKey(ui, run, VK_F8, *GetTransactionsMonitorConsumer()));
    ASSERT_NE(monitor, nullptr);
    const std::vector<Asset> before = monitor->GetWatchedAssets();
    ASSERT_GE(before.size(), 2u);
    std::wstring removed;
    ScriptTimerWnd manage(ui.GetLoop(), {[&](Wnd& modal) {
                                             auto& dialog = dynamic_cast<ChooseManyAssetDlg&>(modal);
                                             EXPECT_EQ(dialog.GetChosenAssets().size(), before.size());
                                             removed = dialog.GetChosenAssets().begin()->GetShortName();
                                             dialog.GetChosenList().SetCurSel(0);
                                             dialog.RemoveSelected();
                                         },
                                         [](Wnd& modal) {
                                             EXPECT_TRUE(OffscreenUI::SaveScreenshot(modal, "grid-tabs-monitor-manage.png"));
                                             modal.SendMessage(WM_COMMAND, IDOK);
                                         }});
    ASSERT_TRUE(manage.Start(200));
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33894));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return manage.Finished(); }, 10s));
    OffscreenUI::DrainPosted(ui);
    const std::vector<Asset>& after = monitor->GetWatchedAssets();
    EXPECT_EQ(after.size(), before.size() - 1);
    EXPECT_TRUE(std::ranges::none_of(after, [&](const Asset& asset) { return asset.GetShortName() == removed; }));
}

// The details window's "Powiększ czcionkę" clicked until its numbers no
// longer fit the columns' widths: the columns widen to them, and the header
// grows with its captions' font; "Blokuj
// kolumny" holds them at the user's widths, and the window file keeps the
// user's widths, from which the next start widens the columns again.
TEST_F(GridTabsOffscreenTest, DetailsColumnsWidenWithTheirFontAndTheFileKeepsTheUsersWidths)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    std::vector<int> given;
    int headerHeight = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(run.StartActive(), nullptr);
        GridWnd* details = OpenGridWindowWithKey(ui, run, VK_F5, *GetDetailsConsumer());
        ASSERT_NE(details, nullptr);
        details->MoveWindow(0, 0, 600, 500);
        ui.ProcessEvents(500ms);
        TableCtrl& table = details->GetTable();
        // The user narrows the values to what they need in the first font.
        const int border = table.GetColumnWidth(0) + table.GetColumnWidth(1) - 1;
        ASSERT_TRUE(QtTestInput::DragTo(table, {border, 10}, {border - 45, 10}));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(ColumnsInViewFitTheirNumbers(table));
        given = UserWidths(table);
        ASSERT_EQ(given.size(), 2u);
        ASSERT_EQ(given[1], table.GetColumnWidth(1));
        for (int click = 0; click < 8; ++click)
            ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, CmdTargetDetails::kFontLarger));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "details-larger-font-columns-grown.png"));
        const std::vector<int> grown = DrawnWidths(table);
        EXPECT_EQ(UserWidths(table), given);
        EXPECT_NE(grown, given) << "a column widened";
        EXPECT_TRUE(ColumnsInViewFitTheirNumbers(table));
        headerHeight = table.GetHeaderHeight();
        EXPECT_GT(headerHeight, TableCtrl::kHeaderHeight) << "the captions' font grew too";

        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, CmdTargetDetails::kLockColumns));
        ASSERT_TRUE(details->AreColumnsLocked());
        ui.ProcessEvents(300ms);
        EXPECT_EQ(DrawnWidths(table), given);
        EXPECT_FALSE(ColumnsInViewFitTheirNumbers(table));
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, CmdTargetDetails::kLockColumns));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(GetDetailsConsumer()->GetWindows().size(), 1u);
    TableCtrl& table = GetDetailsConsumer()->GetWindows().front()->GetTable();
    EXPECT_EQ(UserWidths(table), given);
    // The screenshot paints the window.
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "details-larger-font-columns-restored.png"));
    EXPECT_EQ(table.GetHeaderHeight(), headerHeight) << "the larger font came back";
    // How wide the numbers are depends on the quotes of the moment, so the
    // widened columns are not compared with those before the restart.
    const std::vector<int> drawn = DrawnWidths(table);
    ASSERT_EQ(drawn.size(), given.size());
    EXPECT_TRUE(std::ranges::equal(drawn, given, std::greater_equal<>()));
    EXPECT_NE(drawn, given) << "a column widened again";
    EXPECT_TRUE(ColumnsInViewFitTheirNumbers(table));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// "Przywróć wszystko" of the table and of the orders sheet ask first; Esc
// answers the question "Nie" and closes it, as "N" does.
TEST_F(GridTabsOffscreenTest, EscapeAnswersNoToTheRestoreAllQuestions)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    Wnd* view = run.StartActive();
    ASSERT_NE(view, nullptr);
    view->SetFocus();
    ASSERT_TRUE(QtTestInput::PressKey(*run.frame, VK_F3));
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return GetTableConsumer()->GetTables().size() == 1; }, 10s));
    const auto escapeTheQuestion = [&](unsigned restoreAll) {
        EscapedQuestion question(ui.GetLoop());
        ASSERT_TRUE(question.Start());
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, restoreAll));
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !question.caption.empty() && !ui.GetLoop().GetModalWindow(); },
                                          10s))
            << restoreAll << ": asked";
        EXPECT_FALSE(question.escapeIgnored) << restoreAll << ": Esc left the question open";
    };
    escapeTheQuestion(33786);
    ASSERT_NE(OrdersSheetTestSupport::OpenFirstSheet(ui), nullptr);
    escapeTheQuestion(355);
}
