// What the orders sheet shows in the real program shown by Qt offscreen,
// driven by the mouse on its ribbon tabs and tables: the room above a short
// sell side, "Więcej kolorów" under the colour buttons of a column and of
// an order row, and the marks of "Widoczne kolumny".
#include "app/AppMediator.h"
#include "app/MainFrame.h"
#include "app/MainFrameBars.h"
#include "app/tests/OffscreenProgramRun.h"
#include "app/tests/OffscreenTestSupport.h"
#include "app/tests/OrdersSheetTestSupport.h"
#include "app/tests/ProgramFolderFixture.h"
#include "app/tests/RibbonClickTestSupport.h"
#include "app/tests/RibbonGalleryTestSupport.h"
#include "commands/DisplayOptions.h"
#include "orderssheet/IOrdersSheetTableContainer.h"
#include "orderssheet/OrderSheetMainDlg.h"
#include "orderssheet/OrdersSheetSettings.h"
#include "platform/controls/TableCtrl.h"
#include "platform/kit/ColorDialog.h"
#include "platform/kit/PopupBar.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/qt/QtTestInput.h"
#include "ribbon/CheckBoxGalleryControl.h"
#include "ribbon/CheckBoxGalleryControlItem.h"

#include <gtest/gtest.h>

#include <chrono>

using namespace std::chrono_literals;

namespace {

constexpr unsigned kModeButton = 456;
constexpr unsigned kScrollBarsButton = 447;
constexpr unsigned kColumnBackground = 914;
constexpr unsigned kOrderRowBackground = 924;
constexpr int kBackground = 3;
constexpr int kColumnTarget = 2;
constexpr int kOrderRowTarget = 3;

class OrdersSheetDisplayOffscreenTest : public SimulatedProgramFixture {
protected:
    // The program in a large frame with the first instrument's sheet active.
    static OrderSheetMainDlg* Start(QtUIHost& ui, OffscreenProgramRun& run)
    {
        if (!run.StartActive())
            return nullptr;
        run.frame->MoveWindow({0, 0, 1400, 980});
        return OrdersSheetTestSupport::OpenActiveSheet(ui);
    }
    void TearDown() override
    {
        ColorDialog::SetRunner({});
        SimulatedProgramFixture::TearDown();
    }
};

CPoint Middle(const CRect& rect) { return {(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2}; }

int IndexOf(ControlGallery& gallery, int id)
{
    for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
        if (gallery.GetItems()->GetItem(i)->GetID() == id)
            return i;
    return -1;
}

Image Grab(Wnd& window)
{
    const CRect client = window.GetClientRect();
    QtImageSurface surface(client.Width(), client.Height());
    EXPECT_TRUE(surface.PaintWindow(window));
    return surface.GetImage(client.Width(), client.Height());
}

COLORREF PixelAt(const Image& image, CPoint point)
{
    const std::uint32_t pixel = image.GetPixel(point.x, point.y);
    return RGB((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

// The first table row with a height: the spacer of the sell table may have none.
int FirstShownRow(const TableCtrl& table)
{
    int row = 0;
    while (row + 1 < table.GetItemCount() && table.GetItemHeight(row) == 0)
        ++row;
    return row;
}

// A cell of the table's row, in the table's client coordinates.
CRect CellRect(const TableCtrl& table, int row, int column)
{
    int top = table.GetHeaderHeight() - table.GetVScrollPos();
    for (int line = 0; line < row; ++line)
        top += table.GetItemHeight(line);
    int left = 0;
    for (int position = 0; position < column; ++position)
        left += table.GetColumnWidth(position);
    return {left, top, left + table.GetColumnWidth(column), top + table.GetItemHeight(row)};
}

} // namespace

// A sell side of few offer lines leaves room above them; with "Suwaki" off
// that room looks like the rest of the tables' empty room, not a dark band.
TEST_F(OrdersSheetDisplayOffscreenTest, TheRoomAboveAShortSellSideLooksLikeTheTablesEmptyRoom)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    OrderSheetMainDlg* sheet = Start(ui, run);
    ASSERT_NE(sheet, nullptr);
    sheet->MoveWindow(10, 10, 700, 800);
    ASSERT_TRUE(SelectContextTab(ui, *run.frame, L"Arkusz zleceń"));
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, kModeButton)) << "\"Tryb ofert\"";
    ASSERT_TRUE(ClickRibbonControl(ui, *run.frame, kScrollBarsButton)) << "\"Suwaki\"";
    const OrdersSheetSettings& settings = sheet->GetPaneManager().GetSettings();
    ASSERT_EQ(settings.GetTableSettings().GetMode(), 2);
    ASSERT_FALSE(settings.vScrollVisibility);

    TableCtrl& asks = *sheet->GetPaneManager().GetUpperPane()->GetTableCtrl();
    // The offer lines of both sides fit: room is left above the sell side.
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return asks.GetItemCount() > 1 && asks.GetItemHeight(0) > 40; }, 10s));
    ui.ProcessEvents(300ms);
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-short-sell-side.png"));
    const Image image = Grab(asks);
    const COLORREF empty = asks.GetLook().window;
    for (const int y : {asks.GetHeaderHeight() + 2, asks.GetHeaderHeight() + asks.GetItemHeight(0) - 3})
        for (const int x : {2, asks.GetClientRect().Width() / 2, asks.GetClientRect().Width() - 3})
            EXPECT_EQ(PixelAt(image, {x, y}), empty) << x << ", " << y;
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// "Więcej kolorów" under the background of the focused column and of the
// focused order row opens the colour dialog at the colour the cell shows:
// the colour picked before, or the rows' own colour when none was.
TEST_F(OrdersSheetDisplayOffscreenTest, MoreColoursOfAColumnOrAnOrderRowOpensAtTheCellsColour)
{
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    OrderSheetMainDlg* sheet = Start(ui, run);
    ASSERT_NE(sheet, nullptr);
    std::vector<COLORREF> asked;
    ColorDialog::SetRunner([&](COLORREF initial, Wnd*) -> std::optional<COLORREF> {
        asked.push_back(initial);
        return std::nullopt;
    });
    TableCtrl& bids = *sheet->GetPaneManager().GetLowerPane()->GetTableCtrl();
    ASSERT_TRUE(ui.ProcessEventsUntil([&] { return bids.GetItemCount() > 3; }, 10s));
    struct Case {
        const wchar_t* tab;
        unsigned id;
        int target;
        int row;
        int column;
    };
    for (const Case& each : {Case{L"Kolumna", kColumnBackground, kColumnTarget, 1, 2},
                             Case{L"Wiersz zlecenia", kOrderRowBackground, kOrderRowTarget, 2, 3}}) {
        SCOPED_TRACE(each.id);
        PopupBar::CloseOpenChain();
        // The cell clicked as a user does: its column and row are focused.
        const CRect rect = CellRect(bids, FirstShownRow(bids) + each.row, each.column);
        CPoint cell = Middle(rect);
        bids.ClientToScreen(cell);
        run.frame->ScreenToClient(cell);
        ASSERT_TRUE(QtTestInput::ClickAt(*run.frame, cell));
        OffscreenUI::DrainPosted(ui);
        ASSERT_TRUE(SelectContextTab(ui, *run.frame, each.tab));
        // Its background, beside the right-aligned text.
        const auto shownNow = [&] { return PixelAt(Grab(bids), {rect.left + 3, rect.top + 3}); };

        // Untouched: the dialog starts at the background the cell shows.
        const COLORREF shown = shownNow();
        ControlGallery* colours = OpenRibbonGallery(ui, *run.frame, each.id, "orderssheet-colours.png");
        ASSERT_NE(colours, nullptr);
        const int more = IndexOf(*colours, DisplayOptions::kMoreColoursItem);
        ASSERT_GE(more, 0);
        asked.clear();
        ASSERT_TRUE(ClickOpenGalleryItem(ui, *colours, more));
        EXPECT_EQ(asked, std::vector<COLORREF>{shown});

        // A colour picked from the palette, then "Więcej kolorów": it starts there.
        colours = OpenRibbonGallery(ui, *run.frame, each.id, "orderssheet-colours.png");
        ASSERT_NE(colours, nullptr);
        int swatch = -1;
        COLORREF picked = 0;
        for (int i = 0; i < colours->GetItems()->GetItemCount() && swatch < 0; ++i)
            if (const int id = colours->GetItems()->GetItem(i)->GetID(); id > 0 && static_cast<COLORREF>(id) != shown) {
                swatch = i;
                picked = static_cast<COLORREF>(id);
            }
        ASSERT_GE(swatch, 0);
        ASSERT_TRUE(ClickOpenGalleryItem(ui, *colours, swatch));
        EXPECT_EQ(sheet->GetDisplayOptionValue(each.target, kBackground), static_cast<int>(picked));
        EXPECT_EQ(shownNow(), picked) << "the cell shows the pick";
        colours = OpenRibbonGallery(ui, *run.frame, each.id, "orderssheet-colours.png");
        ASSERT_NE(colours, nullptr);
        asked.clear();
        ASSERT_TRUE(ClickOpenGalleryItem(ui, *colours, more));
        EXPECT_EQ(asked, std::vector<COLORREF>{picked});

        // "Domyślny": the cell shows the rows' colour again.
        colours = OpenRibbonGallery(ui, *run.frame, each.id, "orderssheet-colours.png");
        ASSERT_NE(colours, nullptr);
        ASSERT_TRUE(ClickOpenGalleryItem(ui, *colours, IndexOf(*colours, DisplayOptions::kDefaultColourItem)));
        EXPECT_EQ(shownNow(), shown);
    }
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*run.frame, "orderssheet-more-colours.png"));
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}

// "Widoczne kolumny" shows each column with its eye: in colour while the
// column is shown, grey once a click hides it.
TEST_F(OrdersSheetDisplayOffscreenTest, VisibleColumnsShowTheirMarks)
{
    constexpr unsigned kVisibleColumns = 455;
    constexpr unsigned kColumnsGallery = 463;
    OffscreenUI offscreen;
    QtUIHost& ui = offscreen.Host();
    OffscreenProgramRun run(ui, m_options);
    OrderSheetMainDlg* sheet = Start(ui, run);
    ASSERT_NE(sheet, nullptr);
    const auto marks = [&](ControlGallery& gallery) {
        std::vector<int> shown;
        for (int i = 0; i < gallery.GetItems()->GetItemCount(); ++i)
            if (const auto* item = dynamic_cast<const CheckBoxGalleryControlItem*>(gallery.GetItems()->GetItem(i)))
                shown.push_back(item->GetMarkPngId());
        return shown;
    };
    ControlGallery* columns =
        OpenRibbonGallery(ui, *run.frame, kVisibleColumns, "orderssheet-visible-columns.png", kColumnsGallery);
    ASSERT_NE(columns, nullptr);
    const std::vector<int> before = marks(*columns);
    ASSERT_EQ(before.size(), 9u) << "orders mode lists nine columns";
    EXPECT_EQ(std::ranges::count(before, CheckBoxGalleryControl::CheckedPngId), 9);
    ASSERT_TRUE(ClickOpenGalleryItem(ui, *columns, 1));
    ui.ProcessEvents(100ms);
    EXPECT_EQ(marks(*columns)[1], CheckBoxGalleryControl::UncheckedPngId);
    PopupBar* bar = PopupBar::GetOpenChain();
    ASSERT_NE(bar, nullptr) << "the gallery stays open while the user ticks";
    EXPECT_TRUE(OffscreenUI::SaveScreenshot(*bar, "orderssheet-visible-columns-one-hidden.png"));
    PopupBar::CloseOpenChain();
    run.frame->SendMessage(WM_CLOSE);
    EXPECT_EQ(ui.Run(), 0);
}
