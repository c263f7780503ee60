// Style-edit mode in the real program shown by Qt offscreen, for a chart,
// a quote table and the orders sheet: "Styl" shows the window alone and
// centred with the style-edit tabs and the panel tabs locked; Discard puts
// the first state back, Save keeps the style over a restart, and Escape and
// closing leave the mode cleanly.
#include "app/AppMediator.h"
#include "app/BLChooseAssetChartParams.h"
#include "app/ChooseChartParamsRules.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/StyleEditTestSupport.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetChartContainer.h"
#include "orderssheet/OrdersSheetManager.h"
#include "orderssheet/StyleOrdersSheet.h"
#include "platform/core/ProviderBase.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/modules/chart/ChartConsumer.h"
#include "platform/modules/chart/ChartWnd.h"
#include "platform/modules/chart/StyleChartWindow.h"
#include "platform/modules/table/StyleTable.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/WndFrame.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"
#include "styles/StyleEditCmdTarget.h"
#include "styles/StyleEditModeHandler.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

class StyleEditOffscreenTest : public StyleEditOffscreenFixture {};

StyleEditModeHandler& Handler() { return StyleEditModeHandler::Instance(); }

ChartWnd* OnlyChart()
{
    ChartWnd* found = nullptr;
    GetChartConsumer()->ListAllRunningCharts([&](ModuleWndBase* chart) { found = dynamic_cast<ChartWnd*>(chart); });
    return found;
}

TableWnd* OnlyTable()
{
    const auto& tables = GetTableConsumer()->GetTables();
    return tables.size() == 1 ? tables.front() : nullptr;
}

void Activate(MainFrame& frame)
{
    frame.SendMessage(WM_ACTIVATEAPP, 1);
    frame.SetFocus();
}

bool OpenTable(QtUIHost& ui, MainFrame& frame)
{
    Activate(frame);
    PostKeyToFocus(VK_F3);
    return ui.ProcessEventsUntil([] { return OnlyTable() != nullptr; }, 10s);
}

bool OpenChart(QtUIHost& ui, MainFrame& frame)
{
    BLChooseAssetChartParams::SetLastChosenState(
        {EInterval(5), 1, ChooseChartParamsRules::IdRadioSessions, ectCandle, etatLinear});
    ScriptTimerWnd script(ui.GetLoop(), {[](Wnd&) {
                                             PostTextToFocus(L"KRW");
                                             PostKeyToFocus(VK_RETURN);
                                         },
                                         [](Wnd&) { PostKeyToFocus(VK_RETURN); }});
    if (!script.Start(150))
        return false;
    frame.SendMessage(WM_COMMAND, 32990);
    return script.Finished() && OnlyChart();
}

// The window's rectangle in its parent's client coordinates.
CRect InParent(const Wnd& window)
{
    CRect rect = window.GetWindowRect();
    window.GetParent()->ScreenToClient(rect);
    return rect;
}

std::vector<std::wstring> VisibleTabCaptions(MainFrame& frame)
{
    std::vector<std::wstring> captions;
    ValmoroRibbonBar* ribbon = frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    for (int i = 0; i < ribbon->GetTabCount(); ++i)
        if (ribbon->GetTab(i)->IsVisible())
            captions.push_back(ribbon->GetTab(i)->GetCaption());
    return captions;
}

std::vector<std::wstring> SelectedTabControls(MainFrame& frame)
{
    std::vector<std::wstring> captions;
    RibbonTab* tab = frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar()->GetSelectedTab();
    for (int g = 0; tab && g < tab->GetGroupCount(); ++g)
        for (int c = 0; c < tab->GetGroup(g)->GetControls().GetCount(); ++c)
            captions.push_back(tab->GetGroup(g)->GetControls().GetAt(c)->GetCaption());
    return captions;
}

// What every entry shows: the window alone, its frame centred in its panel,
// disabled, the panel tabs locked and only the style's tabs on the ribbon.
void ExpectEditing(MainFrame& frame, Wnd& window, const std::vector<std::wstring>& tabs, const std::wstring& noun)
{
    ASSERT_TRUE(Handler().IsInEditMode());
    ASSERT_EQ(Handler().GetEditedWindow(), &window);
    const CRect area = window.GetParent()->GetClientRect();
    const CRect rect = WndFrame::FrameRect(window);
    EXPECT_TRUE(WndFrame::IsFramed(window));
    EXPECT_LE(std::abs((rect.left + rect.right) - (area.left + area.right)), 1);
    EXPECT_LE(std::abs((rect.top + rect.bottom) - (area.top + area.bottom)), 1);
    EXPECT_FALSE(window.IsWindowEnabled());
    for (Wnd* sibling : window.GetParent()->GetChildren())
        if (sibling != &window)
            EXPECT_FALSE(sibling->IsWindowVisible());
    EXPECT_TRUE(frame.GetTabClient().IsLocked());
    EXPECT_EQ(VisibleTabCaptions(frame), tabs);
    const std::vector<std::wstring> controls = SelectedTabControls(frame);
    ASSERT_GE(controls.size(), 2u);
    EXPECT_EQ(std::vector<std::wstring>(controls.end() - 2, controls.end()),
              (std::vector<std::wstring>{L"Odrzuć", L"Zapisz"}));
    EXPECT_EQ(frame.GetWindowText().find(L"Podgląd i edycja stylu " + noun) != std::wstring::npos, true)
        << std::string(frame.GetWindowText().begin(), frame.GetWindowText().end());
}

void ExpectLeft(MainFrame& frame, Wnd& window, const CRect& before)
{
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(Handler().GetCommandTarget(), nullptr);
    EXPECT_EQ(InParent(window), before);
    EXPECT_TRUE(window.IsWindowEnabled());
    EXPECT_FALSE(frame.GetTabClient().IsLocked());
    EXPECT_EQ(frame.GetWindowText().find(L"Podgląd"), std::wstring::npos);
}

} // namespace

// A chart beside a table: "Styl" (33080) edits the chart window's style;
// a change Discard drops, a change Save keeps over a restart; Escape leaves.
TEST_F(StyleEditOffscreenTest, AChartsStyleIsEditedAloneDiscardedSavedAndLeftByEscape)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    constexpr COLORREF kSaved = RGB(20, 60, 120);
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(OpenTable(ui, *run.frame));
        ASSERT_TRUE(OpenChart(ui, *run.frame));
        ChartWnd& chart = *OnlyChart();
        // Not filling the panel, so that the centring shows.
        chart.ShowWindow(SW_RESTORE);
        chart.MoveWindow(20, 30, 520, 330);
        OffscreenUI::DrainPosted(ui);
        const CRect before = InParent(chart);
        const std::shared_ptr<StyleBase> style = ActiveObjectsContainer::GetActiveStyle(ChartWnd::kWindowStyleKind);
        ASSERT_NE(style, nullptr);
        const int background = style->GetValue(StyleChartWindow::Background);

        run.frame->SendMessage(WM_COMMAND, 33080);
        OffscreenUI::DrainPosted(ui);
        ExpectEditing(*run.frame, chart, {L"Styl okna wykresu", L"Pozostałe parametry"}, L"okna wykresu");
        // The second "Styl" while editing changes nothing.
        const auto firstTarget = Handler().GetCommandTarget();
        Handler().EditStyle(L"x", style);
        EXPECT_EQ(Handler().GetCommandTarget(), firstTarget);
        ui.ProcessEvents(200ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-chart.png"));

        // A committed change, then Discard: the first state comes back.
        Target()->GetEditedStyle()->SetValue(StyleChartWindow::Background, RGB(200, 0, 0));
        Target()->PrepareEditedStyle();
        run.frame->SendMessage(WM_COMMAND, 33339);
        OffscreenUI::DrainPosted(ui);
        ExpectLeft(*run.frame, chart, before);
        EXPECT_EQ(style->GetValue(StyleChartWindow::Background), background);
        EXPECT_TRUE(OnlyTable()->IsWindowVisible());

        // Escape discards too.
        run.frame->SendMessage(WM_COMMAND, 33080);
        ASSERT_TRUE(Handler().IsInEditMode());
        Target()->GetEditedStyle()->SetValue(StyleChartWindow::Background, RGB(0, 200, 0));
        Target()->PrepareEditedStyle();
        run.frame->SetFocus();
        PostKeyToFocus(VK_ESCAPE);
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return !Handler().IsInEditMode(); }, 5s));
        ExpectLeft(*run.frame, chart, before);
        EXPECT_EQ(style->GetValue(StyleChartWindow::Background), background);

        // Save keeps it.
        run.frame->SendMessage(WM_COMMAND, 33080);
        ASSERT_TRUE(Handler().IsInEditMode());
        Target()->GetEditedStyle()->SetValue(StyleChartWindow::Background, static_cast<int>(kSaved));
        Target()->PrepareEditedStyle();
        run.frame->SendMessage(WM_COMMAND, 33340);
        OffscreenUI::DrainPosted(ui);
        ExpectLeft(*run.frame, chart, before);
        EXPECT_EQ(ActiveObjectsContainer::GetActiveStyle(ChartWnd::kWindowStyleKind)->GetValue(StyleChartWindow::Background),
                  static_cast<int>(kSaved));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_TRUE(ui.ProcessEventsUntil([] { return OnlyChart() != nullptr; }, 10s));
        OffscreenUI::DrainPosted(ui);
        EXPECT_EQ(OnlyChart()->GetPaintLook().back, kSaved);
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
}

// A quote table's style through the module library's slot 62: its tabs, the
// table alone and centred; closing the panel, and then the program, while
// editing leaves the mode first.
TEST_F(StyleEditOffscreenTest, AQuoteTablesStyleIsEditedAndClosingLeavesTheModeFirst)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_TRUE(OpenTable(ui, *run.frame));
    TableWnd& table = *OnlyTable();
    table.ShowWindow(SW_RESTORE);
    table.MoveWindow(10, 10, 460, 300);
    const CRect before = InParent(table);
    AppMediator::Instance()->EditTableStyle(table.GetStyle());
    OffscreenUI::DrainPosted(ui);
    ExpectEditing(*run.frame, table, {L"Ustawienia ogólne", L"Parametry"}, L"tabeli");
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-table.png"));
    Target()->GetEditedStyle()->SetValue(StyleTable::RowHighlight, RGB(255, 0, 0));
    run.frame->SendMessage(WM_COMMAND, 33115);
    ExpectLeft(*run.frame, table, before);

    AppMediator::Instance()->EditTableStyle(table.GetStyle());
    ASSERT_TRUE(Handler().IsInEditMode());
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_FALSE(Handler().IsInEditMode());
    EXPECT_EQ(ui.Run(), 0);
}

// The orders sheet's "Styl" (458) edits the module's default sheet style.
TEST_F(StyleEditOffscreenTest, TheOrdersSheetsStyleIsEditedAndDiscarded)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    OrderSheetMainDlg* sheet = OrdersSheetTestSupport::OpenFirstSheet(ui);
    ASSERT_NE(sheet, nullptr);
    sheet->ShowWindow(SW_RESTORE);
    sheet->MoveWindow(10, 10, 700, 420);
    sheet->ForceActivate();
    OffscreenUI::DrainPosted(ui);
    const CRect before = InParent(*sheet);
    run.frame->SendMessage(WM_COMMAND, 458);
    OffscreenUI::DrainPosted(ui);
    ExpectEditing(*run.frame, *sheet, {L"Ustawienia ogólne", L"Kolumny i Wiersze", L"Wiersz aktualnej ceny",
                                       L"Kolory podsumowania"},
                  L"okna pełnego arkusza zleceń");
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "style-edit-orders-sheet.png"));
    run.frame->SendMessage(WM_COMMAND, 232);
    ExpectLeft(*run.frame, *sheet, before);
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}
