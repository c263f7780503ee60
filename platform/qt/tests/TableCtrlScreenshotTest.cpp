#include "platform/controls/TableCtrl.h"
#include "platform/controls/TextTableHandler.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Wnd.h"

#include "QtTestOutput.h"
#include "QtTestSupport.h"

#include <QImage>

#include <array>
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
        if (columnId == 0)
            return names[static_cast<std::size_t>(row) % names.size()] + std::wstring(L" ") + std::to_wstring(row);
        const int cents = 1000 + (row * 731 + columnId * 97) % 9000;
        return std::to_wstring(cents / 100) + L"," + std::to_wstring(cents % 100 / 10) + std::to_wstring(cents % 10);
    }
    CellLook GetCellLook(int row, int columnId) override
    {
        CellLook look;
        look.background = row % 2 ? RGB(246, 248, 252) : RGB(255, 255, 255);
        if (columnId > 0) {
            look.format = DT_RIGHT;
            look.text = (row + columnId) % 3 == 0 ? Down : Up;
        }
        return look;
    }
    bool IsMultiSelect() override { return true; }
    bool IsLess(int a, int b, int column) override
    {
        const auto row = [&](int line) { return static_cast<int>(GetView()->GetItemData(line)); };
        return GetCellText(row(a), column) < GetCellText(row(b), column);
    }
};

class TableFrame : public Wnd {
public:
    ~TableFrame() override { DestroyWindow(); }
};

} // namespace

TEST(TableCtrlScreenshotTest, AQuoteLikeTableIsPaintedWithHeaderSelectionAndScrollBars)
{
    TableFrame frame;
    ASSERT_TRUE(frame.Create(L"Tabela", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 740, 460}));
    QuotesHandler handler;
    TableCtrl table;
    ASSERT_TRUE(table.Create(1, &frame, true));
    table.MoveWindow(frame.GetClientRect());
    const wchar_t* titles[] = {L"Instrument", L"Kurs", L"Zmiana", L"Otwarcie", L"Min", L"Max", L"Odniesienie", L"Kupno", L"Sprzedaż"};
    for (const wchar_t* title : titles)
        table.AddColumn(title, 2);
    table.SetColumnWidth(0, 120, false);
    table.SetTableHandler(&handler);
    for (int row = 0; row < 60; ++row)
        table.AddItem(static_cast<TableItemData>(row));
    table.EnableSortingOnColumnHeaderClick(true);
    table.SortBy(0, true);
    table.SelectItem(2, false);
    table.SetVScrollPos(18);
    table.SetHScrollPos(40);
    frame.Invalidate();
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
