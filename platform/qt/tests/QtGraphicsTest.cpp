#include "platform/qt/QtConvert.h"
#include "platform/qt/QtGraphics.h"
#include "platform/qt/QtWarningLog.h"
#include "platform/ui/Image.h"

#include "QtTestSupport.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QPaintEvent>
#include <QPixmap>
#include <QWidget>

#include <functional>
#include <initializer_list>
#include <vector>

namespace {

constexpr COLORREF White = RGB(255, 255, 255);
constexpr COLORREF Red = RGB(255, 0, 0);
constexpr COLORREF Blue = RGB(0, 0, 255);

// Draws on a white 100 x 60 image and hands it back.
QImage Draw(const std::function<void(Graphics&)>& draw, CRect area = {0, 0, 100, 60})
{
    QImage image(100, 60, QImage::Format_ARGB32);
    image.fill(Qt::white);
    QPainter painter(&image);
    {
        QtGraphics graphics(painter, area);
        draw(graphics);
    }   // writes the fills still waiting
    painter.end();
    return image;
}

bool IsColor(const QImage& image, int x, int y, COLORREF color)
{
    return image.pixelColor(x, y) == QColor(GetRValue(color), GetGValue(color), GetBValue(color));
}

TEST(QtGraphicsTest, RectanglesCoverLeftTopButNotRightBottom)
{
    const QImage image = Draw([](Graphics& g) {
        g.FillSolidRect({10, 10, 20, 20}, Red);
        g.DrawRectangle({30, 10, 40, 20}, Pen{Pen::Solid, 1, Blue});
        g.DrawRectangle({50, 10, 60, 20}, Pen{Pen::Solid, 3, Blue});
    });
    EXPECT_TRUE(IsColor(image, 10, 10, Red));
    EXPECT_TRUE(IsColor(image, 19, 19, Red));
    EXPECT_TRUE(IsColor(image, 20, 20, White));
    for (auto [x, y] : {std::pair{30, 10}, {39, 10}, {30, 19}, {39, 19}})
        EXPECT_TRUE(IsColor(image, x, y, Blue)) << x << "," << y;
    EXPECT_TRUE(IsColor(image, 35, 15, White)) << "an outline only";
    EXPECT_TRUE(IsColor(image, 40, 15, White));
    EXPECT_TRUE(IsColor(image, 52, 12, Blue)) << "a wide pen stays inside";
    EXPECT_TRUE(IsColor(image, 53, 13, White));
    EXPECT_TRUE(IsColor(image, 60, 15, White));
}

TEST(QtGraphicsTest, LinesStopBeforeTheirEndPoint)
{
    const QImage image = Draw([](Graphics& g) {
        g.DrawLine({10, 5}, {20, 5}, Pen{Pen::Solid, 1, Red});
        g.DrawLine({5, 10}, {5, 20}, Pen{Pen::Solid, 0, Red});
        g.DrawLine({50, 50}, {50, 50}, Pen{Pen::Solid, 1, Red});
    });
    EXPECT_TRUE(IsColor(image, 10, 5, Red));
    EXPECT_TRUE(IsColor(image, 19, 5, Red));
    EXPECT_TRUE(IsColor(image, 20, 5, White));
    EXPECT_TRUE(IsColor(image, 5, 19, Red));
    EXPECT_TRUE(IsColor(image, 5, 20, White));
    EXPECT_TRUE(IsColor(image, 50, 50, White));
}

using Lines = std::vector<std::pair<CPoint, CPoint>>;

// The lines drawn through QtGraphics and by Qt's own pen, in one clip.
std::pair<QImage, QImage> LinesBothWays(const Lines& lines, const CRect& clip, const Pen& pen)
{
    const QImage drawn = Draw([&](Graphics& g) {
        g.IntersectClipRect(clip);
        for (const auto& [from, to] : lines)
            g.DrawLine(from, to, pen);
    });
    QImage byQt(100, 60, QImage::Format_ARGB32);
    byQt.fill(Qt::white);
    QPainter painter(&byQt);
    painter.setClipRect(QtConvert::ToQRect(clip));
    painter.setPen(QtConvert::ToQPen(pen));
    for (const auto& [from, to] : lines)
        if (from != to)
            painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
    painter.end();
    return {drawn, byQt};
}

// Level solid lines are written straight into the image: the same pixels
// as Qt's own pen draws, either way along, cut by the clip and the image.
TEST(QtGraphicsTest, LevelLinesCoverWhatQtsPenCovers)
{
    const Lines lines{
        {{10, 5}, {20, 5}}, {{20, 8}, {10, 8}},   {{5, 10}, {5, 20}},   {{7, 20}, {7, 10}},
        {{-5, 30}, {120, 30}}, {{90, 40}, {-3, 40}}, {{60, -10}, {60, 70}}, {{62, 70}, {62, -10}},
        {{30, 50}, {31, 50}}, {{33, 51}, {32, 51}}, {{40, 2}, {40, 3}},   {{42, 3}, {42, 2}}};
    for (const int width : {0, 1}) {
        const auto [drawn, byQt] = LinesBothWays(lines, {3, 4, 95, 55}, Pen{Pen::Solid, width, Red});
        EXPECT_EQ(drawn, byQt) << width;
    }
}

// Dotted level lines drawn rightwards along a row are written straight into
// the image too: the same dots as Qt's pen, whatever cuts them (rows and
// columns of the clip among them); lines the other way or from left of the
// image still go through Qt.
TEST(QtGraphicsTest, DottedRowsHaveQtsDots)
{
    const Lines lines{
        {{0, 5}, {59, 5}},    {{3, 11}, {40, 11}},  {{1, 14}, {99, 14}},   {{5, 17}, {300, 17}},
        {{10, 23}, {12, 23}}, {{10, 26}, {11, 26}}, {{7, 29}, {90, 29}},   {{8, 32}, {9, 32}},
        {{59, 8}, {0, 8}},    {{130, 20}, {-2, 20}}, {{-50, 50}, {120, 50}}, {{20, 1}, {20, 1}},
        {{10, 2}, {50, 2}},   {{10, 56}, {50, 56}},  {{88, 40}, {99, 40}},   {{60, 4}, {70, 4}}};
    const auto [drawn, byQt] = LinesBothWays(lines, {6, 4, 87, 55}, Pen{Pen::Dot, 1, Red});
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 100; ++x)
            ASSERT_EQ(drawn.pixel(x, y), byQt.pixel(x, y)) << x << "," << y;
}

TEST(QtGraphicsTest, GradientsRunFromTheFirstRowToTheLast)
{
    const QImage image = Draw([](Graphics& g) {
        g.FillGradient({0, 0, 10, 51}, RGB(0, 0, 0), RGB(200, 100, 0), Graphics::Gradient::Vertical);
        g.FillGradient({20, 0, 71, 10}, Blue, Red, Graphics::Gradient::Horizontal);
    });
    EXPECT_EQ(image.pixelColor(5, 0), QColor(0, 0, 0));
    EXPECT_EQ(image.pixelColor(5, 50), QColor(200, 100, 0));
    EXPECT_NEAR(image.pixelColor(5, 25).red(), 100, 3);
    EXPECT_EQ(image.pixelColor(20, 5), QColor(0, 0, 255));
    EXPECT_EQ(image.pixelColor(70, 5), QColor(255, 0, 0));
}

TEST(QtGraphicsTest, AlphaBlendsOverWhatIsThere)
{
    const QImage image = Draw([](Graphics& g) {
        g.FillSolidRect({0, 0, 100, 60}, RGB(0, 0, 0));
        g.FillAlphaRect({0, 0, 10, 10}, White, 128);
        Image picture(4, 4, 0xFFFF0000);
        picture.SetPixel(0, 0, 0x00FF0000);
        g.DrawImage(picture, CPoint{20, 20});
        g.DrawImage(picture, CPoint{30, 20}, 128);
        g.DrawImage(picture, CRect{40, 20, 48, 28}, CRect{0, 0, 4, 4});
    });
    EXPECT_NEAR(image.pixelColor(5, 5).red(), 128, 2);
    EXPECT_EQ(image.pixelColor(20, 20), QColor(0, 0, 0)) << "a transparent pixel";
    EXPECT_EQ(image.pixelColor(21, 21), QColor(255, 0, 0));
    EXPECT_NEAR(image.pixelColor(31, 21).red(), 128, 2);
    EXPECT_EQ(image.pixelColor(46, 26), QColor(255, 0, 0)) << "scaled to the destination";
}

TEST(QtGraphicsTest, ClippingAndSaveRestore)
{
    const QImage image = Draw(
        [](Graphics& g) {
            EXPECT_EQ(g.GetClipBox(), (CRect{0, 0, 50, 60}));
            g.Save();
            g.IntersectClipRect({10, 10, 30, 30});
            g.SetTextColor(Red);
            EXPECT_EQ(g.GetClipBox(), (CRect{10, 10, 30, 30}));
            g.FillSolidRect({0, 0, 100, 60}, Blue);
            g.Restore();
            EXPECT_EQ(g.GetClipBox(), (CRect{0, 0, 50, 60}));
            g.FillSolidRect({0, 40, 100, 60}, Red);
        },
        {0, 0, 50, 60});
    EXPECT_TRUE(IsColor(image, 10, 10, Blue));
    EXPECT_TRUE(IsColor(image, 9, 10, White));
    EXPECT_TRUE(IsColor(image, 30, 30, White));
    EXPECT_TRUE(IsColor(image, 49, 45, Red));
    EXPECT_TRUE(IsColor(image, 50, 45, White)) << "outside the painted area";
}

// The bounding box of pixels that are not white, or an empty rectangle.
QRect InkOf(const QImage& image)
{
    QRect ink;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != QColor(Qt::white))
                ink |= QRect(x, y, 1, 1);
        }
    }
    return ink;
}

// One-pixel columns are written into the image directly: they must cover
// what a fill covers and keep to the clip, also after a restore.
TEST(QtGraphicsTest, NarrowColumnsCoverWhatAFillCoversInsideTheClip)
{
    const QImage image = Draw([](Graphics& g) {
        g.FillSolidRect({5, 10, 6, 20}, Red);
        g.Save();
        g.IntersectClipRect({20, 15, 40, 30});
        g.FillSolidRect({25, 0, 26, 60}, Blue);   // cut to rows 15..29
        g.FillSolidRect({45, 0, 46, 60}, Blue);   // outside: nothing
        g.Restore();
        g.FillSolidRect({50, 55, 51, 80}, Red);   // cut by the image
    }, {0, 0, 100, 60});
    for (int y = 0; y < 60; ++y) {
        EXPECT_TRUE(IsColor(image, 5, y, y >= 10 && y < 20 ? Red : White)) << y;
        EXPECT_TRUE(IsColor(image, 25, y, y >= 15 && y < 30 ? Blue : White)) << y;
        EXPECT_TRUE(IsColor(image, 45, y, White)) << y;
        EXPECT_TRUE(IsColor(image, 50, y, y >= 55 ? Red : White)) << y;
    }
    EXPECT_TRUE(IsColor(image, 6, 12, White));
    EXPECT_TRUE(IsColor(image, 4, 12, White));
}

// Many rectangles in one call, unsorted, overlapping, narrow and wide,
// across the strips they are grouped in and the clip, with a gap inside a
// column and the image's last, narrower strip: the same pixels as one call
// each, in one colour or in colours of their own (later over earlier).
TEST(QtGraphicsTest, RectanglesFilledTogetherCoverWhatEachCovers)
{
    const std::vector<CRect> rects{{40, 5, 41, 50}, {3, 0, 4, 60},    {14, 20, 19, 58}, {15, 10, 16, 30},
                                   {0, 40, 60, 44}, {31, 2, 33, 9},   {70, 50, 90, 70}, {95, -5, 96, 3},
                                   {10, 12, 12, 12}, {40, 52, 41, 56}, {97, 10, 99, 20}, {92, 30, 98, 33},
                                   {41, 50, 42, 51}, {41, 20, 42, 49}, {3, 20, 4, 25},  {3, 30, 5, 35}};
    const std::vector<COLORREF> colors{Blue, Blue, Blue, Red, Red, Blue, Red, Red,
                                       Blue, Red, Blue, Red, Blue, Blue, Red, Red};
    for (const CRect clip : {CRect{0, 0, 100, 60}, CRect{12, 8, 80, 52}}) {
        const auto paint = [&](const std::function<void(Graphics&)>& fill) {
            return Draw([&](Graphics& g) {
                g.IntersectClipRect(clip);
                fill(g);
            });
        };
        const QImage together = paint([&](Graphics& g) { g.FillSolidRects(rects, Blue); });
        const QImage oneByOne = paint([&](Graphics& g) {
            for (const CRect& rect : rects)
                g.FillSolidRect(rect, Blue);
        });
        EXPECT_EQ(together, oneByOne) << clip.left;
        EXPECT_TRUE(IsColor(together, 15, 25, Blue));

        const QImage mixed = paint([&](Graphics& g) { g.FillSolidRects(rects, colors); });
        const QImage mixedOneByOne = paint([&](Graphics& g) {
            for (std::size_t i = 0; i < rects.size(); ++i)
                g.FillSolidRect(rects[i], colors[i]);
        });
        EXPECT_EQ(mixed, mixedOneByOne) << clip.left;
        EXPECT_TRUE(IsColor(mixed, 15, 25, Red));
    }
}

// Runs of neighbouring columns go straight to the image a tile at a time:
// from left of the image to past its right edge, across tiles, with empty
// runs, cut by the clip and the image, over narrow columns still waiting in
// other colours: the same pixels as a one-pixel fill a run.
TEST(QtGraphicsTest, ColumnRunsCoverWhatTheirFillsCover)
{
    std::vector<Graphics::ColumnRun> runs;
    std::vector<COLORREF> colors;
    for (int i = 0; i < 110; ++i) {
        const int top = (i * 37) % 70 - 8;
        runs.push_back(i % 7 == 3 ? Graphics::ColumnRun{20, 20} : Graphics::ColumnRun{top, top + 1 + i % 23});
        colors.push_back(i % 3 == 0 ? Red : Blue);
    }
    constexpr int kLeft = -5;
    for (const CRect clip : {CRect{0, 0, 100, 60}, CRect{12, 8, 80, 52}}) {
        const auto paint = [&](const std::function<void(Graphics&)>& fill) {
            return Draw([&](Graphics& g) {
                g.IntersectClipRect(clip);
                for (int x = 0; x < 100; x += 3)
                    g.FillSolidRect({x, 5, x + 1, 45}, RGB(0, 128, 0));
                fill(g);
            });
        };
        const auto oneByOne = [&](bool ownColors) {
            return paint([&](Graphics& g) {
                for (std::size_t i = 0; i < runs.size(); ++i)
                    g.FillSolidRect({kLeft + static_cast<int>(i), runs[i].top, kLeft + static_cast<int>(i) + 1, runs[i].bottom},
                                    ownColors ? colors[i] : Red);
            });
        };
        EXPECT_EQ(paint([&](Graphics& g) { g.FillColumnRuns(kLeft, runs, Red); }), oneByOne(false)) << clip.left;
        EXPECT_EQ(paint([&](Graphics& g) { g.FillColumnRuns(kLeft, runs, colors); }), oneByOne(true)) << clip.left;
        // Surfaces without a way of their own fill them as rectangles.
        EXPECT_EQ(paint([&](Graphics& g) { g.Graphics::FillColumnRuns(kLeft, runs, colors); }), oneByOne(true))
            << clip.left;
    }
}

namespace {

// A widget that paints through QtGraphics, all of itself whatever part is
// being repainted (Qt keeps its own drawing to that part).
class GraphicsWidget : public QWidget {
public:
    explicit GraphicsWidget(std::function<void(Graphics&)> draw) : m_draw(std::move(draw)) {}

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        QtGraphics graphics(painter, QtConvert::ToCRect(rect()));
        m_draw(graphics);
    }

private:
    std::function<void(Graphics&)> m_draw;
};

}   // namespace

// A widget is drawn into its window's image at its place: narrow columns and
// grid lines written straight into those pixels land where Qt's own fills
// land, and only inside the part being repainted.
TEST(QtGraphicsTest, AWidgetsColumnsLandAtItsPlaceInTheWindowAndOnlyWhereRepainted)
{
    const std::vector<CRect> columns{{3, 0, 4, 60}, {17, 5, 18, 40}, {18, 30, 19, 59}, {40, 2, 41, 9}, {69, 0, 70, 60}};
    const auto draw = [&](Graphics& g) {
        g.FillSolidRect({0, 0, 70, 60}, White);
        g.FillSolidRects(columns, Red);
        g.DrawLine({0, 20}, {70, 20}, Pen{Pen::Solid, 1, Blue});
    };
    GraphicsWidget widget(draw);
    widget.resize(70, 60);
    const QPoint place(13, 21);
    for (const QRegion& repainted : {QRegion(0, 0, 70, 60), QRegion(10, 15, 30, 20)}) {
        QImage window(100, 90, QImage::Format_ARGB32_Premultiplied);
        window.fill(Qt::black);
        widget.render(&window, place, repainted);
        QImage expected(100, 90, QImage::Format_ARGB32_Premultiplied);
        expected.fill(Qt::black);
        QPainter painter(&expected);
        // The repainted part's corner lands at `place`.
        const QPoint origin = place - repainted.boundingRect().topLeft();
        painter.setClipRegion(repainted.translated(origin));
        painter.translate(origin);
        painter.fillRect(QRect(0, 0, 70, 60), Qt::white);
        for (const CRect& column : columns)
            painter.fillRect(QtConvert::ToQRect(column), Qt::red);
        painter.fillRect(QRect(0, 20, 70, 1), Qt::blue);
        painter.end();
        EXPECT_EQ(window, expected) << repainted.boundingRect().width();
    }
}

// Fills written into the image wait to be written a band at a time; Qt's
// own drawing between them must still land over the fills before it and
// under the fills after it, everywhere on a picture of several bands and
// blocks: the same pixels as Qt alone draws on a pixmap.
TEST(QtGraphicsTest, DirectFillsAndQtDrawingKeepTheirOrder)
{
    constexpr int kWidth = 600;
    constexpr int kHeight = 130;
    std::vector<CRect> columns;
    for (int x = 1; x < kWidth; x += 3)
        columns.push_back({x, 10 + x % 50, x + 1, 70 + x % 45});
    Image picture(6, 6, 0xFF00A000);
    picture.SetPixel(2, 2, 0x00000000);
    const auto paint = [&](Graphics& g) {
        g.FillSolidRect({0, 0, kWidth, kHeight}, RGB(250, 250, 240));
        g.FillSolidRects(columns, Blue);
        g.SetBkMode(Graphics::BkMode::Transparent);
        g.SetTextColor(Red);
        CRect label{280, 30, 400, 50};
        g.DrawText(L"Wolumen", label, DT_SINGLELINE | DT_NOPREFIX);
        g.FillSolidRect({290, 35, 291, 60}, Blue);
        g.FillAlphaRect({250, 0, 350, kHeight}, Blue, 100);
        g.DrawLine({0, 100}, {kWidth, 20}, Pen{Pen::Solid, 2, Red});
        g.FillSolidRect({0, 64, kWidth, 66}, RGB(0, 128, 0));
        g.Save();
        g.IntersectClipRect({100, 20, 500, 90});
        const std::vector<CPoint> line{{90, 80}, {300, 25}, {520, 85}};
        g.DrawPolyline(line, Pen{Pen::Dash, 1, RGB(0, 0, 0)});
        g.FillSolidRects(columns, std::vector<COLORREF>(columns.size(), Red));
        g.Restore();
        g.DrawImage(picture, CPoint{520, 100});
        g.FillSolidRect({522, 102, 524, 200}, Red);
        g.SetBkMode(Graphics::BkMode::Opaque);
        g.SetBkColor(RGB(255, 255, 0));
        CRect boxed{10, 105, 200, 125};
        g.DrawText(L"Kurs odniesienia", boxed, DT_SINGLELINE);
        g.DrawLine({15, 100}, {15, 128}, Pen{Pen::Solid, 1, Blue});
    };
    QImage direct(kWidth, kHeight, QImage::Format_RGB32);
    QPixmap byQt(kWidth, kHeight);
    for (QPaintDevice* device : std::initializer_list<QPaintDevice*>{&direct, &byQt}) {
        QPainter painter(device);
        QtGraphics graphics(painter, CRect{0, 0, kWidth, kHeight});
        paint(graphics);
    }
    EXPECT_EQ(direct, byQt.toImage().convertToFormat(QImage::Format_RGB32));
}

// Cached lines blended straight into an image's pixels come out as Qt
// draws them: placed where Qt rounds a line to, over fills waiting beneath,
// cut by the clip and by a rectangle shorter than the line. An image kept
// unpremultiplied goes through Qt and is the reference.
TEST(QtGraphicsTest, LinesBlendedIntoPixelsAreQtsOwn)
{
    constexpr int kWidth = 300;
    constexpr int kHeight = 90;
    const auto paint = [](Graphics& g) {
        g.FillSolidRect({0, 0, kWidth, kHeight}, RGB(250, 250, 240));
        g.FillSolidRect({0, 20, kWidth, 40}, RGB(0, 140, 60));
        g.SetBkMode(Graphics::BkMode::Transparent);
        g.SetFont(Font{L"Arial", -12, Font::Normal});
        const wchar_t* texts[] = {L"123,45", L"Wolumen", L"-0,07%", L"Kurs"};
        const unsigned formats[] = {DT_RIGHT | DT_VCENTER, DT_CENTER | DT_VCENTER, DT_LEFT, DT_RIGHT | DT_BOTTOM};
        const COLORREF colours[] = {RGB(200, 30, 30), RGB(255, 255, 255), RGB(0, 0, 0), RGB(30, 60, 200)};
        for (const int shift : {0, 33}) {
            if (shift != 0) {
                g.Save();
                g.IntersectClipRect({35, 0, 180, 62});
            }
            for (int i = 0; i < 4; ++i) {
                g.SetTextColor(colours[i]);
                CRect cell{i * 71 + 3, 10 + i * 5 + shift, i * 71 + 68, 29 + i * 5 + shift};
                g.DrawText(texts[i], cell, formats[i] | DT_SINGLELINE | DT_NOPREFIX);
            }
            if (shift != 0)
                g.Restore();
        }
        CRect shorter{200, 70, 290, 70 + g.GetTextExtent(L"Ogryg").cy - 4};
        g.DrawText(L"Ogryg", shorter, DT_SINGLELINE | DT_NOPREFIX);
    };
    const auto draw = [&](QImage::Format format) {
        QImage image(kWidth, kHeight, format);
        image.fill(Qt::black);
        QPainter painter(&image);
        {
            QtGraphics graphics(painter, CRect{0, 0, kWidth, kHeight});
            paint(graphics);
        }
        painter.end();
        return image.convertToFormat(QImage::Format_RGB32);
    };
    const QImage byQt = draw(QImage::Format_ARGB32);
    EXPECT_EQ(draw(QImage::Format_RGB32), byQt);
    EXPECT_EQ(draw(QImage::Format_ARGB32_Premultiplied), byQt);
}

// What waits is written when the drawing ends, also where a clip left
// narrowed at the end no longer reaches.
TEST(QtGraphicsTest, WaitingFillsAreWrittenWhateverClipIsLeft)
{
    const QImage image = Draw([](Graphics& g) {
        g.FillSolidRect({0, 0, 100, 60}, Blue);
        g.FillSolidRect({70, 5, 71, 50}, Red);
        g.IntersectClipRect({0, 0, 10, 10});
    });
    EXPECT_TRUE(IsColor(image, 50, 40, Blue));
    EXPECT_TRUE(IsColor(image, 70, 30, Red));
}

TEST(QtGraphicsTest, TextMeasuresAsItDraws)
{
    QImage unused = Draw([](Graphics& g) {
        g.SetFont(Font{L"Arial", -12, Font::Normal});
        const CSize extent = g.GetTextExtent(L"Kurs odniesienia");
        EXPECT_GT(extent.cx, 40);
        EXPECT_GE(extent.cy, 12);
        CRect one{5, 5, 6, 6};
        EXPECT_EQ(g.DrawText(L"Kurs odniesienia", one, DT_SINGLELINE | DT_CALCRECT), extent.cy);
        EXPECT_EQ(one, (CRect{5, 5, 5 + extent.cx, 5 + extent.cy}));
        CRect two{0, 0, 1000, 1};
        g.DrawText(L"Kurs\nodniesienia", two, DT_CALCRECT);
        EXPECT_EQ(two.Height(), 2 * extent.cy) << "without DT_SINGLELINE a line feed starts a line";
        CRect prefixed{0, 0, 1, 1}, plain{0, 0, 1, 1};
        g.DrawText(L"&Plik", prefixed, DT_SINGLELINE | DT_CALCRECT);
        g.DrawText(L"&Plik", plain, DT_SINGLELINE | DT_NOPREFIX | DT_CALCRECT);
        EXPECT_LT(prefixed.Width(), plain.Width()) << "& marks a mnemonic unless DT_NOPREFIX";
        // Widths are kept by font: the same text measures anew in another one.
        g.SetFont(Font{L"Arial", -24, Font::Bold});
        EXPECT_GT(g.GetTextExtent(L"Kurs odniesienia").cx, extent.cx);
        g.SetFont(Font{L"Arial", -12, Font::Normal});
        EXPECT_EQ(g.GetTextExtent(L"Kurs odniesienia"), extent);
    });
}

TEST(QtGraphicsTest, TextIsPlacedByItsFormat)
{
    auto inkOf = [](unsigned format, Graphics::BkMode mode = Graphics::BkMode::Transparent) {
        return InkOf(Draw([&](Graphics& g) {
            g.SetBkMode(mode);
            g.SetBkColor(Blue);
            CRect rect{10, 10, 90, 50};
            g.DrawText(L"Wolumen", rect, format);
        }));
    };
    const QRect topLeft = inkOf(DT_SINGLELINE);
    const QRect centred = inkOf(DT_SINGLELINE | DT_CENTER | DT_VCENTER);
    const QRect right = inkOf(DT_SINGLELINE | DT_RIGHT | DT_BOTTOM);
    const QRect notSingle = inkOf(DT_CENTER | DT_VCENTER);
    ASSERT_FALSE(topLeft.isEmpty());
    EXPECT_LT(topLeft.left(), 13);
    EXPECT_LT(topLeft.top(), 20);
    EXPECT_NEAR(centred.center().x(), 50, 3);
    EXPECT_NEAR(centred.center().y(), 30, 4);
    EXPECT_GT(right.right(), 85);
    EXPECT_GT(right.bottom(), 40);
    EXPECT_EQ(notSingle.top(), topLeft.top()) << "DT_VCENTER counts only for single lines";

    const QRect opaque = inkOf(DT_SINGLELINE, Graphics::BkMode::Opaque);
    EXPECT_TRUE(opaque.contains(topLeft));
    EXPECT_GT(opaque.width() * opaque.height(), topLeft.width() * topLeft.height());

    const QRect elided = InkOf(Draw([](Graphics& g) {
        g.SetBkMode(Graphics::BkMode::Transparent);
        CRect rect{10, 10, 40, 30};
        g.DrawText(L"Wartość obrotu sesji", rect, DT_SINGLELINE | DT_END_ELLIPSIS);
    }));
    EXPECT_LE(elided.right(), 40);

    // A plain line taller than its rectangle is cut at the rectangle's bottom.
    const QRect tall = InkOf(Draw([](Graphics& g) {
        g.SetBkMode(Graphics::BkMode::Transparent);
        g.SetFont(Font{L"Arial", -16, Font::Normal});
        CRect rect{10, 10, 90, 10 + g.GetTextExtent(L"Ogryg").cy - 4};
        g.DrawText(L"Ogryg", rect, DT_SINGLELINE | DT_NOPREFIX | DT_CENTER);
    }));
    ASSERT_FALSE(tall.isEmpty());
    EXPECT_LT(tall.bottom(), 10 + QFontMetrics(QtConvert::ToQFont(Font{L"Arial", -16, Font::Normal})).height() - 4);
}

// An empty line has no picture to paint on; drawing it must stay silent.
TEST(QtGraphicsTest, AnEmptyLineDrawsNothingAndWarnsNothing)
{
    QtWarningLog warnings;
    Draw([](Graphics& g) {
        g.SetBkMode(Graphics::BkMode::Transparent);
        CRect rect{10, 10, 90, 30};
        g.DrawText(L"", rect, DT_SINGLELINE | DT_NOPREFIX);
        g.DrawText(L"", rect, DT_SINGLELINE | DT_NOPREFIX | DT_END_ELLIPSIS);
    });
    EXPECT_EQ(QtWarningLog::All(), "");
}

} // namespace
