/*
 * Paints a TableCtrl with made-up quotes and checks the result pixel by pixel. QuotesHandler
 * computes texts and colours from the row and column alone, so the pictures are repeatable. The
 * first test saves a sorted, selected and scrolled table through its frame and samples the header
 * and the scroll bar track. The second paints the table straight onto a surface filled with a
 * marker colour and searches for pixels where that colour is left. In both, the rows, columns and
 * scroll positions are set before events are processed and the picture is taken.
 */
#include "platform/controls/TableCtrl.h"
#include "platform/controls/TextTableHandler.h"
#include "platform/qt/QtImageSurface.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Wnd.h"

#include "QtTestOutput.h"
#include "QtTestSupport.h"

#include <QImage>

#include <array>
#include <optional>
#include <string>

namespace {

constexpr COLORREF Up = RGB(0, 150, 60);
constexpr COLORREF Down = RGB(200, 30, 30);

// Quotes of a few instruments, repeated down the table, rising and falling
// by turns so both colours show.
class QuotesHandler : public TextTableHandler {
public:
    std::wstring GetCellText(int row, int columnId) override
    {
        static const std::array<const wchar_t*, 6> names = {L"KGHM", L"PKOBP", L"ORLEN", L"PZU", L"CDPROJEKT", L"LPP"};
        // The names repeat after six rows and the row number keeps the texts distinct: row 7 gets
        // names[1] and " 7".
        if (columnId == 0)
            return names[static_cast<std::size_t>(row) % names.size()] + std::wstring(L" ") + std::to_wstring(row);
        // Stays within 1000 to 9999, so the price has two digits before the comma. Row 2, column
        // 1: 1000 + (1462 + 97) % 9000 = 2559, shown as "25,59".
        const int cents = 1000 + (row * 731 + columnId * 97) % 9000;
        // The last two digits are written one by one to keep a zero: 2505 gives "25,05", not
        // "25,5".
        return std::to_wstring(cents / 100) + L"," + std::to_wstring(cents % 100 / 10) + std::to_wstring(cents % 10);
    }
    CellLook GetCellLook(int row, int columnId) override
    {
        CellLook look;
        look.background = row % 2 ? RGB(246, 248, 252) : RGB(255, 255, 255);
        if (columnId > 0) {
            look.format = DT_RIGHT;
            // One cell in three is Down, shifted by one from row to row, so both colours appear in
            // a column.
            look.text = (row + columnId) % 3 == 0 ? Down : Up;
        }
        return look;
    }
    bool IsMultiSelect() override { return true; }
    bool IsLess(int a, int b, int column) override
    {
        // Lines move when the table is sorted; the item data keeps the row number given to
        // AddItem, and the text is computed from that.
        const auto row = [&](int line) { return static_cast<int>(GetView()->GetItemData(line)); };
        // Compares text, not numbers. For the prices the order is the same, as they all have the
        // form "dd,dd"; in column 0 a name with 12 comes before the same name with 6.
        return GetCellText(row(a), column) < GetCellText(row(b), column);
    }
};

class TableFrame : public Wnd {
public:
    // Destroys the window while the object is still a TableFrame, before the destructor of Wnd
    // runs.
    ~TableFrame() override { DestroyWindow(); }
};

} // namespace

TEST(TableCtrlScreenshotTest, AQuoteLikeTableIsPaintedWithHeaderSelectionAndScrollBars)
{
    TableFrame frame;
    ASSERT_TRUE(frame.Create(L"Tabela", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 740, 460}));
    QuotesHandler handler;
    // Declared after the frame and the handler, so it is destroyed first, while its parent and the
    // handler it was given still exist.
    TableCtrl table;
    ASSERT_TRUE(table.Create(1, &frame, true));
    table.MoveWindow(frame.GetClientRect());
    const wchar_t* titles[] = {L"Instrument", L"Kurs", L"Zmiana", L"Otwarcie", L"Min", L"Max", L"Odniesienie", L"Kupno", L"Sprzedaż"};
    for (const wchar_t* title : titles)
        table.AddColumn(title, ITableView::kFitContent);
    table.SetColumnWidth(0, 120, false);
    table.SetTableHandler(&handler);
    // 60 rows and nine columns are meant to exceed the client of 640 by 360; the checks for both
    // scroll bars depend on it.
    for (int row = 0; row < 60; ++row)
        table.AddItem(static_cast<TableItemData>(row));
    table.EnableSortingOnColumnHeaderClick(true);
    table.SortBy(0, true);
    table.SelectItem(2, false);
    table.SetVScrollPos(18);
    table.SetHScrollPos(40);
    frame.Invalidate();
    // Lets the pending repaint happen before the picture is taken.
    QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(50));

    const std::wstring path = QtTestOutputPath("table-control.png");
    ASSERT_TRUE(QtUIHost::SaveScreenshotPng(frame, path));
    const QImage saved(QString::fromStdWString(path));
    ASSERT_FALSE(saved.isNull());
    EXPECT_TRUE(table.IsVScrollVisible());
    EXPECT_TRUE(table.IsHScrollVisible());
    EXPECT_EQ(saved.size(), QSize(640, 360));
    EXPECT_EQ(saved.pixelColor(5, 3), QColor(236, 236, 236)) << "the header";
    EXPECT_EQ(saved.pixelColor(639, 200), QColor(240, 240, 240)) << "the vertical bar's track";
}

namespace {

// None of the colours in QuotesHandler equals this one, so finding it means that nothing was
// painted there.
constexpr COLORREF kUnpainted = RGB(255, 0, 255);

// The first pixel of `area` the window left in the surface's marker
// colour, or none.
std::optional<CPoint> FirstUnpainted(const QtImageSurface& surface, int width, int height, const CRect& area)
{
    // Goes row by row, so the point reported is the topmost one, then the leftmost. The right and
    // bottom edges of the area are excluded.
    const Image image = surface.GetImage(width, height);
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if ((image.GetPixel(x, y) & 0xFFFFFF) == kUnpainted)
                return CPoint{x, y};
    return std::nullopt;
}

} // namespace

// A table whose handler fills its rows is painted with nothing under it, so
// it must cover its whole client itself: empty, scrolled both ways, wider
// than its columns and taller than its rows, without a handler, and in a
// repaint of a part only.
TEST(TableCtrlScreenshotTest, ATableWithFilledRowsPaintsEveryPixelOfItsClient)
{
    constexpr int kWidth = 320;
    constexpr int kHeight = 200;
    struct Case {
        const char* name;
        int rows;
        int columns;
        bool handler;
        bool scrolled;
        // Left empty, it means that the whole window is painted.
        CRect clip;
    };
    const Case cases[] = {
        {"empty", 0, 3, true, false, {}},
        {"fewer rows and columns than the window", 3, 2, true, false, {}},
        {"scrolled both ways", 60, 9, true, true, {}},
        {"no handler", 5, 3, false, false, {}},
        {"a part repainted", 60, 9, true, true, {37, 50, 301, 133}},
    };
    for (const Case& test : cases) {
        // Names the case in a failure message, as the checks below are shared by all of them.
        SCOPED_TRACE(test.name);
        TableFrame frame;
        ASSERT_TRUE(frame.Create(L"Tabela", WS_POPUP | WS_VISIBLE, {0, 0, kWidth, kHeight}));
        QuotesHandler handler;
        TableCtrl table;
        table.SetRowsFilledByHandler(true);
        ASSERT_TRUE(table.Create(1, &frame, true));
        // The table's own claim; the search for marker pixels below puts it to the proof.
        EXPECT_TRUE(table.PaintsEveryPixel());
        table.MoveWindow(frame.GetClientRect());
        for (int column = 0; column < test.columns; ++column)
            table.AddColumn(L"Kolumna", ITableView::kFitContent);
        if (test.handler)
            table.SetTableHandler(&handler);
        for (int row = 0; row < test.rows; ++row)
            table.AddItem(static_cast<TableItemData>(row));
        if (test.scrolled) {
            table.SetVScrollPos(27);
            table.SetHScrollPos(55);
        }
        QtTestEnvironment::Host().ProcessEvents(std::chrono::milliseconds(20));

        QtImageSurface surface(kWidth, kHeight);
        // The marker goes on before the table, so whatever the table leaves out keeps this colour.
        surface.Paint([](Graphics& graphics) { graphics.FillSolidRect({0, 0, kWidth, kHeight}, kUnpainted); });
        CRect area{0, 0, kWidth, kHeight};
        if (test.clip.IsRectEmpty()) {
            ASSERT_TRUE(surface.PaintWindow(table));
        } else {
            // Only the clip is searched: outside it the marker rightly remains.
            area = test.clip;
            surface.Paint([&](Graphics& graphics) {
                graphics.IntersectClipRect(area);
                table.Paint(graphics);
            });
        }
        const std::optional<CPoint> hole = FirstUnpainted(surface, kWidth, kHeight, area);
        // The message is evaluated only when the check fails, and then hole has a value to read.
        EXPECT_FALSE(hole) << "unpainted at " << hole->x << "," << hole->y;
    }
}
