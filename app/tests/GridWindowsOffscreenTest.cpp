// The grid windows in the real program shown by Qt offscreen: F5 to F8 open
// details, offers, a transaction list and a transactions monitor with the
// simulated market's live data, their tabs drive them, and the next start
// brings them back from the last session.
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/GridWindowTestSupport.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/QuickAddTestSupport.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "commands/CmdTargetTransList.h"
#include "platform/kit/PopupBar.h"
#include "platform/kit/RibbonControlPopupEx.h"
#include "platform/kit/RibbonTab.h"
#include "platform/kit/RibbonTabGroup.h"
#include "platform/kit/PopupWindowManager.h"
#include "ribbon/DatePickerWnd.h"
#include "platform/core/StyleTextField.h"
#include "platform/core/StylesContainer.h"
#include "platform/modules/details/DetailsCons.h"
#include "platform/modules/details/DetailsWnd.h"
#include "platform/modules/details/StyleDetails.h"
#include "platform/modules/offers/StyleOffers.h"
#include "platform/modules/tmonitor/StyleTransactionsMonitor.h"
#include "platform/modules/translist/StyleTransactionList.h"
#include "platform/modules/offers/OffersConsumer.h"
#include "platform/modules/offers/OffersWnd.h"
#include "platform/modules/grids/GridInstrumentWnd.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/core/DataForConnectedWindow.h"
#include "platform/modules/tmonitor/TransactionsMonitorConsumer.h"
#include "platform/modules/tmonitor/TransactionsMonitorWnd.h"
#include "platform/modules/translist/TransListCons.h"
#include "platform/modules/translist/TransListWnd.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/UILoop.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <vector>

using namespace std::chrono_literals;

namespace {

class GridWindowsOffscreenTest : public SimulatedProgramFixture {};

// The control of the selected tab with the id, or null.
Control* FindControl(ValmoroRibbonBar& ribbon, unsigned id)
{
    RibbonTab* tab = ribbon.GetSelectedTab();
    for (int g = 0; tab && g < tab->GetGroupCount(); ++g)
        if (Control* control = tab->GetGroup(g)->GetControls().Find(id))
            return control;
    return nullptr;
}

// The ids of the controls of the selected tab's group, in order.
std::vector<unsigned> GroupControlIds(ValmoroRibbonBar& ribbon, unsigned groupId)
{
    std::vector<unsigned> ids;
    RibbonTab* tab = ribbon.GetSelectedTab();
    for (int g = 0; tab && g < tab->GetGroupCount(); ++g)
        if (tab->GetGroup(g)->GetID() == groupId)
            for (int c = 0; c < tab->GetGroup(g)->GetControls().GetCount(); ++c)
                ids.push_back(tab->GetGroup(g)->GetControls().GetAt(c)->GetID());
    return ids;
}

// Drops the "Data" popup of the transactions tab down; its calendar, or
// null.
DatePickerWnd* DropTheDateCalendar(QtUIHost& ui, MainFrame& frame)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    auto* date = dynamic_cast<RibbonControlPopupEx*>(FindControl(ribbon, CmdTargetTransList::kSessionDate));
    if (!date || !ribbon.OpenPopup(date))
        return nullptr;
    ui.ProcessEvents(200ms);
    return dynamic_cast<DatePickerWnd*>(date->GetPopupWindowManager()->GetWindowObj());
}

bool IsDateCalendarOpen(MainFrame& frame)
{
    ValmoroRibbonBar& ribbon = *frame.GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    const PopupBar* bar = PopupBar::OfControl(FindControl(ribbon, CmdTargetTransList::kSessionDate));
    return bar && bar->IsOpen();
}

// Opens the "Data" popup of the transactions tab and clicks the weekday
// before the list's session in its calendar.
void PickThePreviousWeekday(QtUIHost& ui, MainFrame& frame, const TransListWnd& list)
{
    DatePickerWnd* calendar = DropTheDateCalendar(ui, frame);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(calendar->GetSelection(), list.GetSessionDate());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*calendar->GetParent(), "grid-translist-date.png"));
    NDateTime day = list.GetSessionDate();
    do
        day = day.AddMilliseconds(-24LL * 3600 * 1000);
    while (std::chrono::weekday(std::chrono::sys_days(std::chrono::days(day.GetMilliseconds() / 86'400'000)))
               .iso_encoding() > 5);
    for (int y = DatePickerWnd::kHeader; y < calendar->GetClientRect().bottom; y += DatePickerWnd::kCell / 2)
        for (int x = DatePickerWnd::kMargin; x < calendar->GetClientRect().right; x += DatePickerWnd::kCell / 2)
            if (calendar->HitTest({x, y}).day == day) {
                calendar->SendMessage(WM_LBUTTONUP, 0, MakeLParam(x, y));
                ui.ProcessEvents(200ms);
                EXPECT_FALSE(IsDateCalendarOpen(frame));
                return;
            }
    FAIL() << "the day is not in the calendar";
}

// A dark named style of the window's kind with every parameter away from
// the default: both rows' (and the other fields') colours and fonts, both
// grid lines in a dashed gold pen two pixels wide, and the colouring mode.
int AddDarkStyle(GridWnd& window, GridConsumer& consumer, int colouring)
{
    const auto style = std::dynamic_pointer_cast<GridStyle>(consumer.DefaultStyle()->DefaultStyle());
    style->SetName(L"Ciemny " + window.GetMainStyleMenuDescrPart());
    for (const int key : style->GetRelatedStyleKeys()) {
        const auto field = style->GetRelatedStyle(key);
        const int shade = 30 + 12 * key;
        field->SetValue(StyleTextField::BkColor, static_cast<int>(RGB(shade, shade, shade + 15)));
        field->SetValue(StyleTextField::TextColor, static_cast<int>(key == 2 ? RGB(255, 220, 120) : RGB(230, 230, 230)));
        field->SetValue(StyleTextField::RiseTextColor, static_cast<int>(RGB(90, 255, 120)));
        field->SetValue(StyleTextField::FallTextColor, static_cast<int>(RGB(255, 110, 110)));
        field->SetValue(StyleTextField::RiseBkColor, static_cast<int>(RGB(20, 90 + 10 * key, 40)));
        field->SetValue(StyleTextField::FallBkColor, static_cast<int>(RGB(110 + 10 * key, 30, 30)));
        field->SetGdiObject(StyleTextField::FontParam, key == 2 ? Font{L"DejaVu Serif", -15, Font::Bold, true}
                                                                 : Font{L"Liberation Mono", -13});
    }
    const GridStyleLayout& layout = style->Layout();
    style->SetValue(layout.horizontalGrid, 1);
    style->SetValue(layout.verticalGrid, 1);
    style->SetValue(layout.colouring, colouring);
    style->SetGdiObject(GridStyle::GridPen, Pen{Pen::Dash, 2, RGB(200, 170, 60)});
    const int id = StylesContainer::Instance().AddStyle(style);
    consumer.OnWindowActivated(&window);
    consumer.PreviewActiveStyle(id);
    consumer.ApplyActivePreviewStyle();
    return id;
}

// The texts the table's rows show that a cell cuts or marks as not fitting.
std::vector<std::wstring> CutRowTexts(TableCtrl& table)
{
    std::vector<std::wstring> cut;
    for (const PaintedText& text : PaintTexts(table))
        if (text.rect.top >= table.GetHeaderHeight() && (text.IsMark() || text.extent.cx > text.rect.Width()))
            cut.push_back(text.text);
    return cut;
}

} // namespace

// Each grid window painted with a named style that changes every parameter
// of its kind: the screenshots show each change against the default ones.
TEST_F(GridWindowsOffscreenTest, GridWindowsPaintANonDefaultStyle)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    struct Kind {
        unsigned key;
        GridConsumer* consumer;
        int colouring;
        const char* shot;
    };
    const Kind kinds[] = {{VK_F5, GetDetailsConsumer(), GridStyleLayout::kColumns, "grid-details-styled.png"},
                          {VK_F6, GetOffersConsumer(), GridStyleLayout::kRows, "grid-offers-styled.png"},
                          {VK_F7, GetTransListConsumer(), GridStyleLayout::kTrends, "grid-translist-styled.png"},
                          {VK_F8, GetTransactionsMonitorConsumer(), GridStyleLayout::kColumns, "grid-monitor-styled.png"}};
    for (const Kind& kind : kinds) {
        GridWnd* window = OpenGridWindowWithKey(ui, run, kind.key, *kind.consumer);
        ASSERT_NE(window, nullptr) << kind.shot;
        ui.ProcessEvents(1500ms);
        // Stacked, the offers show a text in every row.
        if (auto* offers = dynamic_cast<OffersWnd*>(window))
            offers->ToggleLayout();
        const int id = AddDarkStyle(*window, *kind.consumer, kind.colouring);
        EXPECT_EQ(window->GetStyleId(), id);
        ui.ProcessEvents(500ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*window, kind.shot));
    }
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

TEST_F(GridWindowsOffscreenTest, FunctionKeysOpenLiveGridWindowsThatTheNextStartRestores)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // The windows' names, details to monitor: the next start names them alike.
    std::vector<std::wstring> names;
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());

        auto* details = dynamic_cast<DetailsWnd*>(OpenGridWindowWithKey(ui, run, VK_F5, *GetDetailsConsumer()));
        ASSERT_NE(details, nullptr);
        ui.ProcessEventsUntil([&] { return !details->ValueText(DetailsWnd::Price).empty(); }, 10s);
        EXPECT_FALSE(details->ValueText(DetailsWnd::Price).empty()) << "live values arrive";
        // A click in the window makes it the active one.
        details->GetTable().SendMessage(WM_LBUTTONDOWN, 0, MakeLParam(50, 40));
        details->GetTable().SendMessage(WM_LBUTTONUP, 0, MakeLParam(50, 40));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Szczegóły"));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-details.png"));

        auto* offers = dynamic_cast<OffersWnd*>(OpenGridWindowWithKey(ui, run, VK_F6, *GetOffersConsumer()));
        ASSERT_NE(offers, nullptr);
        ui.ProcessEvents(500ms);
        EXPECT_FALSE(offers->GetCellText(0, 2).empty()) << "the best bid";
        // "Układ" on the offers tab stacks the sides.
        run.frame->SendMessage(WM_COMMAND, 33689);
        EXPECT_EQ(offers->GetLayout(), OffersWnd::Stacked);
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Oferty"));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-offers.png"));

        auto* list = dynamic_cast<TransListWnd*>(OpenGridWindowWithKey(ui, run, VK_F7, *GetTransListConsumer()));
        ASSERT_NE(list, nullptr);
        const std::size_t fetched = list->GetTradeCount();
        ui.ProcessEventsUntil([&] { return list->GetTradeCount() > fetched; }, 15s);
        EXPECT_GT(list->GetTradeCount(), fetched) << "live trades follow the fetched ones";
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Transakcje"));
        // "Zawartość": "Data" after "Pokaż kolumny".
        EXPECT_EQ(GroupControlIds(*run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar(), 148),
                  (std::vector<unsigned>{32928, 32955, 33038, CmdTargetTransList::kSessionDate, 33690, 33680}));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-translist.png"));
        ASSERT_NO_FATAL_FAILURE(PickThePreviousWeekday(ui, *run.frame, *list));
        EXPECT_TRUE(list->ShowsHistory());
        EXPECT_GT(list->GetTradeCount(), 100u) << "a past session from the minute history";
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-translist-history.png"));

        auto* monitor = dynamic_cast<TransactionsMonitorWnd*>(
            OpenGridWindowWithKey(ui, run, VK_F8, *GetTransactionsMonitorConsumer()));
        ASSERT_NE(monitor, nullptr);
        ui.ProcessEventsUntil([&] { return monitor->GetTradeCount() > 10; }, 15s);
        EXPECT_GT(monitor->GetTradeCount(), 10u);
        // "Ukryj suwak" and a column hidden through the tab's target.
        run.frame->SendMessage(WM_COMMAND, 33796);
        EXPECT_TRUE(monitor->IsScrollHidden());
        EXPECT_TRUE(SelectContextTab(ui, *run.frame, L"Monitor transakcji"));
        ui.ProcessEvents(300ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-monitor.png"));

        // A window of one instrument is named after it, a monitor after its module.
        names = {details->GetWindowName(), offers->GetWindowName(), list->GetWindowName(), monitor->GetWindowName()};
        EXPECT_EQ(names, (std::vector<std::wstring>{L"Szczegóły " + details->GetAsset().GetShortName(),
                                                    L"Oferty " + offers->GetAsset().GetShortName(),
                                                    L"Transakcje " + list->GetAsset().GetShortName(),
                                                    L"Monitor transakcji"}));

        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        ASSERT_TRUE(run.Start());
        ASSERT_EQ(GetDetailsConsumer()->GetWindows().size(), 1u);
        ASSERT_EQ(GetOffersConsumer()->GetWindows().size(), 1u);
        ASSERT_EQ(GetTransListConsumer()->GetWindows().size(), 1u);
        ASSERT_EQ(GetTransactionsMonitorConsumer()->GetWindows().size(), 1u);
        EXPECT_EQ((std::vector<std::wstring>{GetDetailsConsumer()->GetWindows()[0]->GetWindowName(),
                                             GetOffersConsumer()->GetWindows()[0]->GetWindowName(),
                                             GetTransListConsumer()->GetWindows()[0]->GetWindowName(),
                                             GetTransactionsMonitorConsumer()->GetWindows()[0]->GetWindowName()}),
                  names);
        EXPECT_TRUE(GetTransactionsMonitorConsumer()->GetWindows()[0]->IsScrollHidden());
        ASSERT_EQ(GetOffersConsumer()->GetWindows().size(), 1u);
        EXPECT_EQ(static_cast<OffersWnd*>(GetOffersConsumer()->GetWindows()[0])->GetLayout(), OffersWnd::Stacked);
        // The monitor, on top when saved, is on top again.
        Wnd* view = run.frame->GetActivePanelView();
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->GetTopWindow(), GetTransactionsMonitorConsumer()->GetWindows()[0]);
        auto* monitor = static_cast<TransactionsMonitorWnd*>(GetTransactionsMonitorConsumer()->GetWindows()[0]);
        // It watches its instruments again.
        EXPECT_EQ(monitor->GetWatched().size(), TransactionsMonitorWnd::kMaxInitialAssets);
        ui.ProcessEvents(500ms);
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "grid-restored.png"));
    }
}

// "Powiąż" on the details tab links a quote table, whose selected row the
// details window then shows; the monitor, which shows many instruments, is
// no window a table can drive.
TEST_F(GridWindowsOffscreenTest, ADetailsWindowLinkedToATableShowsItsSelectedInstrument)
{
    constexpr unsigned kConnectDetails = 33678;
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    Wnd* view = run.StartActive();
    ASSERT_NE(view, nullptr);
    TableWnd* table = GetTableConsumer()->ShowNewTable(view, L"Notowania");
    ASSERT_NE(table, nullptr);
    ASSERT_GE(table->GetTable().GetItemCount(), 3);
    ASSERT_NE(OpenGridWindowWithKey(ui, run, VK_F8, *GetTransactionsMonitorConsumer()), nullptr);
    GridWnd* opened = OpenGridWindowWithKey(ui, run, VK_F5, *GetDetailsConsumer());
    ASSERT_NE(opened, nullptr);
    auto& details = dynamic_cast<DetailsWnd&>(*opened);

    std::vector<std::shared_ptr<DataForConnectedWindow>> windows;
    GetTransactionsMonitorConsumer()->CollectWindowsData(windows);
    EXPECT_TRUE(windows.empty());
    GetDetailsConsumer()->CollectWindowsData(windows);
    ASSERT_EQ(windows.size(), 1u);
    EXPECT_EQ(windows.front()->GetWindow(), details.GetSafeHwnd());
    EXPECT_EQ(windows.front()->GetWindowId(), details.GetWindowId());

    ControlGallery* gallery = OpenRibbonGallery(ui, *run.frame, kConnectDetails, "details-powiaz-tables.png");
    ASSERT_NE(gallery, nullptr);
    ASSERT_EQ(gallery->GetItems()->GetItemCount(), 1);
    gallery->SetSelectedItem(0);
    gallery->OnExecute();
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return table->IsLinkedTo(details.GetSafeHwnd()); }, 5s));

    // The window's name, its frame caption and the ribbon's context caption
    // follow the instrument the table hands on.
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    const auto contextCaption = [&] {
        RibbonTab* tab = ribbon.GetSelectedTab();
        return tab ? tab->GetContextCaption() : std::wstring();
    };
    for (const int row : {1, 2}) {
        const unsigned id = static_cast<unsigned>(table->GetTable().GetItemData(row));
        const std::wstring ticker = table->GetModel().Find(id)->asset.GetShortName();
        table->SelectInstrument(id);
        table->OnRowSelected();
        EXPECT_EQ(details.GetAsset().GetShortName(), ticker);
        EXPECT_EQ(details.GetWindowName(), L"Szczegóły " + ticker);
        EXPECT_EQ(details.GetWindowText(), L"Szczegóły " + ticker);
        ui.ProcessEvents(300ms);
        ASSERT_EQ(run.frame->GetActiveModuleWnd(), &details);
        EXPECT_EQ(contextCaption(), ticker);
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "details-linked-to-table.png"));
}

// "Powiąż" from the details', the offers' and the transactions' tabs, each
// picking the same quote table with the mouse: the table drives all three,
// none unlinks another, and so it stays after a restart on the same home.
TEST_F(GridWindowsOffscreenTest, ATableLinkedFromThreeWindowsDrivesThemAllAlsoAfterARestart)
{
    struct Linked {
        unsigned key;
        GridConsumer* consumer;
        unsigned connect;
    };
    const Linked kinds[] = {{VK_F5, GetDetailsConsumer(), 33678},
                            {VK_F6, GetOffersConsumer(), 33679},
                            {VK_F7, GetTransListConsumer(), 33680}};
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    // The next row chosen in the table by the keyboard; its ticker.
    const auto nextRow = [&ui](MainFrame& frame, TableWnd& table) {
        table.GetTable().SetFocus();
        EXPECT_TRUE(QtTestInput::PressKeyInFocus(frame, VK_DOWN));
        OffscreenUI::DrainPosted(ui);
        const QuoteTableModel::Row* row = table.GetModel().Find(table.GetSelectedInstrument());
        return row ? row->asset.GetShortName() : std::wstring();
    };
    const auto shownBy = [](const GridConsumer& consumer) {
        const auto* window = dynamic_cast<const GridInstrumentWnd*>(consumer.GetWindows().front());
        return window ? window->GetAsset().GetShortName() : std::wstring();
    };
    {
        OffscreenProgramRun run(ui, m_options);
        Wnd* view = run.StartActive();
        ASSERT_NE(view, nullptr);
        TableWnd* table = GetTableConsumer()->ShowNewTable(view, L"Tabela 1");
        ASSERT_NE(table, nullptr);
        ASSERT_GE(table->GetTable().GetItemCount(), 4);
        for (const Linked& kind : kinds) {
            GridWnd* window = OpenGridWindowWithKey(ui, run, kind.key, *kind.consumer);
            ASSERT_NE(window, nullptr) << kind.connect;
            ControlGallery* gallery = OpenRibbonGallery(ui, *run.frame, kind.connect, "powiaz-several.png");
            ASSERT_NE(gallery, nullptr) << kind.connect;
            ASSERT_EQ(gallery->GetItems()->GetItemCount(), 1) << kind.connect;
            ASSERT_TRUE(ClickOpenGalleryItem(ui, *gallery, 0)) << kind.connect;
            ASSERT_TRUE(ui.ProcessEventsUntil([&] { return table->IsLinkedTo(window->GetSafeHwnd()); }, 5s))
                << kind.connect;
        }
        for (const Linked& kind : kinds)
            EXPECT_TRUE(table->IsLinkedTo(kind.consumer->GetWindows().front()->GetSafeHwnd()))
                << kind.connect << ": a later link let go of this one";
        const std::wstring ticker = nextRow(*run.frame, *table);
        ASSERT_FALSE(ticker.empty());
        for (const Linked& kind : kinds)
            EXPECT_EQ(shownBy(*kind.consumer), ticker) << kind.connect;
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    ASSERT_EQ(GetTableConsumer()->GetTables().size(), 1u);
    TableWnd& table = *GetTableConsumer()->GetTables().front();
    for (const Linked& kind : kinds) {
        ASSERT_EQ(kind.consumer->GetWindows().size(), 1u) << kind.connect;
        EXPECT_TRUE(table.IsLinkedTo(kind.consumer->GetWindows().front()->GetSafeHwnd())) << kind.connect;
    }
    const std::wstring ticker = nextRow(*run.frame, table);
    ASSERT_FALSE(ticker.empty());
    for (const Linked& kind : kinds)
        EXPECT_EQ(shownBy(*kind.consumer), ticker) << kind.connect << " after the restart";
}

// "Powiększ czcionkę" clicked on the quote table's and the details' tabs:
// the columns grow for their names and captions as for their numbers, so no
// instrument's name or field's caption loses its end and no number its
// digits.
TEST_F(GridWindowsOffscreenTest, ALargerFontWidensTheColumnsOfNamesAndCaptionsToo)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_TRUE(run.Start());
    run.frame->GetActivePanelView()->SetFocus();
    PostKeyToFocus(VK_F3);
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return GetTableConsumer()->GetTables().size() == 1; }, 10s));
    TableWnd& quotes = *GetTableConsumer()->GetTables().front();
    // A future's long name ("FS20H27") added by "Dodaj" of the table's tab.
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32795));
    QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade();
    ASSERT_TRUE(quickAdd && quickAdd->IsWindowVisible());
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return QuickAddHasFocus(); }, 5s));
    ASSERT_TRUE(QtTestInput::TypeTextInFocus(*quickAdd, L"FS20"));
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(*quickAdd, VK_RETURN));
    ui.ProcessEvents(500ms);
    for (int step = 0; step < 6; ++step)
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33716));
    // The future's row, the last, in sight.
    quotes.GetTable().SetFocus();
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(*run.frame, VK_END));
    ui.ProcessEvents(300ms);
    const std::vector<PaintedText> shown = PaintTexts(quotes.GetTable());
    EXPECT_TRUE(std::ranges::any_of(shown, [](const PaintedText& text) { return text.text.starts_with(L"FS20"); }));
    EXPECT_EQ(CutRowTexts(quotes.GetTable()), std::vector<std::wstring>{}) << "the quote table";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-names-larger-font.png"));

    auto* details = dynamic_cast<DetailsWnd*>(OpenGridWindowWithKey(ui, run, VK_F5, *GetDetailsConsumer()));
    ASSERT_NE(details, nullptr);
    ui.ProcessEventsUntil([&] { return !details->ValueText(DetailsWnd::Price).empty(); }, 10s);
    // All its rows shown, the last caption the longest.
    details->SendMessage(WM_SYSCOMMAND, SC_MAXIMIZE);
    for (int step = 0; step < 8; ++step)
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33845));
    ui.ProcessEvents(300ms);
    EXPECT_EQ(CutRowTexts(details->GetTable()), std::vector<std::wstring>{}) << "the details";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "details-captions-larger-font.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// The "Data" calendar of the transactions tab by keys alone: it has the keys
// as it drops down, Esc closes it with the session kept; the arrows move the
// day by a day and a week, Page Up and Page Down by a month, and Enter
// takes the day: the list shows that past session.
TEST_F(GridWindowsOffscreenTest, TheTransactionsDateCalendarIsUsedByKeysAlone)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive(), nullptr);
    auto* list = dynamic_cast<TransListWnd*>(OpenGridWindowWithKey(ui, run, VK_F7, *GetTransListConsumer()));
    ASSERT_NE(list, nullptr);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Transakcje"));
    const NDateTime session = list->GetSessionDate();
    const auto press = [&](unsigned key) {
        ASSERT_TRUE(QtTestInput::PressKey(*run.frame, key));
        OffscreenUI::DrainPosted(ui);
    };

    DatePickerWnd* calendar = DropTheDateCalendar(ui, *run.frame);
    ASSERT_NE(calendar, nullptr);
    EXPECT_EQ(Wnd::GetFocus(), calendar) << "the calendar has the keys";
    press(VK_LEFT);
    press(VK_ESCAPE);
    EXPECT_FALSE(IsDateCalendarOpen(*run.frame));
    EXPECT_EQ(list->GetSessionDate(), session);

    calendar = DropTheDateCalendar(ui, *run.frame);
    ASSERT_NE(calendar, nullptr);
    ASSERT_EQ(calendar->GetSelection(), session);
    constexpr std::int64_t kDay = 24LL * 3600 * 1000;
    press(VK_PRIOR);
    const int previousMonth = session.GetMonth() == 1 ? 12 : session.GetMonth() - 1;
    EXPECT_EQ(calendar->GetSelection().GetMonth(), previousMonth);
    EXPECT_EQ(calendar->GetShownMonth(), previousMonth);
    press(VK_NEXT);
    EXPECT_EQ(calendar->GetSelection().GetMonth(), session.GetMonth());
    const NDateTime back = calendar->GetSelection();
    press(VK_UP);
    EXPECT_EQ(calendar->GetSelection(), back.AddMilliseconds(-7 * kDay));
    press(VK_DOWN);
    EXPECT_EQ(calendar->GetSelection(), back);
    press(VK_UP);
    // Back to a weekday: the history has sessions on those.
    const auto weekday = [](const NDateTime& day) {
        return std::chrono::weekday(std::chrono::sys_days(std::chrono::days(day.GetMilliseconds() / kDay))).iso_encoding();
    };
    for (int i = 0; i < 3 && weekday(calendar->GetSelection()) > 5; ++i)
        press(VK_LEFT);
    const NDateTime picked = calendar->GetSelection();
    ASSERT_LE(weekday(picked), 5u);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*calendar->GetParent(), "grid-translist-date-keys.png"));
    press(VK_RETURN);
    EXPECT_FALSE(IsDateCalendarOpen(*run.frame));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return list->ShowsHistory(); }, 10s));
    EXPECT_EQ(list->GetSessionDate(), picked);
}
