/*
 * Paints a small window with a child panel through Graphics, has QtUIHost save it as a PNG, then
 * reads the file back to check its signature, size and two pixels. The paint handlers run while
 * the test pumps events, and a paint counter in the frame tells it when to go on. The expected
 * pixels follow from the colours and rectangles used in those handlers, so a change to the layout
 * can move them. A second test covers a window that was never created, which must give neither
 * success nor a file.
 */
#include "platform/qt/QtUIHost.h"
#include "platform/ui/Graphics.h"
#include "platform/ui/Image.h"
#include "platform/ui/Wnd.h"
#include "platform/util/OFiles.h"
#include "platform/util/OPath.h"

#include "QtTestSupport.h"
#include "platform/util/testing/UniqueTestFolder.h"

#include <QImage>

#include <filesystem>
#include <string>
#include <vector>

namespace {

constexpr COLORREF Ink = RGB(32, 32, 32);
constexpr COLORREF Frame = RGB(120, 130, 150);

// A frame with a caption band and a status line.
class DemoFrame : public Wnd {
public:
    int paints = 0;

protected:
    void OnPaint(Graphics& g) override
    {
        // Counted so that the test can wait until the frame has really been painted.
        ++paints;
        const CRect client = GetClientRect();
        g.FillSolidRect(client, RGB(236, 239, 244));
        // The band ends at row 40, so the pixel the test reads at (5, 45) still has the plain
        // background.
        g.FillGradient({0, 0, client.right, 40}, RGB(40, 60, 100), RGB(90, 120, 170), Graphics::Gradient::Vertical);
        g.SetBkMode(Graphics::BkMode::Transparent);
        g.SetFont(Font{L"Arial", -18, Font::Bold});
        g.SetTextColor(RGB(255, 255, 255));
        CRect caption{12, 0, client.right - 12, 40};
        g.DrawText(L"Valmoro 4 – okno próbne", caption, DT_SINGLELINE | DT_VCENTER | DT_NOPREFIX);
        g.SetFont(Font{L"MS Shell Dlg", -11});
        g.SetTextColor(Ink);
        CRect status{12, client.bottom - 24, client.right - 12, client.bottom};
        g.DrawLine({0, client.bottom - 25}, {client.right, client.bottom - 25}, Pen{Pen::Solid, 1, Frame});
        g.DrawText(L"Gotowy", status, DT_SINGLELINE | DT_VCENTER);
        g.DrawText(L"12:34:56", status, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
    }
};

// A panel with a table of quotes and a small chart.
class DemoPanel : public Wnd {
protected:
    void OnPaint(Graphics& g) override
    {
        const CRect client = GetClientRect();
        g.FillSolidRect(client, RGB(255, 255, 255));
        // Drawn along the client's edge, so the panel's top left pixel has the Frame colour that
        // the test looks for.
        g.DrawRectangle(client, Pen{Pen::Solid, 1, Frame});
        g.SetBkMode(Graphics::BkMode::Transparent);
        g.SetFont(Font{L"Arial", -13});
        const std::vector<std::pair<std::wstring, std::wstring>> rows = {
            {L"Instrument", L"Kurs"}, {L"KGHM", L"142,35"}, {L"PKOBP", L"48,12"}, {L"ORLEN", L"63,90"}};
        int top = 8;
        // Row tops are 8, 30, 52 and 74: 22 apart for texts 16 high.
        for (std::size_t i = 0; i < rows.size(); ++i, top += 22) {
            if (i == 0)
                g.FillSolidRect({1, top - 2, 220, top + 18}, RGB(220, 228, 240));
            g.SetTextColor(i == 0 ? RGB(40, 60, 100) : Ink);
            CRect name{10, top, 120, top + 16};
            CRect value{120, top, 210, top + 16};
            g.DrawText(rows[i].first, name, DT_SINGLELINE | DT_VCENTER);
            g.DrawText(rows[i].second, value, DT_SINGLELINE | DT_VCENTER | DT_RIGHT);
        }
        // Covers 30 to 50, the first row under the heading. It comes after the texts, so it tints
        // them too.
        g.FillAlphaRect({1, 30, 220, 50}, RGB(0, 200, 0), 60);

        const CRect chart{240, 10, client.right - 10, client.bottom - 10};
        g.DrawRectangle(chart, Pen{Pen::Solid, 1, RGB(200, 200, 200)});
        // With a panel of 500 by 200 the chart is {240, 10, 490, 190}, and the line runs from
        // (245, 170) to (485, 25).
        const std::vector<CPoint> line = {{chart.left + 5, chart.bottom - 20}, {chart.left + 40, chart.bottom - 60},
                                          {chart.left + 80, chart.bottom - 45}, {chart.left + 120, chart.bottom - 90},
                                          {chart.right - 5, chart.top + 15}};
        std::vector<CPoint> area = line;
        // The line is closed along the bottom, right corner first and then left; the other order
        // would make the outline cross itself.
        area.push_back({chart.right - 5, chart.bottom - 1});
        area.push_back({chart.left + 5, chart.bottom - 1});
        g.FillPolygon(area, RGB(0, 120, 215), 50);
        g.DrawPolyline(line, Pen{Pen::Solid, 2, RGB(0, 120, 215)});
        g.DrawLine({chart.left, chart.bottom - 50}, {chart.right, chart.bottom - 50}, Pen{Pen::Dash, 1, RGB(200, 0, 0)});

        Image marker(12, 12, 0xFFE0A000);
        // 12 pixels high from chart.top + 9, so its middle is at chart.top + 15, level with the
        // line's last point.
        g.DrawImage(marker, CPoint{chart.right - 18, chart.top + 9}, 200);
    }
};

std::wstring OutputFolder()
{
    return OPath::FromFsPath(VALMORO_TEST_OUTPUT_DIR);
}

TEST(ScreenshotTest, ADemoWindowIsPaintedAndSavedAsPng)
{
    DemoFrame frame;
    // Declared after the frame, so it is destroyed before its parent.
    DemoPanel panel;
    ASSERT_TRUE(frame.Create(L"Valmoro 4", WS_OVERLAPPEDWINDOW | WS_VISIBLE, {100, 100, 620, 380}));
    ASSERT_TRUE(panel.Create(L"", WS_CHILD | WS_VISIBLE, {10, 50, 510, 250}, &frame));
    ASSERT_TRUE(QtTestEnvironment::PumpUntil([&] { return frame.paints > 0; }));

    ASSERT_TRUE(OFiles::CreateFolders(OutputFolder()));
    const std::wstring path = OPath::Combine(OutputFolder(), L"demo-window.png");
    ASSERT_TRUE(QtUIHost::SaveScreenshotPng(frame, path));
    std::string bytes;
    ASSERT_TRUE(OFiles::ReadFile(path, bytes));
    // A file shorter than 8 bytes gives a shorter string and fails the comparison; substr does not
    // throw here.
    EXPECT_EQ(bytes.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));

    const QImage saved(QString::fromStdWString(path));
    // The rectangle holds edges, not a size: 620 - 100 = 520 and 380 - 100 = 280.
    ASSERT_EQ(saved.size(), QSize(520, 280));
    // Below the caption band and left of the panel, which starts at x = 10.
    EXPECT_EQ(saved.pixelColor(5, 45), QColor(236, 239, 244));
    // The panel's top left corner in the frame's coordinates, which shows that the child is in the
    // picture as well.
    EXPECT_EQ(saved.pixelColor(10, 50), QColor(120, 130, 150)) << "the panel's frame";
}

TEST(ScreenshotTest, AWindowWithoutAWidgetHasNoScreenshot)
{
    const auto root = UniqueTestFolder("valmoro-qt-screenshot");
    std::filesystem::remove_all(root);
    std::filesystem::create_directories(root);
    OPath::SetTestRoot(root.wstring());
    Wnd never;
    const std::wstring path = OPath::Combine(root.wstring(), L"never.png");
    // EXPECT rather than ASSERT, so a failure still reaches the removal of the folder below.
    EXPECT_FALSE(QtUIHost::SaveScreenshotPng(never, path));
    EXPECT_FALSE(OFiles::FileExists(path));
    std::filesystem::remove_all(root);
}

} // namespace
