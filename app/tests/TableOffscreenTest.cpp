// Quote tables in the real program shown by Qt offscreen: F3 opens a table
// of the simulated market's instruments whose cells move and flash, its
// ribbon tabs drive it, a row dragged onto a chart shows that instrument,
// and the table with an alert argument of its cell is back at the next start.
#include "alerts/AlertDefinitionDlg.h"
#include "alerts/AlertModule.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/QuickAddInstrumentDlg.h"
#include "app/tests/QuickAddTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PrintTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "commands/CmdTargetGeneral.h"
#include "platform/controls/ChooseManyAssetDlg.h"
#include "platform/core/DDDataSeriesAsset.h"
#include "platform/core/DataRequestParams.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/core/DragDropManager.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/core/ShowedRange.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/kit/RibbonTab.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/ListBoxCtrl.h"
#include "platform/threading/Log.h"
#include "platform/ui/UILoop.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"
#include "platform/util/TextHelper.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <optional>

using namespace std::chrono_literals;

namespace {

// "Zarządzaj" of the table's tab and menu.
constexpr unsigned kManageInstruments = 32797;

class TableOffscreenTest : public SimulatedProgramFixture {};

TableWnd* OnlyTable()
{
    const auto& tables = GetTableConsumer()->GetTables();
    return tables.size() == 1 ? tables.front() : nullptr;
}

// The program started and active, and F3 pressed in it; true once the
// table is open.
bool StartAndOpenTableWithF3(QtUIHost& ui, OffscreenProgramRun& run)
{
    if (!run.StartActive())
        return false;
    run.frame->SetFocus();
    PostKeyToFocus(VK_F3);
    return ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s);
}

// The started program with a table opened by F3 and settled; null when
// either fails.
TableWnd* StartWithATable(QtUIHost& ui, OffscreenProgramRun& run)
{
    if (!StartAndOpenTableWithF3(ui, run))
        return nullptr;
    ui.ProcessEvents(300ms);
    return OnlyTable();
}

// The captions of the ribbon's visible context tabs.
std::vector<std::wstring> VisibleTableTabs(MainFrame& frame)
{
    std::vector<std::wstring> captions;
    ValmoroRibbonBar* ribbon = frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon->GetTabCount(); ++i)
        if (RibbonTab* tab = ribbon->GetTab(i); tab->IsVisible() && tab->GetContextColor() == ContextColor::Green)
            captions.push_back(tab->GetCaption());
    return captions;
}

// A run that opens a table with F3, lets `change` act on it and closes the
// program, which saves the table for the next start.
void CloseAfterChangingATable(QtUIHost& ui, const Valmoro4App::Options& options,
                              const std::function<void(TableWnd&)>& change)
{
    OffscreenProgramRun run(ui, options);
    ASSERT_TRUE(StartAndOpenTableWithF3(ui, run));
    change(*OnlyTable());
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

ChartWnd* OpenChart(Wnd& view, const Asset& asset)
{
    auto params = std::make_shared<DataRequestParams>();
    params->SetInterval(EInterval(5));
    params->SetMultiplicity(1);
    auto range = std::make_shared<ShowedRange>();
    GetChartConsumer()->OpenNewChart(&view, asset, params, range, ectCandle, etatLinear);
    ChartWnd* chart = nullptr;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase* window) { chart = dynamic_cast<ChartWnd*>(window); });
    return chart;
}

} // namespace

TEST_F(TableOffscreenTest, F3OpensALiveTableWhoseRowsDragOntoAChartAndWhichTheNextStartRestores)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    AlertExprArgDesc argument;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(StartAndOpenTableWithF3(ui, run));
        TableWnd& table = *OnlyTable();
        EXPECT_EQ(table.GetParent(), run.frame->GetActivePanelView());
        ASSERT_GE(table.GetTable().GetItemCount(), 10);
        EXPECT_EQ(VisibleTableTabs(*run.frame),
                  (std::vector<std::wstring>{L"&Tabela", L"&Instrument", L"&Kolumna", L"Ko&mórka"}));

        // The simulated market moves the cells; a change flashes.
        bool flashed = false;
        for (int i = 0; i < 60 && !flashed; ++i) {
            ui.ProcessEvents(100ms);
            flashed = table.GetModel().HasFlashes();
        }
        EXPECT_TRUE(flashed);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-live.png"));

        // A named table style chosen for the table repaints it; it is saved
        // with the program's styles and the table keeps it.
        auto dark = std::make_shared<StyleTable>();
        dark->SetName(L"Ciemny");
        // Every parameter away from the default, so the screenshot shows each.
        const auto odd = dark->GetRelatedStyle(StyleTable::OddElements);
        const auto even = dark->GetRelatedStyle(StyleTable::EvenElements);
        odd->SetValue(StyleTextField::BkColor, RGB(30, 30, 40));
        even->SetValue(StyleTextField::BkColor, RGB(45, 45, 60));
        odd->SetValue(StyleTextField::TextColor, RGB(230, 230, 230));
        even->SetValue(StyleTextField::TextColor, RGB(255, 220, 120));
        for (const auto& field : {odd, even}) {
            field->SetValue(StyleTextField::RiseTextColor, RGB(90, 255, 120));
            field->SetValue(StyleTextField::FallTextColor, RGB(255, 110, 110));
            field->SetValue(StyleTextField::RiseBkColor, RGB(20, 90, 40));
            field->SetValue(StyleTextField::FallBkColor, RGB(110, 30, 30));
        }
        even->SetGdiObject(StyleTextField::FontParam, Font{L"DejaVu Serif", -14, Font::Bold, true, false, false});
        dark->SetGdiObject(StyleTable::GridPen, Pen{Pen::Dot, 1, RGB(200, 170, 60)});
        dark->SetValue(StyleTable::VerticalGrid, 1);
        dark->SetValue(StyleTable::ChangeHighlight, 0);
        dark->SetValue(StyleTable::RowHighlight, RGB(70, 60, 20));
        dark->SetValue(StyleTable::BoldChanges, 1);
        dark->SetValue(StyleTable::Cursor, RGB(255, 60, 200));
        const int darkId = StylesContainer::Instance().AddStyle(dark);
        GetTableConsumer()->OnTableActivated(&table);
        ASSERT_TRUE(GetTableConsumer()->PreviewActiveStyle(darkId));
        GetTableConsumer()->ApplyActivePreviewStyle();
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-styled.png"));

        // The "&Tabela" tab shows its groups.
        ValmoroRibbonBar* ribbon = run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
        for (int i = 0; i < ribbon->GetTabCount(); ++i)
            if (ribbon->GetTab(i)->GetCaption() == L"&Tabela")
                ribbon->SetCurrentTab(ribbon->GetTab(i));
        OffscreenUI::DrainPosted(ui);
        ui.GetLoop().RunIdle();
        ui.ProcessEvents(100ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-tab.png"));

        // "Zarządzaj": the instrument taken out of the choice leaves the table.
        const std::vector<Asset> before = table.GetAssets();
        std::wstring removed;
        ScriptTimerWnd manage(ui.GetLoop(), {[&](Wnd& modal) {
                                                 auto& dialog = dynamic_cast<ChooseManyAssetDlg&>(modal);
                                                 ASSERT_EQ(dialog.GetChosenAssets().size(), before.size());
                                                 // The first one other than KRW, which the steps below use.
                                                 const bool firstIsKrw = dialog.GetChosenAssets().begin()->GetShortName() == L"KRW";
                                                 removed = std::next(dialog.GetChosenAssets().begin(), firstIsKrw)->GetShortName();
                                                 dialog.GetChosenList().SetCurSel(firstIsKrw ? 1 : 0);
                                                 dialog.RemoveSelected();
                                             },
                                             [](Wnd& modal) {
                                                 EXPECT_TRUE(OffscreenUI::SaveScreenshot(modal, "table-chooser.png"));
                                                 modal.SendMessage(WM_COMMAND, IDOK);
                                             }});
        ASSERT_TRUE(manage.Start(200));
        run.frame->SendMessage(WM_COMMAND, kManageInstruments);
        ASSERT_TRUE(manage.Finished());
        const std::vector<Asset> after = table.GetAssets();
        EXPECT_EQ(after.size(), before.size() - 1);
        EXPECT_TRUE(std::ranges::none_of(after, [&](const Asset& asset) { return asset.GetShortName() == removed; }));

        // Delete takes the selected instrument out; Insert brings the
        // quick-add window, which puts a typed instrument back.
        const auto hasKrw = [&table] { return table.GetModel().FindByAsset(*GetTableConsumer()->FindAsset(L"Ortelan OnLine", L"KRW")) != 0; };
        ASSERT_TRUE(GetTableConsumer()->FindAsset(L"Ortelan OnLine", L"KRW"));
        table.SelectInstrument(table.GetModel().FindByAsset(*GetTableConsumer()->FindAsset(L"Ortelan OnLine", L"KRW")));
        table.GetTable().SetFocus();
        PostKeyToFocus(VK_DELETE);
        EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !hasKrw(); }, 5s));
        const auto insertThroughQuickAdd = [&] {
            table.GetTable().SetFocus();
            PostKeyToFocus(VK_INSERT);
            if (!ui.ProcessEventsUntil(QuickAddHasFocus, 5s))
                return false;
            PostTextToFocus(L"KRW");
            const Wnd* nameBox = QuickAddInstrumentDlg::InstanceIfMade()->GetDlgItem(QuickAddInstrumentDlg::kNameEditId);
            if (!nameBox || !ui.ProcessEventsUntil([nameBox] { return nameBox->GetWindowText() == L"KRW"; }, 5s))
                return false;
            ui.ProcessEvents(100ms);
            PostKeyToFocus(VK_RETURN);
            return ui.ProcessEventsUntil(hasKrw, 3s);
        };
        // A busy machine may take the focus away while the window fades in,
        // which closes it; the user would press Insert again.
        EXPECT_TRUE(insertThroughQuickAdd() || insertThroughQuickAdd()) << "the quick-add window inserts into the table";

        // A row dragged onto a chart shows that instrument there.
        const Asset first = table.GetModel().Find(static_cast<unsigned>(table.GetTable().GetItemData(0)))->asset;
        const Asset third = table.GetModel().Find(static_cast<unsigned>(table.GetTable().GetItemData(2)))->asset;
        ChartWnd* chart = OpenChart(*run.frame->GetActivePanelView(), first);
        ASSERT_NE(chart, nullptr);
        chart->MoveWindow({0, 0, 600, 400});
        table.MoveWindow({600, 0, 1200, 400});
        ui.ProcessEvents(50ms);
        table.SelectInstrument(static_cast<unsigned>(table.GetTable().GetItemData(2)));
        table.SetCurrentColumn(2); // "Kurs"
        table.BeginDrag();
        ASSERT_TRUE(DragDropManager::Instance().IsDragging());
        argument = DragDropManager::Instance().GetObject()->GetAlertArgDescription();
        EXPECT_TRUE(argument.IsValid());
        CPoint onChart{300, 200};
        chart->ClientToScreen(onChart);
        EXPECT_TRUE(DragDropManager::Instance().DropAt(onChart));
        EXPECT_EQ(chart->GetAsset().GetShortName(), third.GetShortName());
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-dragged-to-chart.png"));

        // The price dragged onto a new alert's buy row becomes its left operand.
        AlertModule* alerts = AlertModule::Instance();
        ASSERT_NE(alerts, nullptr);
        run.frame->SendMessage(WM_COMMAND, CmdTargetGeneral::kNewAlert);
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return alerts->GetActiveDefinitionDlg() != nullptr; }, 5s));
        auto* definition = dynamic_cast<AlertDefinitionDlg*>(alerts->GetActiveDefinitionDlg().get());
        ASSERT_NE(definition, nullptr);
        ui.ProcessEvents(100ms);
        AlertSubexpressionsReportControl& buyRows = definition->GetSideReport(AlertDefinitionModel::kBuySide);
        CRect leftOperand = buyRows.GetItemRect(0, AlertSubexpressionsReportControl::LeftName);
        buyRows.ClientToScreen(leftOperand);
        table.BeginDrag();
        ASSERT_TRUE(DragDropManager::Instance().IsDragging());
        // The chart lies under the definition window there, which takes the drop.
        const CPoint onOperand{(leftOperand.left + leftOperand.right) / 2, (leftOperand.top + leftOperand.bottom) / 2};
        CPoint underOperand = onOperand;
        chart->GetParent()->ScreenToClient(underOperand);
        chart->MoveWindow({underOperand.x - 200, underOperand.y - 150, underOperand.x + 200, underOperand.y + 150});
        ASSERT_TRUE(chart->GetWindowRect().PtInRect(onOperand));
        EXPECT_TRUE(DragDropManager::Instance().DropAt(onOperand));
        const auto& buySide = definition->GetModel().Side(AlertDefinitionModel::kBuySide).GetRows();
        ASSERT_FALSE(buySide.empty());
        EXPECT_EQ(buySide.front().GetArgument(SubExpressionRecord::Left), argument);
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*definition, "table-dragged-to-alert.png"));
        definition->SendMessage(WM_COMMAND, IDCANCEL);

        chart->SendMessage(WM_CLOSE);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        TableWnd* table = OnlyTable();
        ASSERT_NE(table, nullptr);
        EXPECT_GE(table->GetTable().GetItemCount(), 10);
        EXPECT_EQ(table->Look().odd.back, RGB(30, 30, 40));
        EXPECT_EQ(table->Look().grid, (Pen{Pen::Dot, 1, RGB(200, 170, 60)}));
        // The argument taken from the cell before the restart still names a
        // value the table offers.
        EXPECT_TRUE(GetTableConsumer()->IsArgumentSupported(argument));
        EXPECT_TRUE(GetTableConsumer()->RegisterArgument(argument));
        GetTableConsumer()->UnregisterArgument(argument);
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-restored.png"));

    }
}

// A table sorted once, without "Autosortowanie", is sorted again at the next
// start once its rows have their values, under its sort arrow.
TEST_F(TableOffscreenTest, ATableSortedWithoutAutosortIsSortedAgainAfterARestartOnceItsValuesArrive)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    ASSERT_NO_FATAL_FAILURE(CloseAfterChangingATable(ui, m_options, [](TableWnd& table) {
        table.SortBy(dsiPrice, false);
        ASSERT_FALSE(table.GetSettings().autoSort);
    }));
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    TableWnd* table = OnlyTable();
    ASSERT_NE(table, nullptr);
    // Highest price first; a row without one counts as lowest.
    const auto sortedByPrice = [table] {
        std::vector<double> prices;
        for (int line = 0; line < table->GetTable().GetItemCount(); ++line) {
            const ValueCS value = table->GetModel().GetValue(static_cast<unsigned>(table->GetTable().GetItemData(line)),
                                                             dsiPrice, true);
            prices.push_back(value.IsNumber() ? value.GetNumber() : -1.0);
        }
        return prices.size() >= 10 && prices.front() > 0 && std::ranges::is_sorted(prices, std::greater<>());
    };
    EXPECT_TRUE(ui.ProcessEventsUntil(sortedByPrice, 10s));
    EXPECT_FALSE(table->GetTable().IsSortAscending());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-restored-sorted.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// Closing the program while a column border is still being dragged keeps
// the width the column shows for the next start.
TEST_F(TableOffscreenTest, AColumnWidthStillBeingDraggedAtCloseIsKept)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    int dragged = 0;
    ASSERT_NO_FATAL_FAILURE(CloseAfterChangingATable(ui, m_options, [&](TableWnd& table) {
        TableCtrl& control = table.GetTable();
        const int border = control.GetColumnWidth(0);
        control.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MakeLParam(border, 10));
        control.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MakeLParam(border + 40, 10));
        dragged = control.GetColumnWidth(0);
        ASSERT_EQ(dragged, border + 40);
    }));
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_NE(OnlyTable(), nullptr);
    EXPECT_EQ(OnlyTable()->GetTable().GetColumnWidth(0), dragged);
}

// A main window the print view had to enlarge, maximised by the user while
// the view showed, stays maximised when "Zamknij" ends the view, and is
// restored to the size it had before the view, not to the view's.
TEST_F(TableOffscreenTest, AWindowMaximisedDuringThePrintViewIsRestoredToItsOwnSize)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(StartWithATable(ui, run), nullptr);
    // The frame the program starts maximised, made small by the user.
    run.frame->ShowWindow(SW_RESTORE);
    const CRect own{30, 30, 530, 430};
    run.frame->MoveWindow(own);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return !run.frame->IsZoomed() && run.frame->GetWindowRect() == own; }, 5s));
    OffscreenUI::DrainPosted(ui);
    run.frame->SendMessage(WM_COMMAND, 33677); // "Drukuj..."
    PrintDialog_ver2* dialog = ShownPrintDialog(*run.frame);
    ASSERT_NE(dialog, nullptr);
    const CRect enlarged = run.frame->GetWindowRect();
    ASSERT_GT(enlarged.Width() * enlarged.Height(), own.Width() * own.Height()) << "the view needs more room";

    // Maximised by the window manager, which keeps the view's size to
    // restore the frame to.
    ASSERT_TRUE(QtTestInput::MaximizeBySystem(*run.frame, true));
    ASSERT_TRUE(ui.ProcessEventsUntil(
        [&] { return run.frame->IsZoomed() && run.frame->GetWindowRect() != enlarged; }, 5s));
    Wnd* close = dialog->GetDlgItem(IDCANCEL);
    ASSERT_NE(close, nullptr);
    const CRect button = close->GetClientRect();
    ASSERT_TRUE(QtTestInput::ClickAt(*close, {button.Width() / 2, button.Height() / 2}));
    OffscreenUI::DrainPosted(ui);
    ui.ProcessEvents(100ms);
    ASSERT_EQ(ShownPrintDialog(*run.frame), nullptr);
    EXPECT_TRUE(run.frame->IsZoomed()) << "the user's choice stays";
    EXPECT_EQ(run.frame->GetNormalWindowRect(), own) << "the place kept for the restore, and saved";

    ASSERT_TRUE(QtTestInput::MaximizeBySystem(*run.frame, false));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !run.frame->IsZoomed() && run.frame->GetWindowRect() == own; }, 5s));
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(run.frame->GetWindowRect(), own) << "restored to the size before the view";
}

// The print view of a table over a main window it had to enlarge: the
// program left for the desktop and the frame clicked again, the table comes
// no further forward than the view's buttons ("Zamknij" stays on top, Esc
// ends the view), and a close while the view shows keeps the size the user
// gave the window for the next start.
TEST_F(TableOffscreenTest, ThePrintViewStaysOverItsTableAndAClosingKeepsTheUsersSize)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    const CRect own{30, 30, 530, 430};
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_NE(StartWithATable(ui, run), nullptr);
        run.frame->ShowWindow(SW_RESTORE);
        run.frame->MoveWindow(own);
        ASSERT_TRUE(
            ui.ProcessEventsUntil([&] { return !run.frame->IsZoomed() && run.frame->GetWindowRect() == own; }, 5s));
        OffscreenUI::DrainPosted(ui);
        run.frame->SendMessage(WM_COMMAND, 33677); // "Drukuj..."
        PrintDialog_ver2* dialog = ShownPrintDialog(*run.frame);
        ASSERT_NE(dialog, nullptr);
        ASSERT_NE(run.frame->GetWindowRect(), own) << "the view needs more room";

        // Away to the desktop, then a click on the frame brings it back.
        run.frame->SendMessage(WM_ACTIVATEAPP, 0);
        OffscreenUI::DrainPosted(ui);
        const CRect view = dialog->GetClientRect();
        ASSERT_TRUE(QtTestInput::ClickAt(*dialog, {view.Width() / 2, view.bottom - 10}));
        run.frame->SendMessage(WM_ACTIVATEAPP, 1);
        OffscreenUI::DrainPosted(ui);
        ui.ProcessEvents(100ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "print-view-back.png"));
        EXPECT_EQ(run.frame->GetLastActivePanelView()->GetTopWindow(), dialog);
        Wnd* close = dialog->GetDlgItem(IDCANCEL);
        ASSERT_NE(close, nullptr);
        CRect button = close->GetWindowRect();
        run.frame->ScreenToClient(button);
        EXPECT_EQ(QtTestInput::WindowAt(*run.frame, {(button.left + button.right) / 2, (button.top + button.bottom) / 2}),
                  close)
            << "\"Zamknij\" stays on top";
        ASSERT_TRUE(QtTestInput::PressKeyInFocus(*run.frame, VK_ESCAPE));
        OffscreenUI::DrainPosted(ui);
        EXPECT_EQ(ShownPrintDialog(*run.frame), nullptr) << "Esc ends the view";

        run.frame->SendMessage(WM_COMMAND, 33677);
        ASSERT_NE(ShownPrintDialog(*run.frame), nullptr);
        ASSERT_NE(run.frame->GetWindowRect(), own);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return run.frame->GetNormalWindowRect() == own; }, 5s))
        << "the user's size, not the view's";
}

// "Drukuj..." prints the active table; "Szukaj" finds a row by the first
// letters of its ticker; "Wykonaj logowanie." writes the table's state into
// the log and the alerts' state file.
TEST_F(TableOffscreenTest, DrukujSzukajAndLoggingOnTheActiveTable)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(StartAndOpenTableWithF3(ui, run));
    ui.ProcessEvents(300ms);
    const bool wide = OnlyTable()->GetTable().GetTotalColumnsWidth() >= 800;
    PrintActiveWindowToPdf(ui, *run.frame, OPath::FromFsPath(m_root / "tabela.pdf"), "print-table", wide, 0);

    // "Szukaj": typed letters select the first matching row; Esc closes it.
    TableWnd& table = *OnlyTable();
    run.frame->SendMessage(WM_COMMAND, 32810);
    ASSERT_TRUE(table.IsSearchVisible());
    const std::wstring ticker = table.GetSettings().instruments.back().ticker;
    PostTextToFocus(ticker.substr(0, 3));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return table.GetSelectedInstrument() != 0; }, 5s));
    const auto selected = std::find_if(table.GetSettings().instruments.begin(), table.GetSettings().instruments.end(),
                                       [&](const auto& instrument) { return instrument.id == table.GetSelectedInstrument(); });
    ASSERT_NE(selected, table.GetSettings().instruments.end());
    EXPECT_TRUE(selected->ticker.starts_with(ticker.substr(0, 3)));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-search.png"));
    PostKeyToFocus(VK_ESCAPE);
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return !table.IsSearchVisible(); }, 5s));

    run.frame->SendMessage(WM_COMMAND, 33958);
    std::string log;
    ASSERT_TRUE(OFiles::ReadFile(Log::GetPath(), log));
    const TableSettings& settings = OnlyTable()->GetSettings();
    ASSERT_FALSE(settings.instruments.empty());
    EXPECT_NE(log.find(TextHelper::ToUtf8(L"Tabela \"" + OnlyTable()->GetWindowName() + L"\"")), std::string::npos);
    EXPECT_NE(log.find(TextHelper::ToUtf8(settings.instruments.front().ticker)), std::string::npos);
    const std::wstring alertsFolder = PluginBase::GetAppMediator()->GetUserAppDataPath(L"AlertsModule");
    EXPECT_TRUE(OFiles::FileExists(OPath::Combine(alertsFolder, L"logAlertsState.txt")));
}

// "Dostosuj" from the ribbon docks the cell-content window beside the rows,
// switches to the cell cursor and closes again on a second press.
TEST_F(TableOffscreenTest, DostosujShowsTheCellContentWindow)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* opened = StartWithATable(ui, run);
    ASSERT_NE(opened, nullptr);
    TableWnd& table = *opened;
    run.frame->SendMessage(WM_COMMAND, 32823);
    ASSERT_TRUE(table.IsFieldTypesVisible());
    EXPECT_FALSE(GetTableConsumer()->IsRowCursor()) << "the cell cursor while the list is open";
    EXPECT_TRUE(table.GetSettings().rowCursor) << "the user's setting stays";
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-customise.png"));

    // A field another column shows says so in the list, and a click on it
    // leaves the current column as it was.
    auto* list = dynamic_cast<ListBoxCtrl*>(table.GetDlgItem(3));
    ASSERT_NE(list, nullptr);
    table.SetCurrentColumn(0);
    table.OnRowSelected();
    const int current = table.GetCurrentColumn();
    ASSERT_GE(current, 0);
    const int currentField = table.GetSettings().columns[static_cast<std::size_t>(current)].field;
    const int other = table.GetSettings().columns[current == 1 ? 0 : 1].field;
    int item = -1;
    for (int i = 0; i < list->GetCount(); ++i) {
        const auto field = static_cast<int>(list->GetItemData(i));
        const bool marked = list->GetText(i).ends_with(L" (w innej kolumnie)");
        EXPECT_EQ(marked, field != currentField && table.GetSettings().FindColumn(field) != nullptr)
            << TextHelper::ToUtf8(list->GetText(i));
        if (field == other)
            item = i;
    }
    ASSERT_GE(item, 0);
    list->SetTopIndex(item);
    std::optional<CPoint> at;
    for (int y = 0; y < list->GetClientRect().bottom && !at; ++y)
        if (list->ItemFromPoint({10, y}) == item)
            at = CPoint{10, y + 2};
    ASSERT_TRUE(at);
    ASSERT_TRUE(QtTestInput::ClickAt(*list, *at));
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(table.GetSettings().columns[static_cast<std::size_t>(current)].field, currentField);
    ASSERT_GE(list->GetCurSel(), 0);
    EXPECT_EQ(static_cast<int>(list->GetItemData(list->GetCurSel())), currentField);

    run.frame->SendMessage(WM_COMMAND, 32823);
    EXPECT_FALSE(table.IsFieldTypesVisible());
}

// A click on the "Kolumna" or "Komórka" tab gives the table its cell cursor,
// one on "Instrument" the row cursor, and "Tabela" the user's choice back:
// the ribbon tells the table's command target of the new tab, and only the
// cursor shown follows it.
TEST_F(TableOffscreenTest, ClickedTableTabsSwitchBetweenTheRowAndTheCellCursor)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* opened = StartWithATable(ui, run);
    ASSERT_NE(opened, nullptr);
    TableWnd& table = *opened;
    ASSERT_TRUE(GetTableConsumer()->IsRowCursor());
    ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"&Kolumna"));
    EXPECT_FALSE(GetTableConsumer()->IsRowCursor());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-tab-column-cursor.png"));
    ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"&Instrument"));
    EXPECT_TRUE(GetTableConsumer()->IsRowCursor());
    ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"Ko&mórka"));
    EXPECT_FALSE(GetTableConsumer()->IsRowCursor());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-tab-cell-cursor.png"));
    EXPECT_TRUE(table.GetSettings().rowCursor) << "the user's setting stays";
    ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"&Tabela"));
    EXPECT_TRUE(GetTableConsumer()->IsRowCursor());
    EXPECT_TRUE(table.GetSettings().rowCursor);
}

// "Kursor wiersza" turned off by the user stays off however the tabs are
// visited, and so does the next start: the tabs show their cursors for a
// while, the saved setting is the user's.
TEST_F(TableOffscreenTest, TheRowCursorTurnedOffStaysOffAcrossTabVisitsAndARestart)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    {
        OffscreenProgramRun run(ui, m_options);
        TableWnd* table = StartWithATable(ui, run);
        ASSERT_NE(table, nullptr);
        MainFrame& frame = *run.frame;
        ASSERT_TRUE(ClickRibbonTab(ui, frame, L"&Tabela"));
        ASSERT_TRUE(ClickRibbonControl(ui, frame, 32782));
        ASSERT_FALSE(table->GetSettings().rowCursor) << "the click turned it off";
        ASSERT_TRUE(ClickRibbonTab(ui, frame, L"&Kolumna"));
        ASSERT_TRUE(ClickRibbonTab(ui, frame, L"&Instrument"));
        EXPECT_TRUE(GetTableConsumer()->IsRowCursor()) << "the instrument tab shows the row cursor";
        EXPECT_FALSE(table->GetSettings().rowCursor);
        ASSERT_TRUE(ClickRibbonTab(ui, frame, L"&Tabela"));
        EXPECT_FALSE(GetTableConsumer()->IsRowCursor());
        ASSERT_TRUE(ClickRibbonTab(ui, frame, L"Ko&mórka"));
        ASSERT_TRUE(ClickRibbonTab(ui, frame, L"&Instrument"));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.StartActive());
    TableWnd* table = OnlyTable();
    ASSERT_NE(table, nullptr);
    EXPECT_FALSE(table->GetSettings().rowCursor) << "the saved setting is the user's";
    ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"&Tabela"));
    EXPECT_FALSE(GetTableConsumer()->IsRowCursor());
    const Control* box = ShowRibbonControl(ui, *run.frame, 32782);
    ASSERT_NE(box, nullptr);
    EXPECT_FALSE(box->GetChecked());
}

// "Dodaj notatkę" on a cell: typed into the box under the rows, Enter keeps
// it and the cell shows its mark.
TEST_F(TableOffscreenTest, ANoteIsTypedUnderTheRowsAndMarksItsCell)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* opened = StartWithATable(ui, run);
    ASSERT_NE(opened, nullptr);
    TableWnd& table = *opened;
    ASSERT_FALSE(table.GetSettings().instruments.empty());
    const unsigned id = table.GetSettings().instruments.front().id;
    table.SelectInstrument(id);
    table.SetCurrentColumn(2);
    table.GetSettings().rowCursor = false;
    run.frame->SendMessage(WM_COMMAND, 32791);
    ASSERT_TRUE(table.IsNoteEditVisible());
    PostTextToFocus(L"Dywidenda");
    ASSERT_TRUE(OffscreenUI::DrainPosted(ui));
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-note-edit.png"));
    PostKeyToFocus(VK_RETURN);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return !table.IsNoteEditVisible(); }, 5s));
    const std::wstring* note = table.NoteOfSelectedCell();
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(*note, L"Dywidenda");
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-note.png"));
}
