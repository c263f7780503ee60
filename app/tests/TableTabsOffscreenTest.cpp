// The quote table's ribbon tabs clicked with the mouse in the real program
// shown by Qt offscreen: the buttons show their captions, pictures and
// tooltips, and each one the table once ignored now acts on it.
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/QuickAddInstrumentDlg.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/PaintedTexts.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "platform/controls/TableCtrl.h"
#include "platform/kit/CommandBars.h"
#include "platform/kit/ControlGallery.h"
#include "platform/kit/ControlPopup.h"
#include "platform/kit/PaintManager.h"
#include "platform/kit/PopupBar.h"
#include "platform/core/DataSeriesIds.h"
#include "platform/modules/table/QuoteTableHandler.h"
#include "platform/modules/table/TableConsumer.h"
#include "platform/modules/table/TableFieldType.h"
#include "platform/modules/table/TableWnd.h"
#include "platform/qt/QtTestInput.h"
#include "platform/ui/ListBoxCtrl.h"
#include "platform/ui/ScreenGraphics.h"
#include "platform/ui/ScrollBarCtrl.h"
#include "platform/util/TextHelper.h"
#include "platform/ui/VirtualKeys.h"
#include "platform/ui/tests/DialogTestSupport.h"
#include "ribbon/RibbonEditExControl.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <set>

using namespace std::chrono_literals;

namespace {

class TableTabsOffscreenTest : public SimulatedProgramFixture {
protected:
    // The program started with a table opened by F3, its first instrument
    // selected; null when either fails.
    TableWnd* Start(QtUIHost& ui, OffscreenProgramRun& run)
    {
        if (!run.StartActive())
            return nullptr;
        run.frame->SetFocus();
        PostKeyToFocus(VK_F3);
        if (!ui.ProcessEventsUntil([] { return GetTableConsumer()->GetTables().size() == 1; }, 10s))
            return nullptr;
        ui.ProcessEvents(300ms);
        TableWnd* table = GetTableConsumer()->GetTables().front();
        table->SelectInstrument(static_cast<unsigned>(table->GetTable().GetItemData(0)));
        return table;
    }

    // The program started again on the same home: its one table, restored;
    // null when there is not exactly one.
    static TableWnd* Restarted(OffscreenProgramRun& run)
    {
        const auto& tables = GetTableConsumer()->GetTables();
        return run.Start() && tables.size() == 1 ? tables.front() : nullptr;
    }

    static const TableSettings::Instrument& Selected(TableWnd& table)
    {
        return *table.GetSettings().FindInstrument(table.GetSelectedInstrument());
    }
};

// The column of the table showing the field; -1 when none does.
int ColumnOf(const TableWnd& table, int field)
{
    const auto& columns = table.GetSettings().columns;
    const auto found = std::ranges::find(columns, field, &TableSettings::Column::field);
    return found == columns.end() ? -1 : static_cast<int>(found - columns.begin());
}

// Whether a number in the rows in view is drawn as not fitting its column
// when the table is painted with the values it holds now: a live value
// that came after the last paint is measured by the next one, as on the
// screen.
bool AnyNumberInViewMarked(TableWnd& table)
{
    return std::ranges::any_of(PaintTexts(table.GetTable()), &PaintedText::IsMark);
}

} // namespace

// "Powiększ czcionkę" of the table clicked until the prices no longer fit
// their columns at the widths the user gave them: the columns widen and no
// number in view is marked as not fitting. "Blokuj kolumny" holds the
// columns at the user's widths, marking the numbers, and "Pomniejsz
// czcionkę" takes the columns back to them. The window file keeps the
// user's widths: started again, the table widens the same columns.
TEST_F(TableTabsOffscreenTest, ALargerFontWidensTheColumnsItsNumbersNoLongerFit)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    int priceWidth = 0;
    int price = -1;
    int grownWidth = 0;
    {
        OffscreenProgramRun run(ui, m_options);
        TableWnd* table = Start(ui, run);
        ASSERT_NE(table, nullptr);
        table->MoveWindow({0, 0, 630, 560});
        price = ColumnOf(*table, dsiPrice);
        ASSERT_GE(price, 0);
        priceWidth = table->GetSettings().columns[static_cast<std::size_t>(price)].width;
        ASSERT_TRUE(ui.ProcessEventsUntil(
            [&] { return !table->GetModel().GetText(table->GetSelectedInstrument(), dsiPrice, 0, table->GetSettings()).empty(); },
            10s));
        const TableCtrl& ctrl = table->GetTable();
        // The columns change at the next paint, which a loaded machine may
        // be slow to give: each step waits for what it should bring.
        const auto priceColumnSettles = [&](const std::function<bool(int)>& width) {
            return ui.ProcessEventsUntil([&] { return width(ctrl.GetColumnWidth(price)); }, 10s);
        };
        const auto clickTimes = [&](unsigned id) {
            for (int click = 0; click < TableDisplayParams::kMaxFontSteps; ++click)
                if (!ClickRibbonControl(ui, *run.frame, id))
                    return false;
            return true;
        };
        ASSERT_TRUE(clickTimes(33716));
        EXPECT_TRUE(priceColumnSettles([&](int width) { return width > priceWidth; }));
        grownWidth = ctrl.GetColumnWidth(price);
        EXPECT_GT(grownWidth, priceWidth);
        EXPECT_EQ(ctrl.GetColumnUserWidth(price), priceWidth);
        EXPECT_FALSE(AnyNumberInViewMarked(*table));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-larger-font-columns-grown.png"));

        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32922));
        ASSERT_TRUE(table->GetSettings().columnsLocked);
        EXPECT_TRUE(priceColumnSettles([&](int width) { return width == priceWidth; }));
        EXPECT_TRUE(AnyNumberInViewMarked(*table));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-larger-font-columns-locked.png"));
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32922));
        // A live price may have grown the column further meanwhile.
        EXPECT_TRUE(priceColumnSettles([&](int width) { return width >= grownWidth; }));

        ASSERT_TRUE(clickTimes(33717));
        EXPECT_TRUE(priceColumnSettles([&](int width) { return width == priceWidth; }));
        EXPECT_FALSE(AnyNumberInViewMarked(*table));
        ASSERT_TRUE(clickTimes(33716));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    OffscreenProgramRun run(ui, m_options);
    TableWnd* restarted = Restarted(run);
    ASSERT_NE(restarted, nullptr);
    TableWnd& table = *restarted;
    EXPECT_EQ(table.GetSettings().columns[static_cast<std::size_t>(price)].width, priceWidth) << "the user's width";
    // The screenshot paints the table; the larger font grows the column
    // again for the numbers the live market shows now.
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-larger-font-columns-restored.png"));
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return table.GetTable().GetColumnWidth(price) > priceWidth; }, 10s));
    EXPECT_FALSE(AnyNumberInViewMarked(table));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// A price column the user drags narrower than its numbers at the largest
// font keeps that width, its numbers marked as not fitting, also after a
// restart; a double click on its border fits it to them again, and that is
// what the next start shows.
TEST_F(TableTabsOffscreenTest, AColumnTheUserNarrowedStaysNarrowOverARestartUntilTheUserWidensIt)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    int price = -1;
    int narrowed = 0;
    // The right border of the column in the table's client coordinates.
    const auto borderOf = [](const TableCtrl& ctrl, int column) {
        return CPoint{ctrl.GetColumnLeft(column + 1) - ctrl.GetHScrollPos() - 1, 8};
    };
    // The table painted after its prices came: the columns have measured them.
    const auto painted = [&](OffscreenProgramRun& run, TableWnd& table, const char* file) {
        table.SelectInstrument(static_cast<unsigned>(table.GetTable().GetItemData(0)));
        EXPECT_TRUE(ui.ProcessEventsUntil(
            [&] { return !table.GetModel().GetText(table.GetSelectedInstrument(), dsiPrice, 0, table.GetSettings()).empty(); },
            10s));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, file));
        EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, file));
    };
    {
        OffscreenProgramRun run(ui, m_options);
        TableWnd* table = Start(ui, run);
        ASSERT_NE(table, nullptr);
        table->MoveWindow({0, 0, 630, 560});
        price = ColumnOf(*table, dsiPrice);
        ASSERT_GE(price, 0);
        TableCtrl& ctrl = table->GetTable();
        const int priceWidth = table->GetSettings().columns[static_cast<std::size_t>(price)].width;
        painted(run, *table, "table-narrowed-column-before.png");
        for (int click = 0; click < TableDisplayParams::kMaxFontSteps; ++click)
            ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33716));
        ASSERT_TRUE(ui.ProcessEventsUntil([&] { return ctrl.GetColumnWidth(price) > priceWidth; }, 10s));
        const CPoint border = borderOf(ctrl, price);
        const int grown = ctrl.GetColumnWidth(price);
        ASSERT_TRUE(QtTestInput::DragTo(ctrl, border, {border.x - grown / 3, border.y}));
        ui.ProcessEvents(200ms);
        narrowed = ctrl.GetColumnWidth(price);
        ASSERT_LT(narrowed, grown);
        EXPECT_EQ(table->GetSettings().columns[static_cast<std::size_t>(price)].width, narrowed);
        painted(run, *table, "table-narrowed-column.png");
        EXPECT_EQ(ctrl.GetColumnWidth(price), narrowed) << "kept while the user keeps it narrow";
        EXPECT_TRUE(AnyNumberInViewMarked(*table));
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    {
        OffscreenProgramRun run(ui, m_options);
        TableWnd* restarted = Restarted(run);
        ASSERT_NE(restarted, nullptr);
        TableCtrl& ctrl = restarted->GetTable();
        painted(run, *restarted, "table-narrowed-column-restored.png");
        EXPECT_EQ(ctrl.GetColumnWidth(price), narrowed) << "the user's narrowing came back";
        EXPECT_TRUE(AnyNumberInViewMarked(*restarted));
        ASSERT_TRUE(QtTestInput::DoubleClickAt(ctrl, borderOf(ctrl, price)));
        ui.ProcessEvents(200ms);
        EXPECT_GT(ctrl.GetColumnWidth(price), narrowed) << "the double click fits the numbers";
        run.frame->SendMessage(WM_CLOSE);
        EXPECT_EQ(ui.Run(), 0);
    }
    // Widened, the column grows with its numbers again after a restart.
    OffscreenProgramRun run(ui, m_options);
    TableWnd* widened = Restarted(run);
    ASSERT_NE(widened, nullptr);
    EXPECT_FALSE(widened->GetSettings().columns[static_cast<std::size_t>(price)].narrowed);
    painted(run, *widened, "table-narrowed-column-widened.png");
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return widened->GetTable().GetColumnWidth(price) > narrowed; }, 10s));
    EXPECT_FALSE(AnyNumberInViewMarked(*widened));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// "Scal" merges the current cell with its neighbour and "Podziel", with its
// caption and picture, splits it again; each is enabled only when it can act.
TEST_F(TableTabsOffscreenTest, PodzielSplitsTheCellThatScalMerged)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    Control* split = ShowRibbonControl(ui, *run.frame, 33033);
    ASSERT_NE(split, nullptr);
    EXPECT_EQ(split->GetCaption(), L"Podziel");
    table->SetCurrentColumn(1);
    const int field = table->GetSettings().columns[1].field;

    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32887));
    EXPECT_TRUE(Selected(*table).merged.contains(field));
    EXPECT_FALSE(ShowRibbonControl(ui, *run.frame, 32887)->GetEnabled());
    EXPECT_TRUE(ShowRibbonControl(ui, *run.frame, 33033)->GetEnabled());
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-tabs-merged.png"));

    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33033));
    EXPECT_FALSE(Selected(*table).merged.contains(field));
    EXPECT_FALSE(ShowRibbonControl(ui, *run.frame, 33033)->GetEnabled());
}

// The look-alike colour and font buttons of the display groups tell what
// they change in their tooltips, each its own; the split buttons and the
// font buttons carry their captions.
TEST_F(TableTabsOffscreenTest, DisplayButtonsHaveTheirOwnTooltipsAndTheSplitButtonsTheirCaptions)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(Start(ui, run), nullptr);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    const std::vector<std::vector<unsigned>> groups = {
        {33699, 33700, 33701, 33702, 33703, 33704, 33705, 33706, 33707, 33708, 33709, 33710},
        {33726, 33727, 33728, 33729, 33730, 33731, 33732, 33733, 33753},
        {33742, 33743, 33744, 33745, 33746, 33747, 33748, 33749, 33755},
        {33758, 33759, 33760, 33776, 33777, 33778, 33767, 33768, 33769, 33779, 33780, 33781}};
    for (const std::vector<unsigned>& ids : groups) {
        std::set<std::wstring> tooltips;
        for (const unsigned id : ids) {
            const std::optional<CRect> rect = RibbonControlRect(ui, *run.frame, id);
            ASSERT_TRUE(rect) << id;
            const std::wstring tooltip =
                QtTestInput::ToolTipAt(ribbon, {(rect->left + rect->right) / 2, (rect->top + rect->bottom) / 2});
            EXPECT_FALSE(tooltip.empty()) << id;
            tooltips.insert(tooltip);
        }
        EXPECT_EQ(tooltips.size(), ids.size()) << "each button of the group says what it changes";
    }
    EXPECT_TRUE(QtTestInput::SaveToolTipScreenshot(OffscreenUI::OutputFolder() / "table-tabs-colour-tooltip.png"));
    for (const auto& [id, caption] : {std::pair{32786u, L"Sortuj"}, std::pair{32827u, L"Kopiuj (Ctrl+C)"},
                                      std::pair{33732u, L"Powiększ czcionkę"}}) {
        const Control* control = ShowRibbonControl(ui, *run.frame, id);
        ASSERT_NE(control, nullptr);
        EXPECT_EQ(control->GetCaption(), caption);
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-tabs-cell.png"));
}

// "Liczba linii" and "Precyzja cen" drop down their items themselves, and
// the hidden-columns gallery shows its check marks.
TEST_F(TableTabsOffscreenTest, MenuPopupsDropDownTheirItems)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(Start(ui, run), nullptr);
    for (const auto& [id, items] : {std::pair{33049u, 9}, std::pair{344u, 5}, std::pair{345u, 9}, std::pair{32827u, 2}}) {
        Control* popup = ShowRibbonControl(ui, *run.frame, id);
        ASSERT_NE(popup, nullptr);
        const auto* bar = dynamic_cast<ControlPopup*>(popup)->GetCommandBar();
        ASSERT_NE(bar, nullptr);
        EXPECT_EQ(bar->GetControls().GetCount(), items) << id;
    }
}

// "Dodaj" of the "Instrument" tab opens the quick-add window at the table's
// top-left corner, wherever the mouse is.
TEST_F(TableTabsOffscreenTest, DodajOpensTheQuickAddWindowAtTheTable)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32795));
    const QuickAddInstrumentDlg* quickAdd = QuickAddInstrumentDlg::InstanceIfMade();
    ASSERT_TRUE(quickAdd && ui.ProcessEventsUntil([quickAdd] { return quickAdd->IsWindowVisible(); }, 5s));
    const CRect at = quickAdd->GetWindowRect();
    const CRect tableRect = table->GetWindowRect();
    EXPECT_EQ(at.top, tableRect.top);
    EXPECT_LE(std::abs(at.left - tableRect.left), 40);
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-tabs-quick-add.png"));
}

// "Pokaż ikony linii ofert" puts boxes into the names that add and take
// away offer lines; "Autoprzewijanie tabeli" scrolls the rows by itself.
TEST_F(TableTabsOffscreenTest, OfferLineIconsAndAutoscrollAct)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32774));
    ASSERT_TRUE(table->GetSettings().offerLineIcons);
    table->GetTable().SetVScrollPos(0);
    const unsigned first = static_cast<unsigned>(table->GetTable().GetItemData(0));
    auto& handler = dynamic_cast<QuoteTableHandler&>(*table->GetTable().GetHandler());
    const int nameColumn = ColumnOf(*table, TableFieldType::kName);
    ASSERT_EQ(nameColumn, 0);
    const CRect nameLine{0, 0, table->GetTable().GetColumnWidth(0), handler.LineHeight()};
    const CRect list = table->GetTable().GetListRect();
    const auto click = [&](bool more) {
        const CRect box = handler.OfferLineIcon(nameLine, more);
        return QtTestInput::ClickAt(table->GetTable(), {list.left + (box.left + box.right) / 2,
                                                        list.top + (box.top + box.bottom) / 2});
    };
    ASSERT_TRUE(click(true));
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(table->GetSettings().FindInstrument(first)->offerLines, 2);
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-tabs-offer-line-icons.png"));
    ASSERT_TRUE(click(false));
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(table->GetSettings().FindInstrument(first)->offerLines, 1);

    // Fewer rows fit than the table has: it moves on by itself, on a
    // timer that runs only while the switch is on (KillTimer answers
    // whether there was one).
    EXPECT_FALSE(table->KillTimer(TableWnd::kAutoscrollTimer));
    table->MoveWindow({0, 0, 500, 160});
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32775));
    ASSERT_TRUE(table->GetSettings().autoscroll);
    EXPECT_TRUE(ui.ProcessEventsUntil([&] { return table->GetTable().GetVScrollPos() > 0; }, 5s));
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32775));
    EXPECT_FALSE(table->GetSettings().autoscroll);
    EXPECT_FALSE(table->KillTimer(TableWnd::kAutoscrollTimer));
}

// A letter typed on the rows opens "Szukaj" with it; Alt+2 gives the
// selected instrument two offer lines.
TEST_F(TableTabsOffscreenTest, TypedLetterSearchesAndAltDigitSetsOfferLines)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    const std::wstring ticker = table->GetSettings().instruments.back().ticker;
    table->GetTable().SetFocus();
    PostTextToFocus(ticker.substr(0, 1));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return table->IsSearchVisible(); }, 5s));
    OffscreenUI::DrainPosted(ui);
    EXPECT_TRUE(Selected(*table).ticker.starts_with(ticker.substr(0, 1)));
    PostKeyToFocus(VK_ESCAPE);
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return !table->IsSearchVisible(); }, 5s));

    Wnd* focus = Wnd::GetFocus();
    ASSERT_NE(focus, nullptr);
    focus->PostMessage(WM_SYSKEYDOWN, '2', 0x20000000);
    focus->PostMessage(WM_SYSKEYUP, '2', 0xE0000000);
    OffscreenUI::DrainPosted(ui);
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(Selected(*table).offerLines, 2);
    EXPECT_FALSE(table->IsSearchVisible());
}

// Alt with a tab's underlined letter, typed on the table, selects that tab
// ("&Kolumna": K, "Ko&mórka": M); the keys stay with the table, and a letter
// no tab underlines changes nothing. There the arrows then move the cell
// cursor, which the rows keep in view.
TEST_F(TableTabsOffscreenTest, AltWithATabsUnderlinedLetterSelectsTheTabWhoseArrowsMoveTheCellCursorInView)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    table->GetTable().SetFocus();
    const auto altKey = [&](unsigned letter) {
        EXPECT_TRUE(QtTestInput::PressChordInFocus(*run.frame, letter, QtTestInput::kAlt));
        OffscreenUI::DrainPosted(ui);
        return ribbon.GetSelectedTab() ? ribbon.GetSelectedTab()->GetID() : 0u;
    };
    const struct {
        unsigned letter;
        unsigned tab;
    } cases[] = {{'K', 13}, {'M', 14}, {'I', 11}, {'T', 9}, {'Q', 9}};
    for (const auto& c : cases)
        EXPECT_EQ(altKey(c.letter), c.tab) << static_cast<char>(c.letter);
    EXPECT_EQ(Wnd::GetFocus(), &table->GetTable());

    // On "Kolumna" the arrows move the cell cursor; the rows scroll only as
    // far as shows its column whole.
    ASSERT_EQ(altKey('K'), 13u);
    TableCtrl& rows = table->GetTable();
    ASSERT_GT(rows.GetTotalColumnsWidth(), rows.GetListRect().Width() + 100) << "a table wider than its window";
    const auto columnShownWhole = [&] {
        const int column = table->GetHandler().GetCurrentCell().column;
        const int left = rows.GetColumnLeft(column);
        return left >= rows.GetHScrollPos() &&
               left + rows.GetColumnWidth(column) <= rows.GetHScrollPos() + rows.GetListRect().Width();
    };
    const auto arrow = [&](unsigned key) {
        EXPECT_TRUE(QtTestInput::PressChordInFocus(*run.frame, key, 0));
        OffscreenUI::DrainPosted(ui);
    };
    arrow(VK_DOWN);
    arrow(VK_LEFT);
    ASSERT_EQ(table->GetHandler().GetCurrentCell().column, 0);
    arrow(VK_RIGHT);
    ASSERT_EQ(table->GetHandler().GetCurrentCell().column, 1);
    EXPECT_EQ(rows.GetHScrollPos(), 0) << "a column in view needs no scroll";
    for (int i = 2; i < rows.GetColumnCount() && rows.GetHScrollPos() == 0; ++i) {
        arrow(VK_RIGHT);
        EXPECT_TRUE(columnShownWhole()) << i;
    }
    EXPECT_GT(rows.GetHScrollPos(), 0);
    while (table->GetHandler().GetCurrentCell().column > 0) {
        arrow(VK_LEFT);
        EXPECT_TRUE(columnShownWhole()) << table->GetHandler().GetCurrentCell().column;
    }
    EXPECT_EQ(rows.GetHScrollPos(), 0);
}

// A moved column takes its sort arrow along, the sort gallery checks the
// sorted field, and "Nazwa tabeli" shows the table's name and renames it.
TEST_F(TableTabsOffscreenTest, SortArrowFollowsItsColumnAndTheTableNameIsShownAndTaken)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    const int sortedField = table->GetSettings().columns[2].field;
    table->SetCurrentColumn(2);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32783));
    ASSERT_EQ(table->GetTable().GetSortColumnId(), 2);
    // The "Kolumna" tab gives the cell cursor; the current column goes left.
    ASSERT_TRUE(ShowRibbonControl(ui, *run.frame, 32819));
    table->SetCurrentColumn(2);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32819));
    ASSERT_EQ(ColumnOf(*table, sortedField), 1);
    EXPECT_EQ(table->GetTable().GetSortColumnId(), 1);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32929));
    EXPECT_EQ(table->GetTable().GetSortColumnId(), ColumnOf(*table, sortedField));

    ControlGallery* sortGallery = OpenRibbonGallery(ui, *run.frame, 32786, "table-tabs-sort-gallery.png", 32857);
    ASSERT_NE(sortGallery, nullptr);
    ui.GetLoop().RunIdle();
    const int checked = sortGallery->GetCheckedItem();
    ASSERT_GE(checked, 0);
    EXPECT_EQ(sortGallery->GetItems()->GetItem(checked)->GetCaption(), TableFieldType::DefaultLabel(sortedField));
    ValmoroRibbonBar& ribbon = *run.frame->GetFrameBars().GetRibbonsFactory()->GetRibbonBar();
    if (CommandBars* bars = ribbon.GetCommandBars())
        bars->CloseAllPopups();

    auto* name = dynamic_cast<RibbonEditExControl*>(ShowRibbonControl(ui, *run.frame, 33932));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetEditText(), table->GetWindowName());
    const std::optional<CRect> box = RibbonControlRect(ui, *run.frame, 33932);
    ASSERT_TRUE(box);
    ASSERT_TRUE(QtTestInput::ClickAt(ribbon, {box->right - 20, (box->top + box->bottom) / 2}));
    OffscreenUI::DrainPosted(ui);
    for (int i = 0; i < 12; ++i)
        PostKeyToFocus(VK_BACK);
    PostTextToFocus(L"Banki");
    PostKeyToFocus(VK_RETURN);
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(table->GetSettings().name, L"Banki");
    EXPECT_EQ(table->GetWindowText(), L"Banki");
    EXPECT_EQ(table->GetRibbonCaptionString(), L"Banki");
    // "Przełącz okna" and the logged state name the table as it is titled.
    EXPECT_EQ(table->DescribeState().rfind(L"Tabela \"Banki\"\n", 0), 0u);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33598));
    ControlGallery* windows = run.frame->GetFrameBars().GetRibbonsFactory()->FindGallery(33598);
    ASSERT_NE(windows, nullptr);
    ASSERT_EQ(windows->GetItems()->GetItemCount(), 1);
    EXPECT_EQ(windows->GetItems()->GetItem(0)->GetCaption(), L"Banki");
}

// Kolumna › "Na koniec" on the first column of a table narrower than its
// columns: the column goes last and the table scrolls to show it whole;
// "Na początek" takes it back and scrolls back to it.
TEST_F(TableTabsOffscreenTest, AColumnMovedToEitherEndIsScrolledIntoView)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    table->SendMessage(WM_SYSCOMMAND, SC_RESTORE);
    table->MoveWindow({0, 0, 420, 300});
    OffscreenUI::DrainPosted(ui);
    TableCtrl& grid = table->GetTable();
    ASSERT_GT(grid.GetTotalColumnsWidth(), grid.GetListRect().Width()) << "the columns go past the table's edge";
    ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"&Kolumna"));
    const CRect list = grid.GetListRect();
    ASSERT_TRUE(QtTestInput::ClickAt(grid, {list.left + grid.GetColumnWidth(0) / 2, list.top + grid.GetItemHeight(0) / 2}));
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(table->GetCurrentColumn(), 0);
    const int field = table->GetSettings().columns.front().field;
    // Whether the column of the field shows whole between the table's edges.
    const auto inView = [&] {
        const int column = ColumnOf(*table, field);
        const int left = grid.GetColumnLeft(column) - grid.GetHScrollPos();
        return left >= 0 && left + grid.GetColumnWidth(column) <= grid.GetListRect().Width();
    };

    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32822)); // "Na koniec"
    ASSERT_EQ(ColumnOf(*table, field), static_cast<int>(table->GetSettings().columns.size()) - 1);
    EXPECT_TRUE(inView()) << "the column moved last is in view";
    ui.ProcessEvents(100ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*table, "table-column-to-end.png"));
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32821)); // "Na początek"
    ASSERT_EQ(ColumnOf(*table, field), 0);
    EXPECT_TRUE(inView()) << "the column moved first is in view";
}

// "Usuń" on the last column leaves the cell cursor on the column that is
// last now: its frame, its name in "Nazwa kolumny", and the column's
// buttons at hand, without a click in the table.
TEST_F(TableTabsOffscreenTest, RemovingTheLastColumnLeavesTheCursorOnTheNewLastOne)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ClickRibbonTab(ui, *run.frame, L"&Kolumna")) << "the cell cursor";
    TableCtrl& grid = table->GetTable();
    const int last = grid.GetColumnCount() - 1;
    ASSERT_GE(last, 2);
    // The first row's first cell clicked, then Right to the last column.
    const CRect list = grid.GetListRect();
    ASSERT_TRUE(QtTestInput::ClickAt(grid, {list.left + grid.GetColumnWidth(0) / 2, list.top + grid.GetItemHeight(0) / 2}));
    OffscreenUI::DrainPosted(ui);
    grid.SetFocus();
    for (int i = 0; i < last; ++i)
        ASSERT_TRUE(QtTestInput::PressKeyInFocus(*run.frame, VK_RIGHT));
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(table->GetCurrentColumn(), last);
    const std::size_t columns = table->GetSettings().columns.size();

    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32814));
    ASSERT_EQ(table->GetSettings().columns.size(), columns - 1);
    EXPECT_EQ(table->GetCurrentColumn(), last - 1) << "the cursor is on the column now last";
    const TableSettings::Column& now = table->GetSettings().columns[static_cast<std::size_t>(last - 1)];
    auto* name = dynamic_cast<RibbonEditExControl*>(ShowRibbonControl(ui, *run.frame, 32815));
    ASSERT_NE(name, nullptr);
    EXPECT_EQ(name->GetEditText(), now.header.empty() ? TableFieldType::DefaultLabel(now.field) : now.header);
    for (const unsigned id : {32814u, 32817u, 32819u})
        EXPECT_TRUE(ShowRibbonControl(ui, *run.frame, id)->GetEnabled()) << id;
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-last-column-removed.png"));
}

// The "Nazwa tabeli" and "Nazwa kolumny" boxes show a table's and every
// column's default name whole, and so does the "Dostosuj" list each field
// it marks as shown in another column.
TEST_F(TableTabsOffscreenTest, NameBoxesAndTheCustomiseListShowTheirTextsWhole)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    const std::unique_ptr<Graphics> measure = ScreenGraphics::Create();
    std::vector<std::wstring> names{L"Moja tabela", table->GetWindowName()};
    int count = 0;
    const int* fields = TableFieldType::KnownFields(count);
    for (int i = 0; i < count; ++i)
        names.push_back(TableFieldType::DefaultLabel(fields[i]));
    for (const unsigned id : {33932u, 32815u}) {
        auto* box = dynamic_cast<RibbonEditExControl*>(ShowRibbonControl(ui, *run.frame, id));
        ASSERT_NE(box, nullptr) << id;
        const std::optional<CRect> place = RibbonControlRect(ui, *run.frame, id);
        ASSERT_TRUE(place) << id;
        // The text stands 3 pixels in from each side of the field.
        const int room = PaintManager::FieldRect(*box, *place).Width() - 6;
        for (const std::wstring& text : names)
            EXPECT_LE(PaintManager::Get().TextWidth(*measure, text), room) << id << " " << TextHelper::ToUtf8(text);
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-name-boxes.png"));

    run.frame->SendMessage(WM_COMMAND, 32823); // "Dostosuj"
    ASSERT_TRUE(table->IsFieldTypesVisible());
    auto* list = dynamic_cast<ListBoxCtrl*>(table->GetDlgItem(3));
    ASSERT_NE(list, nullptr);
    // The cell cursor moved to the second column: the list marks the fields
    // the other columns show.
    TableCtrl& grid = table->GetTable();
    const CRect rows = grid.GetListRect();
    ASSERT_TRUE(QtTestInput::ClickAt(grid, {rows.left + grid.GetColumnWidth(0) / 2, rows.top + grid.GetItemHeight(0) / 2}));
    OffscreenUI::DrainPosted(ui);
    grid.SetFocus();
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(*run.frame, VK_RIGHT));
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(table->GetCurrentColumn(), 1);
    ui.ProcessEvents(200ms);
    measure->SetFont(list->GetFont());
    // The frame, the text's margins and the scroll bar take their part.
    const int room = list->GetClientRect().Width() - 2 - 5 - ScrollBarCtrl::kArrowSize;
    int marked = 0;
    for (int i = 0; i < list->GetCount(); ++i) {
        const std::wstring text = list->GetText(i);
        marked += text.ends_with(L" (w innej kolumnie)") ? 1 : 0;
        EXPECT_LE(measure->GetTextExtent(text).cx, room) << TextHelper::ToUtf8(text);
    }
    EXPECT_GT(marked, 3);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-customise-marks.png"));
}

// "Ukryj" on the current column leaves the cell cursor on its right
// neighbour, by which "Sortuj rosnąco" then sorts; after a sort the cell
// frame is on the selected row and Down goes on from there.
TEST_F(TableTabsOffscreenTest, HidingTheCurrentColumnMovesTheCursorOffItAndSortsKeepTheFrameOnTheSelectedRow)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ShowRibbonControl(ui, *run.frame, 32817));
    TableCtrl& grid = table->GetTable();
    ASSERT_GE(grid.GetItemCount(), 3);
    const CRect list = grid.GetListRect();
    const auto clickCell = [&](int column, int line) {
        const int x = list.left + grid.GetColumnLeft(column) + grid.GetColumnWidth(column) / 2;
        const int y = list.top + line * grid.GetItemHeight(0) + grid.GetItemHeight(0) / 2;
        const bool clicked = QtTestInput::ClickAt(grid, {x, y});
        OffscreenUI::DrainPosted(ui);
        return clicked;
    };
    ASSERT_TRUE(clickCell(2, 0));
    ASSERT_EQ(table->GetCurrentColumn(), 2);
    const int nextField = table->GetSettings().columns[3].field;
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32817));
    EXPECT_TRUE(table->GetSettings().columns[2].hidden);
    EXPECT_EQ(table->GetCurrentColumn(), 3) << "the cursor left the hidden column";
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32783));
    EXPECT_EQ(table->GetSettings().sortField, nextField);

    // Names sorted the other way round move the selected first row.
    ASSERT_TRUE(clickCell(0, 0));
    const unsigned selected = table->GetSelectedInstrument();
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 32784));
    ASSERT_EQ(table->GetSelectedInstrument(), selected);
    const int line = grid.GetSelectedItem();
    ASSERT_GT(line, 0) << "the sort moved the selected row";
    EXPECT_EQ(table->GetHandler().GetCurrentCell().row, line);
    grid.SetFocus();
    ASSERT_TRUE(QtTestInput::PressKeyInFocus(*run.frame, line + 1 < grid.GetItemCount() ? VK_DOWN : VK_UP));
    OffscreenUI::DrainPosted(ui);
    EXPECT_EQ(grid.GetSelectedItem(), line + 1 < grid.GetItemCount() ? line + 1 : line - 1);
}

// "Liczba linii" › "3" gives every instrument three lines; the second and
// the third show the book's next two levels of the offer columns, with
// their order counts.
TEST_F(TableTabsOffscreenTest, ThreeOfferLinesShowTheNextTwoLevelsOfTheBook)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    TableWnd* table = Start(ui, run);
    ASSERT_NE(table, nullptr);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33049));
    PopupBar* menu = PopupBar::GetOpenChain();
    ASSERT_NE(menu, nullptr) << "\"Liczba linii\" drops down";
    const auto item = std::ranges::find_if(menu->GetControlPlaces(),
                                           [](const ControlPlace& place) { return place.control->GetID() == 33042; });
    ASSERT_NE(item, menu->GetControlPlaces().end());
    ASSERT_TRUE(QtTestInput::ClickAt(*menu, {(item->rect.left + item->rect.right) / 2, (item->rect.top + item->rect.bottom) / 2}));
    OffscreenUI::DrainPosted(ui);
    for (const TableSettings::Instrument& instrument : table->GetSettings().instruments)
        EXPECT_EQ(instrument.offerLines, 3) << instrument.ticker;

    const unsigned first = static_cast<unsigned>(table->GetTable().GetItemData(0));
    const QuoteTableModel& model = table->GetModel();
    const std::vector<int> offerFields{dsiBidPrice1, dsiAskPrice1, dsiBidVolume1, dsiAskVolume1, dsiBidCount1,
                                       dsiAskCount1};
    // The feed fills five levels a side soon after the start.
    const auto deepFilled = [&] {
        for (const int field : offerFields)
            for (const int line : {1, 2})
                if (model.GetText(first, field, line, table->GetSettings()).empty())
                    return false;
        return true;
    };
    EXPECT_TRUE(ui.ProcessEventsUntil(deepFilled, 10s));
    for (const int line : {1, 2}) {
        // Each line one level deeper: bids fall, asks rise.
        EXPECT_LT(model.GetValue(first, dsiBidPrice1 + line, false).GetNumber(),
                  model.GetValue(first, dsiBidPrice1 + line - 1, false).GetNumber());
        EXPECT_GT(model.GetValue(first, dsiAskPrice1 + line, false).GetNumber(),
                  model.GetValue(first, dsiAskPrice1 + line - 1, false).GetNumber());
    }
    EXPECT_TRUE(model.GetText(first, TableFieldType::kName, 1, table->GetSettings()).empty()) << "the name once";
    ui.ProcessEvents(200ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "table-three-offer-lines.png"));
}

// The arrows move the table's cursor after "Więcej opcji" was closed with
// Escape and after a click on a check box of the ribbon ("Tendencja do
// odniesienia", "Pokaż ikony linii ofert"): the keyboard goes back to the
// table the user worked in.
TEST_F(TableTabsOffscreenTest, TheKeyboardStaysWithTheTableAfterItsPopupAndRibbonBoxes)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    ASSERT_NE(run.StartActive({L"--extended"}), nullptr);
    run.frame->SetFocus();
    PostKeyToFocus(VK_F3);
    ASSERT_TRUE(ui.ProcessEventsUntil([] { return GetTableConsumer()->GetTables().size() == 1; }, 10s));
    ui.ProcessEvents(300ms);
    TableWnd& table = *GetTableConsumer()->GetTables().front();
    TableCtrl& rows = table.GetTable();
    ASSERT_GE(rows.GetItemCount(), 6);
    ASSERT_TRUE(QtTestInput::ClickAt(rows, {rows.GetListRect().left + 30, rows.GetListRect().top + rows.GetItemHeight(0) / 2}));
    OffscreenUI::DrainPosted(ui);
    ASSERT_EQ(rows.GetSelectedItem(), 0);
    // Down in the main window, as the keyboard gives it there: the cursor
    // goes one row on.
    const auto down = [&] {
        const int before = rows.GetSelectedItem();
        if (!QtTestInput::PressChordInFocus(*run.frame, VK_DOWN, 0))
            return false;
        OffscreenUI::DrainPosted(ui);
        return rows.GetSelectedItem() == before + 1;
    };
    ASSERT_TRUE(down());

    const PopupBar* popup = PopupBar::OfControl(ShowRibbonControl(ui, *run.frame, 33785));
    ASSERT_NE(popup, nullptr);
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, 33785));
    ASSERT_TRUE(popup->IsOpen()) << "\"Więcej opcji\" did not open";
    ASSERT_TRUE(QtTestInput::PressChordInFocus(*run.frame, VK_ESCAPE, 0));
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return !popup->IsOpen(); }, 5s)) << "Escape left the popup open";
    EXPECT_TRUE(down()) << "after \"Więcej opcji\" closed with Escape";

    for (const unsigned box : {32773u, 32774u}) {
        ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, box)) << box;
        EXPECT_TRUE(down()) << "after a click on the ribbon's " << box;
    }
}
