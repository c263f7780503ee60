#include "platform/qt/icons/Glyphs.h"

#include "platform/qt/icons/IconCanvas.h"

#include <QtMath>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <span>
#include <vector>

namespace {

// One flat palette for every icon.
const QColor kInk(0x3A, 0x46, 0x54);
const QColor kPaper(0xFF, 0xFF, 0xFF);
const QColor kBlue(0x2F, 0x6F, 0xB5);
const QColor kLightBlue(0xD6, 0xE6, 0xF7);
const QColor kGreen(0x2E, 0x9A, 0x4E);
const QColor kLightGreen(0xD9, 0xF0, 0xDF);
const QColor kRed(0xD0, 0x43, 0x3A);
const QColor kLightRed(0xF8, 0xDD, 0xDA);
const QColor kOrange(0xE8, 0x91, 0x2D);
const QColor kYellow(0xF2, 0xC2, 0x30);
const QColor kDarkYellow(0xC9, 0x95, 0x12);
const QColor kPurple(0x7B, 0x5B, 0xB6);
const QColor kGrey(0x8A, 0x96, 0xA3);
const QColor kLightGrey(0xE2, 0xE7, 0xEC);
const QColor kScreen(0x26, 0x32, 0x3E);
const QColor kDeepBlue(0x12, 0x3C, 0x75);
const QColor kTileBlue(0x23, 0x64, 0xAE);
const QColor kNone;

// A window: outline, blue title bar, white client area.
void Window(IconCanvas& c, qreal x, qreal y, qreal w, qreal h)
{
    c.Box(x, y, w, h, kPaper, kInk);
    c.Fill(x + 1, y + 1, w - 2, 2, kBlue);
}

// Badges sit in the lower right corner on a white halo.
void Halo(IconCanvas& c, qreal cx, qreal cy, qreal r) { c.Circle(cx, cy, r + 1, kPaper); }

void PlusBadge(IconCanvas& c)
{
    c.Fill(10, 8, 4, 8, kPaper);
    c.Fill(8, 10, 8, 4, kPaper);
    c.Fill(11, 9, 2, 6, kGreen);
    c.Fill(9, 11, 6, 2, kGreen);
}

void CrossBadge(IconCanvas& c)
{
    c.Line({{9.5, 9.5}, {14.5, 14.5}}, kPaper, 4);
    c.Line({{9.5, 14.5}, {14.5, 9.5}}, kPaper, 4);
    c.Line({{9.5, 9.5}, {14.5, 14.5}}, kRed, 2);
    c.Line({{9.5, 14.5}, {14.5, 9.5}}, kRed, 2);
}

// A "5" on an orange disc: the version-5 formats.
void FiveBadge(IconCanvas& c)
{
    Halo(c, 12, 12, 4);
    c.Circle(12, 12, 4, kOrange);
    c.Fill(10.5, 9.5, 3, 1, kPaper);
    c.Fill(10.5, 9.5, 1, 3, kPaper);
    c.Fill(10.5, 11.5, 3, 1, kPaper);
    c.Fill(12.5, 11.5, 1, 3, kPaper);
    c.Fill(10.5, 13.5, 3, 1, kPaper);
}

void Axes(IconCanvas& c)
{
    c.Fill(1, 1, 1, 14, kInk);
    c.Fill(1, 14, 14, 1, kInk);
}

QPainterPath BellPath()
{
    QPainterPath bell;
    bell.moveTo(2.5, 12);
    bell.lineTo(13.5, 12);
    bell.lineTo(12, 10);
    bell.lineTo(12, 7);
    bell.cubicTo(12, 4, 10.5, 2.5, 8, 2.5);
    bell.cubicTo(5.5, 2.5, 4, 4, 4, 7);
    bell.lineTo(4, 10);
    bell.closeSubpath();
    return bell;
}

void Floppy(IconCanvas& c)
{
    QPainterPath body;
    body.moveTo(1.5, 1.5);
    body.lineTo(12, 1.5);
    body.lineTo(14.5, 4);
    body.lineTo(14.5, 14.5);
    body.lineTo(1.5, 14.5);
    body.closeSubpath();
    c.Shape(body, kBlue, kInk);
    c.Fill(4, 2, 7, 4, kLightGrey);
    c.Fill(8, 3, 2, 2, kBlue);
    c.Fill(3, 9, 10, 5, kPaper);
    c.Fill(4, 10.5, 8, 1, kLightGrey);
}

void Folder(IconCanvas& c)
{
    c.Fill(1, 3, 6, 2, kDarkYellow);
    c.Box(1, 4, 14, 10, kYellow, kInk);
    c.Fill(2, 5, 12, 1, kDarkYellow);
}

// A small window or a desktop of tiled windows, in the upper part of the
// folder or floppy.
void SmallWindow(IconCanvas& c)
{
    c.Push(5, 5, 0.5);
    Window(c, 0, 0, 14, 12);
    c.Pop();
}

void Desktop(IconCanvas& c)
{
    c.Push(4, 5, 0.5);
    c.Box(0, 0, 16, 12, kPaper, kInk);
    c.Fill(2, 2, 5, 3, kBlue);
    c.Fill(9, 2, 5, 3, kGreen);
    c.Fill(2, 7, 5, 3, kOrange);
    c.Fill(9, 7, 5, 3, kBlue);
    c.Pop();
}

// A page with a folded corner.
void Page(IconCanvas& c)
{
    QPainterPath page;
    page.moveTo(2.5, 0.5);
    page.lineTo(10, 0.5);
    page.lineTo(13.5, 4);
    page.lineTo(13.5, 15.5);
    page.lineTo(2.5, 15.5);
    page.closeSubpath();
    c.Shape(page, kPaper, kInk);
    QPainterPath fold;
    fold.moveTo(10, 0.5);
    fold.lineTo(10, 4);
    fold.lineTo(13.5, 4);
    c.Shape(fold, kLightGrey, kInk);
}

void Gear(IconCanvas& c, qreal cx, qreal cy, qreal r, const QColor& colour)
{
    QPainterPath gear;
    const int teeth = 8;
    for (int i = 0; i < teeth * 2; ++i) {
        const qreal angle = (i - 0.5) * M_PI / teeth;
        const qreal radius = (i % 2 == 0) ? r : r * 0.72;
        const qreal next = (i + 0.5) * M_PI / teeth;
        const QPointF a(cx + radius * qCos(angle), cy + radius * qSin(angle));
        const QPointF b(cx + radius * qCos(next), cy + radius * qSin(next));
        if (i == 0)
            gear.moveTo(a);
        else
            gear.lineTo(a);
        gear.lineTo(b);
    }
    gear.closeSubpath();
    c.Shape(gear, colour, kNone);
    QPainterPath hole;
    hole.addEllipse(QPointF(cx, cy), r * 0.3, r * 0.3);
    c.Clear(hole);
}

// A circular arrow turning clockwise from the top.
void TurnArrow(IconCanvas& c, const QColor& colour, bool backwards)
{
    QPainterPath arc;
    arc.arcMoveTo(QRectF(3, 3, 10, 10), backwards ? 120 : 60);
    arc.arcTo(QRectF(3, 3, 10, 10), backwards ? 120 : 60, backwards ? 270 : -270);
    c.Shape(arc, kNone, colour, 1.6);
    const QPointF end = arc.currentPosition();
    const QPointF along = backwards ? QPointF(end.x() + 1, end.y() + 2) : QPointF(end.x() - 1, end.y() + 2);
    c.ArrowHead(along, end + (end - along) * 0.8, 4, colour);
}

void Palette(IconCanvas& c)
{
    QPainterPath palette;
    palette.addEllipse(QRectF(1, 2.5, 14, 11.5));
    c.Shape(palette, QColor(0xF3, 0xE3, 0xC3), kInk);
    QPainterPath thumb;
    thumb.addEllipse(QPointF(10.5, 10.5), 1.6, 1.6);
    c.Clear(thumb);
    c.Ring(10.5, 10.5, 1.6, kInk);
    c.Circle(4.5, 7, 1.4, kRed);
    c.Circle(7.5, 5, 1.4, kYellow);
    c.Circle(11, 6, 1.4, kBlue);
    c.Circle(5.5, 10.8, 1.4, kGreen);
}


// The letter A of the font commands, in the upper left part of the cell
// (or the whole cell when `scale` is 1), with room for a bar below it.
void LetterA(IconCanvas& c, qreal x, qreal scale)
{
    c.Push(x, 0, scale);
    c.Line({{2, 12}, {6.5, 1.5}, {11, 12}}, kInk, 2);
    c.Line({{4, 8.5}, {9, 8.5}}, kInk, 1.5);
    c.Pop();
}

// A small filled triangle at the right: up for rising, down for falling.
void Trend(IconCanvas& c, bool rising)
{
    if (rising)
        c.ArrowHead({13, 9}, {13, 3}, 6, kGreen);
    else
        c.ArrowHead({13, 3}, {13, 9}, 6, kRed);
}

// A bucket's colour square: the background of the colour commands.
void ColourSquare(IconCanvas& c, const QColor& fill)
{
    c.Box(1, 3, 10, 10, fill, kInk);
}

// The chart wizard's button images share one 64x48 layout: a white card,
// a plot above and, for the scale types, a time axis below.
void ChartCard(IconCanvas& c) { c.Box(1, 1, 62, 46, kPaper, kGrey); }

void PlotFrame(IconCanvas& c)
{
    for (qreal y : {11.0, 20.0, 29.0})
        c.Fill(7, y, 52, 1, kLightGrey);
    c.Fill(6, 5, 1, 36, kGrey);
    c.Fill(6, 40, 53, 1, kGrey);
}

// One session of the bar and candle images, in pixel rows (smaller is
// higher), drawn about column `x`.
struct Session {
    qreal x;
    qreal open;
    qreal high;
    qreal low;
    qreal close;
    bool Rising() const { return close < open; }
    QColor Colour() const { return Rising() ? kGreen : kRed; }
};

constexpr Session kSessions[] = {
    {14, 32, 22, 36, 25}, {24, 22, 18, 34, 30}, {34, 29, 12, 32, 17}, {44, 16, 11, 28, 24}, {54, 23, 6, 26, 9},
};

constexpr qreal kAxisRow = 36;

// The time axis of the scale images with a tick at each of `ticks`.
void TimeAxis(IconCanvas& c, std::span<const qreal> ticks)
{
    c.Fill(5, kAxisRow, 55, 1, kInk);
    for (qreal x : ticks)
        c.Fill(x, kAxisRow + 1, 1, 4, kInk);
}

// A price line through one point above each tick.
QPolygonF PricesAtTicks(std::span<const qreal> ticks, std::span<const qreal> rows)
{
    QPolygonF line;
    for (size_t i = 0; i < ticks.size() && i < rows.size(); ++i)
        line << QPointF(ticks[i] + 0.5, rows[i]);
    return line;
}

constexpr qreal kEvenTicks[] = {8, 15, 22, 29, 36, 43, 50, 57};
constexpr qreal kEvenPrices[] = {27, 21, 24, 14, 17, 22, 16, 9};

void EvenScale(IconCanvas& c)
{
    ChartCard(c);
    TimeAxis(c, kEvenTicks);
    c.Line(PricesAtTicks(kEvenTicks, kEvenPrices), kBlue, 2);
}

void Padlock(IconCanvas& c, qreal x, qreal y)
{
    QPainterPath shackle;
    shackle.moveTo(x + 2, y + 7);
    shackle.lineTo(x + 2, y + 4.5);
    shackle.cubicTo(x + 2, y + 0.5, x + 9, y + 0.5, x + 9, y + 4.5);
    shackle.lineTo(x + 9, y + 7);
    c.Shape(shackle, kNone, kInk, 2);
    c.Box(x, y + 6, 11, 9, kYellow, kInk);
    c.Fill(x + 5, y + 9, 1, 3, kInk);
}

} // namespace

namespace Glyphs {

void Chart(IconCanvas& c)
{
    Window(c, 1, 2, 14, 12);
    QPainterPath area;
    area.moveTo(2, 13);
    area.lineTo(2, 11);
    area.lineTo(5.5, 8);
    area.lineTo(8.5, 10);
    area.lineTo(14, 5);
    area.lineTo(14, 13);
    area.closeSubpath();
    c.Shape(area, kLightBlue, kNone);
    c.Line({{2, 11}, {5.5, 8}, {8.5, 10}, {14, 5}}, kBlue, 1.3);
}

void Table(IconCanvas& c)
{
    c.Box(1, 2, 14, 12, kPaper, kInk);
    c.Fill(2, 3, 12, 3, kBlue);
    c.Fill(6, 6, 1, 7, kGrey);
    c.Fill(10, 6, 1, 7, kGrey);
    c.Fill(2, 9, 12, 1, kGrey);
}

void OrdersSheet(IconCanvas& c)
{
    c.Box(1, 2, 14, 12, kPaper, kInk);
    c.Fill(2, 3, 12, 3, kBlue);
    c.Fill(2, 6, 6, 7, kLightGreen);
    c.Fill(8, 6, 6, 7, kLightRed);
    for (qreal y : {7.0, 9.0, 11.0}) {
        c.Fill(3, y, 3, 1, kGreen);
        c.Fill(10, y, 3, 1, kRed);
    }
}

void Details(IconCanvas& c)
{
    Window(c, 1, 2, 14, 12);
    for (qreal y : {6.0, 8.0, 10.0, 12.0}) {
        c.Fill(3, y, 3, 1, kGrey);
        c.Fill(7, y, 6, 1, kInk);
    }
}

void Offers(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kInk);
    const qreal bids[] = {2, 3, 4, 5};
    const qreal asks[] = {6, 4, 3, 2};
    for (int row = 0; row < 4; ++row) {
        const qreal y = 2.5 + row * 3;
        c.Fill(7 - bids[row], y, bids[row], 2, kGreen);
        c.Fill(8, y, asks[row], 2, kRed);
    }
    c.Fill(7, 2, 1, 12, kInk);
}

void Trades(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kInk);
    const bool rising[] = {true, false, true};
    for (int row = 0; row < 3; ++row) {
        const qreal y = 3 + row * 4;
        QPainterPath mark;
        if (rising[row]) {
            mark.moveTo(2.5, y + 3);
            mark.lineTo(6.5, y + 3);
            mark.lineTo(4.5, y);
        } else {
            mark.moveTo(2.5, y);
            mark.lineTo(6.5, y);
            mark.lineTo(4.5, y + 3);
        }
        mark.closeSubpath();
        c.Shape(mark, rising[row] ? kGreen : kRed, kNone);
        c.Fill(8, y + 1, 5, 1, kInk);
    }
}

void TradesMonitor(IconCanvas& c)
{
    c.Box(1, 2, 14, 10, kScreen, kInk);
    c.Line({{2, 8}, {5, 8}, {6.5, 4.5}, {8.5, 10}, {10, 6.5}, {14, 6.5}}, QColor(0x5C, 0xD6, 0x7E), 1.2);
    c.Fill(6, 12, 4, 1, kInk);
    c.Fill(4, 13, 8, 1.5, kInk);
}

void Statistics(IconCanvas& c)
{
    c.Fill(2, 9, 3, 5, kBlue);
    c.Fill(7, 4, 3, 10, kGreen);
    c.Fill(12, 7, 3, 7, kOrange);
    c.Fill(1, 14, 14, 1, kInk);
}

void NewWindow(IconCanvas& c)
{
    Window(c, 1, 1, 12, 11);
    PlusBadge(c);
}

void Inspector(IconCanvas& c)
{
    c.Circle(6.5, 6.5, 4.5, kLightBlue);
    c.Line({{3.5, 8}, {5.5, 6}, {7, 7}, {9.5, 4.5}}, kBlue, 1);
    c.Ring(6.5, 6.5, 4.5, kInk, 1.4);
    c.Line({{10, 10}, {14.5, 14.5}}, kInk, 2.4);
}

void Crosshair(IconCanvas& c)
{
    c.Fill(7, 0, 1, 5, kBlue);
    c.Fill(7, 10, 1, 6, kBlue);
    c.Fill(0, 7, 5, 1, kBlue);
    c.Fill(10, 7, 6, 1, kBlue);
    c.Ring(7.5, 7.5, 3.5, kRed, 1.2);
    c.Fill(7, 7, 1, 1, kRed);
}

void Ruler(IconCanvas& c)
{
    c.Push(8, 8);
    QPainterPath body;
    body.addRect(QRectF(-7.5, -2.5, 15, 5));
    QTransform turn;
    turn.rotate(-45);
    c.Shape(turn.map(body), kYellow, kInk);
    for (int i = -2; i <= 2; ++i) {
        const qreal x = i * 2.5;
        const qreal length = (i % 2 == 0) ? 2.2 : 1.4;
        const QPointF from = turn.map(QPointF(x, 2.5));
        const QPointF to = turn.map(QPointF(x, 2.5 - length));
        c.Line({from, to}, kInk, 0.9);
    }
    c.Pop();
}

void Bell(IconCanvas& c)
{
    c.Shape(BellPath(), kYellow, kInk);
    c.Circle(8, 13.3, 1.5, kInk);
}

void NewAlert(IconCanvas& c)
{
    Bell(c);
    PlusBadge(c);
}

void AlertsManager(IconCanvas& c)
{
    c.Push(0, 0, 0.75);
    Bell(c);
    c.Pop();
    c.Box(7, 8, 8, 7, kPaper, kInk);
    for (qreal y : {10.0, 12.0}) {
        c.Fill(9, y, 1, 1, kBlue);
        c.Fill(11, y, 3, 1, kInk);
    }
}

namespace {

// The alert's bell, three quarters high, in the upper left corner, so that
// a badge fits beside it.
void SmallBell(IconCanvas& c)
{
    c.Push(0, 0, 0.75);
    Bell(c);
    c.Pop();
}

} // namespace

void AlertActive(IconCanvas& c)
{
    SmallBell(c);
    Halo(c, 11.5, 11.5, 4);
    c.Circle(11.5, 11.5, 4, kGreen);
    c.Line({{9.3, 11.6}, {11, 13.3}, {13.8, 9.8}}, kPaper, 1.4);
}

void AlertOnlyOnce(IconCanvas& c)
{
    SmallBell(c);
    Halo(c, 11.5, 11.5, 4);
    c.Circle(11.5, 11.5, 4, kBlue);
    c.Fill(11, 9, 1.5, 5.5, kPaper);
    c.Line({{10, 10.5}, {11.5, 9.2}}, kPaper, 1.2);
}

void AlertSynchronous(IconCanvas& c)
{
    SmallBell(c);
    c.Circle(11.5, 11.5, 5, kPaper);
    c.Line({{7.5, 11}, {8.5, 8.7}, {11.5, 7.5}, {14, 8.5}}, kBlue, 1.2);
    c.ArrowHead({12.5, 7.8}, {15.2, 9.5}, 3, kBlue);
    c.Line({{15.5, 12}, {14.5, 14.3}, {11.5, 15.5}, {9, 14.5}}, kGreen, 1.2);
    c.ArrowHead({10.5, 15.2}, {7.8, 13.5}, 3, kGreen);
}

void DeleteAlert(IconCanvas& c)
{
    SmallBell(c);
    CrossBadge(c);
}

void EditAlert(IconCanvas& c)
{
    SmallBell(c);
    // A pencil lying from the lower left to the upper right.
    c.Line({{7.5, 14.5}, {14, 8}}, kPaper, 4.4);
    c.Line({{8.5, 13.5}, {13.5, 8.5}}, kOrange, 2.6);
    c.Line({{13.2, 8.8}, {14.4, 7.6}}, kRed, 2.6);
    c.ArrowHead({9, 13}, {6.8, 15.2}, 2.6, kInk);
}

void DeleteAllAlerts(IconCanvas& c)
{
    c.Push(4, 0, 0.62);
    Bell(c);
    c.Pop();
    c.Push(0, 3, 0.62);
    Bell(c);
    c.Pop();
    CrossBadge(c);
}

void ClearAlertsHistory(IconCanvas& c)
{
    // The history's rows, each with its side arrow.
    c.Box(1, 1, 11, 13, kPaper, kInk);
    for (qreal y : {3.0, 6.0, 9.0}) {
        c.Fill(3, y, 1, 1.5, y == 6.0 ? kRed : kGreen);
        c.Fill(5, y, 5, 1.5, kGrey);
    }
    CrossBadge(c);
}

void Windows(IconCanvas& c)
{
    Window(c, 4, 1, 11, 9);
    Window(c, 1, 5, 11, 9);
}

void CloseAllWindows(IconCanvas& c)
{
    Windows(c);
    CrossBadge(c);
}

void SwitchWindows(IconCanvas& c)
{
    Window(c, 1, 1, 8, 7);
    Window(c, 7, 8, 8, 7);
    c.Line({{11, 2}, {13.5, 2}, {13.5, 5}}, kGreen, 1.2);
    c.ArrowHead({13.5, 4}, {13.5, 6.5}, 2.5, kGreen);
    c.Line({{5, 14}, {2.5, 14}, {2.5, 11}}, kGreen, 1.2);
    c.ArrowHead({2.5, 12}, {2.5, 9.5}, 2.5, kGreen);
}

void MoveToScreen(IconCanvas& c)
{
    c.Fill(8, 2, 5, 2, kBlue);
    c.Box(7, 3, 8, 11, kLightGrey, kInk);
    Window(c, 1, 6, 7, 6);
    c.Line({{5, 9}, {11, 9}}, kGreen, 1.4);
    c.ArrowHead({10, 9}, {13.5, 9}, 3, kGreen);
}

void NewScreen(IconCanvas& c)
{
    c.Fill(1, 2, 6, 2, kBlue);
    c.Box(1, 3, 13, 10, kPaper, kInk);
    c.Fill(2, 4, 11, 1, kBlue);
    PlusBadge(c);
}

void StandardIndicators(IconCanvas& c)
{
    Axes(c);
    c.Line({{3, 6}, {7, 4}, {10, 5.5}, {14.5, 2.5}}, kGrey, 1);
    c.Line({{3, 12}, {7, 10}, {10, 11.5}, {14.5, 8.5}}, kGrey, 1);
    c.Line({{3, 9.5}, {5, 7}, {7, 8}, {9, 6.5}, {11, 9}, {14.5, 5}}, kBlue, 1.3);
}

void Averages(IconCanvas& c)
{
    Axes(c);
    c.Line({{3, 11}, {4.5, 7}, {6, 10}, {8, 6}, {9.5, 9}, {11.5, 4}, {13, 7}, {14.5, 3}}, kGrey, 1);
    QPainterPath average;
    average.moveTo(3, 10);
    average.cubicTo(7, 9, 10, 7.5, 14.5, 5);
    c.Shape(average, kNone, kOrange, 1.5);
}

void Oscillators(IconCanvas& c)
{
    Axes(c);
    c.Fill(3, 4, 12, 1, kLightRed);
    c.Fill(3, 11, 12, 1, kLightGreen);
    QPainterPath wave;
    wave.moveTo(3, 8);
    wave.cubicTo(4.5, 1, 6.5, 1, 8, 8);
    wave.cubicTo(9.5, 15, 11.5, 15, 13, 8);
    wave.lineTo(14.5, 5);
    c.Shape(wave, kNone, kBlue, 1.3);
}

void UserFormulas(IconCanvas& c)
{
    Axes(c);
    QPainterPath curve;
    curve.moveTo(3, 12);
    curve.cubicTo(6, 12, 6, 3, 12, 3);
    c.Shape(curve, kNone, kPurple, 1.4);
    Halo(c, 12, 12, 3.5);
    c.Circle(12, 10.5, 1.6, kPurple);
    QPainterPath shoulders;
    shoulders.moveTo(9, 15);
    shoulders.cubicTo(9, 12, 15, 12, 15, 15);
    shoulders.closeSubpath();
    c.Shape(shoulders, kPurple, kNone);
}

void DefaultParameters(IconCanvas& c)
{
    const qreal knobs[] = {10, 4, 8};
    for (int row = 0; row < 3; ++row) {
        const qreal y = 3 + row * 5;
        c.Fill(1, y, 14, 1, kGrey);
        c.Box(knobs[row], y - 2, 3, 5, kBlue, kInk);
    }
}

void FormulaEditor(IconCanvas& c)
{
    Page(c);
    for (qreal y : {5.0, 7.5, 10.0})
        c.Fill(4.5, y, 5, 1, kGrey);
    c.Push(8, 8);
    QPainterPath pencil;
    pencil.moveTo(-1, 7.5);
    pencil.lineTo(-1.5, 5.5);
    pencil.lineTo(4.5, -0.5);
    pencil.lineTo(6, 1);
    pencil.lineTo(0, 7);
    pencil.closeSubpath();
    c.Shape(pencil, kOrange, kInk, 0.9);
    c.Pop();
}

void Exit(IconCanvas& c)
{
    QPainterPath arc;
    arc.arcMoveTo(QRectF(2.5, 3, 11, 11), 60);
    arc.arcTo(QRectF(2.5, 3, 11, 11), 60, 300);
    c.Shape(arc, kNone, kRed, 1.8);
    c.Fill(7.1, 1, 1.8, 7, kRed);
}

void Update(IconCanvas& c)
{
    TurnArrow(c, kGreen, false);
    c.Fill(7.5, 5.5, 1, 4, kBlue);
    c.ArrowHead({8, 7}, {8, 11}, 3, kBlue);
}

void Print(IconCanvas& c)
{
    c.Box(4, 1, 8, 6, kPaper, kInk);
    c.Box(1, 6, 14, 6, kGrey, kInk);
    c.Fill(11.5, 7.5, 2, 1, kGreen);
    c.Box(4, 10, 8, 5, kPaper, kInk);
    c.Fill(5.5, 12, 5, 1, kLightGrey);
}

void CsvFiles(IconCanvas& c)
{
    Page(c);
    c.Fill(4, 6, 8, 2, kGreen);
    for (qreal y : {9.0, 11.0, 13.0}) {
        c.Fill(4, y, 3, 1, kGrey);
        c.Fill(8, y, 4, 1, kGrey);
    }
}

void LockColumns(IconCanvas& c)
{
    Table(c);
    c.Push(7, 6, 0.6);
    c.Fill(-1, -1, 13, 17, kPaper);
    Padlock(c, 0, 0);
    c.Pop();
}

void InsertInstrument(IconCanvas& c)
{
    c.Push(0, 0, 0.8);
    Table(c);
    c.Pop();
    PlusBadge(c);
}

void DownloadHistory(IconCanvas& c)
{
    Page(c);
    c.Line({{4, 12}, {6.5, 9}, {8.5, 10.5}, {11.5, 6}}, kBlue, 1.2);
    c.Fill(9, 8, 6, 8, kPaper);
    c.Fill(11, 8.5, 2, 4, kGreen);
    QPainterPath head;
    head.moveTo(9, 12);
    head.lineTo(15, 12);
    head.lineTo(12, 15.5);
    head.closeSubpath();
    c.Shape(head, kGreen, kNone);
}

void OpenFolder(IconCanvas& c)
{
    Folder(c);
    QPainterPath front;
    front.moveTo(3, 7.5);
    front.lineTo(15.5, 7.5);
    front.lineTo(13.5, 14.5);
    front.lineTo(1.5, 14.5);
    front.closeSubpath();
    c.Shape(front, kYellow, kInk);
}

void About(IconCanvas& c)
{
    c.Circle(8, 8, 7, kBlue);
    c.Fill(7, 3.5, 2, 2, kPaper);
    c.Fill(7, 7, 2, 5.5, kPaper);
}

void Help(IconCanvas& c)
{
    c.Circle(8, 8, 7, kGreen);
    QPainterPath mark;
    mark.moveTo(5.5, 6.5);
    mark.cubicTo(5.5, 3, 10.5, 3, 10.5, 6);
    mark.cubicTo(10.5, 8, 8, 8, 8, 10);
    c.Shape(mark, kNone, kPaper, 1.8);
    c.Fill(7, 11, 2, 2, kPaper);
}

void Options(IconCanvas& c) { Gear(c, 8, 8, 7, kGrey); }

void OpenWindowFile(IconCanvas& c)
{
    Folder(c);
    SmallWindow(c);
}

void SaveWindow(IconCanvas& c)
{
    Floppy(c);
    SmallWindow(c);
}

void SaveWindowV5(IconCanvas& c)
{
    SaveWindow(c);
    FiveBadge(c);
}

void OpenDesktop(IconCanvas& c)
{
    Folder(c);
    Desktop(c);
}

void SaveDesktop(IconCanvas& c)
{
    Floppy(c);
    Desktop(c);
}

void SaveDesktopV5(IconCanvas& c)
{
    SaveDesktop(c);
    FiveBadge(c);
}

void DataSources(IconCanvas& c)
{
    QPainterPath base;
    base.addRect(QRectF(2, 3, 10, 9));
    base.addEllipse(QRectF(2, 10, 10, 4));
    c.Shape(base.simplified(), kBlue, kNone);
    QPainterPath top;
    top.addEllipse(QRectF(2, 1.5, 10, 4));
    c.Shape(top, kLightBlue, kInk, 0.8);
    QPainterPath band;
    band.moveTo(2, 7.5);
    band.cubicTo(2, 10, 12, 10, 12, 7.5);
    c.Shape(band, kNone, kLightBlue, 0.8);
    Halo(c, 12, 12, 3.5);
    Gear(c, 12, 12, 4, kInk);
}

void MinimizeRibbon(IconCanvas& c) { c.Line({{4, 10}, {8, 6}, {12, 10}}, kInk, 1.6); }

void ExpandRibbon(IconCanvas& c) { c.Line({{4, 6}, {8, 10}, {12, 6}}, kInk, 1.6); }

void Style(IconCanvas& c) { Palette(c); }

void CopyStyle(IconCanvas& c)
{
    c.Box(1, 1, 9, 10, kPaper, kInk);
    c.Box(5, 5, 9, 10, kPaper, kInk);
    c.Fill(6, 6, 7, 3, kBlue);
    c.Fill(6, 10, 7, 1, kOrange);
    c.Fill(6, 12, 5, 1, kGreen);
}

void SaveStyle(IconCanvas& c)
{
    Floppy(c);
    c.Push(5, 4.5, 0.55);
    Palette(c);
    c.Pop();
}

void DiscardStyle(IconCanvas& c)
{
    Palette(c);
    CrossBadge(c);
}

void RestoreStyle(IconCanvas& c) { TurnArrow(c, kBlue, true); }

void FontColour(IconCanvas& c)
{
    LetterA(c, 1, 1.0);
    c.Fill(1, 13, 14, 3, kRed);
}

void FontColourRising(IconCanvas& c)
{
    LetterA(c, 0, 0.85);
    Trend(c, true);
    c.Fill(1, 13, 14, 3, kGreen);
}

void FontColourFalling(IconCanvas& c)
{
    LetterA(c, 0, 0.85);
    Trend(c, false);
    c.Fill(1, 13, 14, 3, kRed);
}

void BackgroundColour(IconCanvas& c)
{
    ColourSquare(c, kYellow);
    c.Fill(12, 3, 3, 10, kLightGrey);
}

void BackgroundColourRising(IconCanvas& c)
{
    ColourSquare(c, kLightGreen);
    Trend(c, true);
}

void BackgroundColourFalling(IconCanvas& c)
{
    ColourSquare(c, kLightRed);
    Trend(c, false);
}

void FontLarger(IconCanvas& c)
{
    LetterA(c, 0, 1.0);
    PlusBadge(c);
}

void FontSmaller(IconCanvas& c)
{
    LetterA(c, 0, 0.7);
    c.Fill(8, 10, 8, 4, kPaper);
    c.Fill(9, 11, 6, 2, kRed);
}

void FontReset(IconCanvas& c)
{
    LetterA(c, 0, 0.7);
    c.Push(6, 6, 0.6);
    TurnArrow(c, kBlue, true);
    c.Pop();
}

void CloseState(IconCanvas& c)
{
    c.Line({{3.5, 3.5}, {12.5, 12.5}}, kRed, 2.5);
    c.Line({{3.5, 12.5}, {12.5, 3.5}}, kRed, 2.5);
}

void CreateStyle(IconCanvas& c)
{
    Palette(c);
    PlusBadge(c);
}

void StepUp(IconCanvas& c) { c.ArrowHead({8, 13}, {8, 3}, 10, kBlue); }

void StepDown(IconCanvas& c) { c.ArrowHead({8, 3}, {8, 13}, 10, kBlue); }

void Eraser(IconCanvas& c)
{
    QPainterPath body;
    body.moveTo(2, 10);
    body.lineTo(9, 3);
    body.lineTo(14, 8);
    body.lineTo(8, 14);
    body.lineTo(5, 14);
    body.closeSubpath();
    c.Shape(body, kLightRed, kInk);
    c.Line({{5.5, 6.5}, {11.5, 12.5}}, kInk);
    c.Fill(1, 14, 14, 1, kGrey);
}

void Duplicate(IconCanvas& c)
{
    c.Box(1, 1, 9, 10, kLightBlue, kInk);
    c.Box(6, 5, 9, 10, kPaper, kInk);
    c.Fill(8, 8, 5, 1, kBlue);
    c.Fill(8, 11, 5, 1, kBlue);
}

namespace {

// Three table rows with a new green one above or below the middle one.
void RowInsert(IconCanvas& c, bool before)
{
    c.Box(5, 1, 10, 14, kPaper, kInk);
    c.Fill(6, 5, 8, 1, kGrey);
    c.Fill(6, 10, 8, 1, kGrey);
    c.Fill(6, before ? 2 : 11, 8, 3, kLightGreen);
    c.ArrowHead({0.5, before ? 3.5 : 12.5}, {5, before ? 3.5 : 12.5}, 4, kGreen);
}

} // namespace

void RowInsertBefore(IconCanvas& c) { RowInsert(c, true); }

void RowInsertAfter(IconCanvas& c) { RowInsert(c, false); }

void LineChartType(IconCanvas& c)
{
    ChartCard(c);
    PlotFrame(c);
    c.Line({{10, 34}, {15, 28}, {20, 31}, {25, 22}, {30, 25}, {35, 17}, {40, 21}, {45, 12}, {50, 15}, {55, 8}}, kBlue,
           2);
}

void ColumnChartType(IconCanvas& c)
{
    ChartCard(c);
    PlotFrame(c);
    const qreal tops[] = {30, 24, 27, 17, 21, 12, 15};
    qreal x = 9;
    for (qreal top : tops) {
        c.Fill(x, top, 5, 40 - top, kBlue);
        x += 7;
    }
}

void BarChartType(IconCanvas& c)
{
    ChartCard(c);
    PlotFrame(c);
    for (const Session& s : kSessions) {
        c.Fill(s.x - 1, s.high, 2, s.low - s.high, s.Colour());
        c.Fill(s.x - 4, s.open - 1, 3, 2, s.Colour());
        c.Fill(s.x + 1, s.close - 1, 3, 2, s.Colour());
    }
}

void CandleChartType(IconCanvas& c)
{
    ChartCard(c);
    PlotFrame(c);
    for (const Session& s : kSessions) {
        c.Fill(s.x, s.high, 1, s.low - s.high, s.Colour());
        const qreal top = std::min(s.open, s.close);
        const qreal height = std::abs(s.open - s.close);
        if (s.Rising())
            c.Box(s.x - 3, top, 7, height, kPaper, kGreen);
        else
            c.Fill(s.x - 3, top, 7, height, kRed);
    }
}

void LinearScaleType(IconCanvas& c) { EvenScale(c); }

void FixedScaleType(IconCanvas& c)
{
    EvenScale(c);
    c.Fill(4, kAxisRow - 4, 2, 9, kInk);
    c.Fill(59, kAxisRow - 4, 2, 9, kInk);
    Padlock(c, 7, 4);
}

void TransactionScaleType(IconCanvas& c)
{
    ChartCard(c);
    const qreal trades[] = {7, 11, 15, 19, 29, 39, 43, 47, 57};
    const qreal rows[] = {28, 25, 27, 22, 17, 22, 19, 21, 10};
    TimeAxis(c, trades);
    const QPolygonF prices = PricesAtTicks(trades, rows);
    c.Line(prices, kBlue, 1.5);
    for (const QPointF& trade : prices)
        c.Circle(trade.x(), trade.y(), 2, kBlue);
}

void VolumeScaleType(IconCanvas& c)
{
    ChartCard(c);
    // Each session's bar is as wide as its volume; the axis ticks its edges.
    const qreal volumes[] = {4, 8, 3, 6, 11, 5, 8};
    const qreal rows[] = {24, 19, 21, 15, 17, 11, 8};
    std::vector<qreal> edges;
    QPolygonF prices;
    qreal x = 7;
    for (size_t i = 0; i < std::size(volumes); ++i) {
        c.Box(x, kAxisRow - 8, volumes[i], 8, kLightBlue, kBlue);
        edges.push_back(x);
        prices << QPointF(x + volumes[i] / 2, rows[i]);
        x += volumes[i] + 1;
    }
    edges.push_back(x - 2);
    TimeAxis(c, edges);
    c.Line(prices, kBlue, 2);
}

void AppIcon(IconCanvas& c)
{
    QPainterPath tile;
    tile.addRoundedRect(QRectF(1, 1, 14, 14), 3, 3);
    c.Gradient(tile, kTileBlue, kDeepBlue);
    // On whole units, so that they stay sharp in the 16-pixel icon.
    c.Fill(5, 6, 1, 8, kPaper);
    c.Fill(4, 8, 3, 4, kPaper);
    c.Fill(10, 3, 1, 8, kPaper);
    c.Fill(9, 4, 3, 5, kPaper);
}


namespace {

// A chart-type picture: a card with its plot and its caption below.
void PictureCard(IconCanvas& c, const QString& caption)
{
    c.Box(1, 1, 121, 66, kPaper, kGrey);
    for (qreal y : {12.0, 24.0, 36.0})
        c.Fill(8, y, 108, 1, kLightGrey);
    c.Fill(8, 48, 108, 1, kGrey);
    c.Text(1, 50, 121, 16, caption, kInk, 11);
}

constexpr qreal kPictureCloses[] = {40, 33, 36, 27, 30, 20, 24, 15, 19, 11, 14, 9};

qreal PictureX(int i) { return 12 + i * 9.0; }

}   // namespace

void LinePlainPicture(IconCanvas& c)
{
    PictureCard(c, QStringLiteral("Liniowy"));
    QPolygonF line;
    for (int i = 0; i < 12; ++i)
        line << QPointF(PictureX(i), kPictureCloses[i]);
    c.Line(line, kBlue, 2);
}

void LineStepPicture(IconCanvas& c)
{
    PictureCard(c, QStringLiteral("Schodkowy"));
    QPolygonF line;
    for (int i = 0; i < 12; ++i) {
        if (i > 0)
            line << QPointF(PictureX(i), kPictureCloses[i - 1]);
        line << QPointF(PictureX(i), kPictureCloses[i]);
    }
    c.Line(line, kBlue, 2);
}

void LinePointsPicture(IconCanvas& c)
{
    PictureCard(c, QStringLiteral("Punktowy"));
    for (int i = 0; i < 12; ++i)
        c.Circle(PictureX(i), kPictureCloses[i], 2, kBlue);
}

void ColumnPlainPicture(IconCanvas& c)
{
    PictureCard(c, QStringLiteral("Kolumnowy"));
    for (int i = 0; i < 12; ++i)
        c.Fill(PictureX(i) - 3, kPictureCloses[i], 6, 48 - kPictureCloses[i], kBlue);
}

void ColumnBasePicture(IconCanvas& c)
{
    PictureCard(c, QStringLiteral("Z poziomem bazy"));
    constexpr qreal base = 26;
    c.Fill(8, base, 108, 1, kOrange);
    for (int i = 0; i < 12; ++i) {
        const qreal top = std::min(base, kPictureCloses[i]);
        c.Fill(PictureX(i) - 3, top, 6, std::abs(base - kPictureCloses[i]) + 1, kBlue);
    }
}

void ColumnColouredPicture(IconCanvas& c)
{
    PictureCard(c, QStringLiteral("Kolorowy"));
    for (int i = 0; i < 12; ++i) {
        const bool rises = i == 0 || kPictureCloses[i] <= kPictureCloses[i - 1];
        c.Fill(PictureX(i) - 3, kPictureCloses[i], 6, 48 - kPictureCloses[i], rises ? kGreen : kRed);
    }
}

void EyeClosed(IconCanvas& c)
{
    c.Line({{2, 8}, {5, 10.5}, {8, 11.5}, {11, 10.5}, {14, 8}}, kGrey, 1.4);
    for (qreal x : {4.0, 8.0, 12.0})
        c.Line({{x, 11}, {x, 13.5}}, kGrey, 1.2);
}

void EyeOpen(IconCanvas& c)
{
    QPainterPath eye;
    eye.moveTo(1.5, 8);
    eye.quadTo(8, 1.5, 14.5, 8);
    eye.quadTo(8, 14.5, 1.5, 8);
    c.Shape(eye, kLightBlue, kBlue, 1.2);
    c.Circle(8, 8, 2.6, kBlue);
}

void BlankMark(IconCanvas& c) { c.Box(2, 2, 12, 12, kPaper, kGrey); }

void GreenTick(IconCanvas& c)
{
    c.Box(2, 2, 12, 12, kPaper, kGrey);
    c.Line({{4.5, 8}, {7, 10.5}, {11.5, 5}}, kGreen, 2);
}

namespace {

void Magnifier(IconCanvas& c)
{
    c.Circle(6.5, 6.5, 4.5, kLightBlue);
    c.Ring(6.5, 6.5, 4.5, kInk, 1.4);
    c.Line({{10, 10}, {14.5, 14.5}}, kInk, 2.4);
}

}   // namespace

void ZoomIn(IconCanvas& c)
{
    Magnifier(c);
    c.Fill(4, 6, 5, 1, kBlue);
    c.Fill(6, 4, 1, 5, kBlue);
}

void ZoomOut(IconCanvas& c)
{
    Magnifier(c);
    c.Fill(4, 6, 5, 1, kBlue);
}

void ZoomArea(IconCanvas& c)
{
    c.Box(1, 3, 10, 8, kLightBlue, kBlue);
    c.Line({{9, 9}, {14.5, 14.5}}, kInk, 2.2);
}

void ShowAll(IconCanvas& c)
{
    c.Box(1, 2, 14, 12, kPaper, kGrey);
    c.Line({{3, 11}, {6, 7}, {9, 9}, {13, 4}}, kBlue, 1.4);
    c.ArrowHead({8, 8}, {2, 8}, 3, kInk);
    c.ArrowHead({8, 8}, {14, 8}, 3, kInk);
}

void Interval(IconCanvas& c)
{
    c.Circle(8, 8, 6.5, kPaper);
    c.Ring(8, 8, 6.5, kInk, 1.2);
    c.Line({{8, 3.5}, {8, 8}, {11.5, 10}}, kBlue, 1.4);
}

void Synchronize(IconCanvas& c)
{
    c.Line({{3, 7}, {4.5, 4}, {8, 2.5}, {11.5, 4}}, kBlue, 1.4);
    c.ArrowHead({9, 3}, {13, 5.5}, 4, kBlue);
    c.Line({{13, 9}, {11.5, 12}, {8, 13.5}, {4.5, 12}}, kGreen, 1.4);
    c.ArrowHead({7, 13}, {3, 10.5}, 4, kGreen);
}

void Margins(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kGrey);
    c.Box(4, 4, 8, 8, kLightBlue, kBlue);
}

void AxisRange(IconCanvas& c)
{
    c.Fill(11, 1, 1, 14, kInk);
    for (qreal y : {2.0, 7.0, 12.0})
        c.Fill(12, y, 3, 1, kInk);
    c.ArrowHead({5, 8}, {5, 2}, 4, kBlue);
    c.ArrowHead({5, 8}, {5, 14}, 4, kBlue);
    c.Fill(4.5, 4, 1, 8, kBlue);
}

void AddPane(IconCanvas& c)
{
    c.Box(1, 1, 14, 6, kPaper, kGrey);
    c.Box(1, 9, 14, 6, kLightGreen, kGreen);
    c.Fill(7, 10, 2, 4, kGreen);
    c.Fill(6, 11, 4, 2, kGreen);
}

void RemovePane(IconCanvas& c)
{
    c.Box(1, 1, 14, 6, kPaper, kGrey);
    c.Box(1, 9, 14, 6, kLightRed, kRed);
    c.Fill(5, 11, 6, 2, kRed);
}

void TimeAxisButton(IconCanvas& c)
{
    c.Fill(1, 11, 14, 1, kInk);
    for (qreal x : {2.0, 6.0, 10.0, 14.0})
        c.Fill(x, 12, 1, 3, kInk);
    c.Line({{2, 8}, {6, 4}, {10, 6}, {14, 2}}, kBlue, 1.4);
}

void Percent(IconCanvas& c)
{
    c.Ring(4.5, 4.5, 2.2, kBlue, 1.4);
    c.Ring(11.5, 11.5, 2.2, kBlue, 1.4);
    c.Line({{12.5, 2.5}, {3.5, 13.5}}, kInk, 1.4);
}

void Records(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kGrey);
    for (qreal y : {4.0, 7.0, 10.0, 13.0})
        c.Fill(3, y, 10, 1, y == 4.0 ? kBlue : kGrey);
}

// Prices corrected for a split: the bars before the split brought down to
// the level of the bars after it.
void Splits(IconCanvas& c)
{
    c.Fill(1, 15, 14, 1, kGrey);
    c.Fill(2, 2, 2, 6, kLightGrey);
    c.Fill(5, 3, 2, 5, kLightGrey);
    c.Line({{4.5, 9.5}, {4.5, 11.5}}, kBlue, 1.2);
    c.ArrowHead({4.5, 9}, {4.5, 13}, 2.5, kBlue);
    c.Fill(9, 8, 2, 7, kGreen);
    c.Fill(12, 7, 2, 8, kGreen);
    c.Line({{7.5, 1.5}, {7.5, 14.5}}, kRed, 1);
}

// A future's open interest: the price bars above, and below them a pane
// with the orange line of the contracts open.
void OpenInterest(IconCanvas& c)
{
    c.Fill(2, 2, 2, 4, kGreen);
    c.Fill(5, 1, 2, 4, kRed);
    c.Fill(8, 3, 2, 4, kGreen);
    c.Fill(11, 1, 2, 5, kGreen);
    c.Box(1, 8, 14, 7, kPaper, kGrey);
    c.Line({{2.5, 13.5}, {5.5, 11.5}, {8.5, 12.5}, {13.5, 9.5}}, kOrange, 1.5);
}

// The colour of the crosshair's pointer: a small crosshair over the colour.
void PointerColour(IconCanvas& c)
{
    c.Fill(7, 1, 1, 3, kBlue);
    c.Fill(7, 8, 1, 3, kBlue);
    c.Fill(2, 6, 3, 1, kBlue);
    c.Fill(10, 6, 3, 1, kBlue);
    c.Ring(7.5, 6.5, 2.5, kInk, 1.2);
    c.Fill(1, 13, 14, 3, kRed);
}

void LineChartIcon(IconCanvas& c)
{
    c.Fill(1, 14, 14, 1, kGrey);
    c.Line({{1.5, 11}, {5, 7}, {8, 9}, {11, 4}, {14.5, 6}}, kBlue, 1.6);
}

void ColumnChartIcon(IconCanvas& c)
{
    c.Fill(1, 14, 14, 1, kGrey);
    const qreal tops[] = {9, 6, 10, 4};
    for (int i = 0; i < 4; ++i)
        c.Fill(2 + i * 3.5, tops[i], 2.5, 14 - tops[i], kBlue);
}

void BarChartIcon(IconCanvas& c)
{
    const qreal xs[] = {3, 8, 13};
    const qreal highs[] = {3, 5, 2};
    for (int i = 0; i < 3; ++i) {
        const QColor colour = i == 1 ? kRed : kGreen;
        c.Fill(xs[i], highs[i], 1, 10, colour);
        c.Fill(xs[i] - 2, highs[i] + 6, 2, 1, colour);
        c.Fill(xs[i] + 1, highs[i] + 3, 2, 1, colour);
    }
}

void CandleChartIcon(IconCanvas& c)
{
    const qreal xs[] = {3.5, 8, 12.5};
    const qreal highs[] = {3, 5, 2};
    for (int i = 0; i < 3; ++i) {
        const QColor colour = i == 1 ? kRed : kGreen;
        c.Fill(xs[i], highs[i], 1, 11, kInk);
        c.Box(xs[i] - 1.5, highs[i] + 2, 4, 6, colour, kInk);
    }
}

void SymbolArrowUp(IconCanvas& c)
{
    c.ArrowHead({8, 14}, {8, 1.5}, 9, kGreen);
    c.Fill(6, 8, 4, 7, kGreen);
}

void SymbolArrowDown(IconCanvas& c)
{
    c.ArrowHead({8, 2}, {8, 14.5}, 9, kRed);
    c.Fill(6, 1, 4, 7, kRed);
}

void SymbolCircle(IconCanvas& c)
{
    c.Circle(8, 8, 6, kLightBlue);
    c.Ring(8, 8, 6, kBlue, 2);
}

void SymbolCross(IconCanvas& c)
{
    c.Line({{3, 3}, {13, 13}}, kRed, 2.5);
    c.Line({{3, 13}, {13, 3}}, kRed, 2.5);
}

void SymbolStar(IconCanvas& c)
{
    QPainterPath star;
    star.addPolygon(QPolygonF{{8, 1}, {10, 6}, {15, 6}, {11, 9.5}, {12.5, 15}, {8, 11.8}, {3.5, 15}, {5, 9.5}, {1, 6}, {6, 6}});
    star.closeSubpath();
    c.Shape(star, kYellow, kDarkYellow, 1);
}

void SymbolFlag(IconCanvas& c)
{
    c.Fill(3, 1, 1.5, 14, kInk);
    QPainterPath flag;
    flag.moveTo(4.5, 1.5);
    flag.lineTo(14, 4.5);
    flag.lineTo(4.5, 8.5);
    flag.closeSubpath();
    c.Shape(flag, kOrange, kOrange, 1);
}

void SymbolExclamation(IconCanvas& c)
{
    c.Circle(8, 8, 7, kOrange);
    c.Fill(7, 3, 2, 7, kPaper);
    c.Fill(7, 11, 2, 2, kPaper);
}

void SymbolQuestion(IconCanvas& c)
{
    c.Circle(8, 8, 7, kBlue);
    c.Text(1, 1, 14, 14, QStringLiteral("?"), kPaper, 12);
}

// The context tabs of a selected drawing.
void DeleteMark(IconCanvas& c)
{
    c.Line({{3.5, 3.5}, {12.5, 12.5}}, kRed, 2.5);
    c.Line({{12.5, 3.5}, {3.5, 12.5}}, kRed, 2.5);
}

void LabelTag(IconCanvas& c)
{
    QPainterPath tag;
    tag.moveTo(1.5, 4.5);
    tag.lineTo(10.5, 4.5);
    tag.lineTo(14.5, 8);
    tag.lineTo(10.5, 11.5);
    tag.lineTo(1.5, 11.5);
    tag.closeSubpath();
    c.Shape(tag, kLightBlue, kInk);
    c.Fill(3, 7, 6, 2, kBlue);
}

void ChannelLines(IconCanvas& c)
{
    c.Line({{1.5, 9.5}, {14.5, 2.5}}, kBlue, 1.5);
    c.Line({{1.5, 13.5}, {14.5, 6.5}}, kBlue, 1.5);
    c.Line({{1.5, 11.5}, {14.5, 4.5}}, kOrange, 1);
}

void LevelLines(IconCanvas& c)
{
    const QColor colours[] = {kRed, kOrange, kGreen, kBlue};
    for (int i = 0; i < 4; ++i)
        c.Fill(2, 2.5 + i * 3.5, 12, 1.5, colours[i]);
}

void ExtendRays(IconCanvas& c)
{
    c.Line({{1.5, 14.5}, {13.5, 2.5}}, kBlue, 1.2);
    c.Line({{1.5, 14.5}, {14.5, 8.5}}, kBlue, 1.2);
    c.Line({{1.5, 14.5}, {14.5, 13.5}}, kBlue, 1.2);
    c.ArrowHead({9, 7}, {14.5, 1.5}, 4, kOrange);
}

void ChainLink(IconCanvas& c)
{
    QPainterPath left;
    left.addRoundedRect(1.5, 5.5, 8, 5, 2.5, 2.5);
    QPainterPath right;
    right.addRoundedRect(6.5, 5.5, 8, 5, 2.5, 2.5);
    c.Shape(left, kNone, kInk, 1.5);
    c.Shape(right, kNone, kBlue, 1.5);
}

void LinkMark(IconCanvas& c)
{
    BlankMark(c);
    c.Push(2, 2, 0.75);
    ChainLink(c);
    c.Pop();
}

void LineColour(IconCanvas& c)
{
    c.Line({{2.5, 11.5}, {13.5, 2.5}}, kInk, 1.5);
    c.Fill(1, 13, 14, 3, kRed);
}

namespace {

// A small table of three rows and two columns in the top 11 units.
void RowsTable(IconCanvas& c)
{
    c.Box(1, 1, 14, 11, kPaper, kInk);
    c.Fill(2, 4.5, 12, 1, kGrey);
    c.Fill(2, 8, 12, 1, kGrey);
    c.Fill(7.5, 2, 1, 9, kGrey);
}

}   // namespace

void HighlightChanges(IconCanvas& c)
{
    RowsTable(c);
    c.Fill(8.5, 5.5, 5.5, 2.5, kYellow);
    c.ArrowHead({11, 15}, {11, 11.5}, 4, kGreen);
    c.Fill(10.5, 13, 1, 3, kGreen);
}

void HighlightRowColour(IconCanvas& c)
{
    RowsTable(c);
    c.Fill(2, 5.5, 12, 2.5, kYellow);
    c.Fill(1, 13, 14, 3, kOrange);
}

void CursorColour(IconCanvas& c)
{
    RowsTable(c);
    c.Line({{1.5, 4.5}, {8.5, 4.5}, {8.5, 9}, {1.5, 9}, {1.5, 4.5}}, kBlue, 1.5);
    c.Fill(1, 13, 14, 3, kBlue);
}

void AlternateColouring(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kInk);
    for (int row = 0; row < 3; ++row)
        c.Fill(2, 3 + row * 4, 12, 2, kLightBlue);
    c.Fill(7.5, 2, 1, 12, kGrey);
}

namespace {

// One candle: its wick and body in `frame`, the body filled with `body`.
void Candle(IconCanvas& c, const QColor& frame, const QColor& body)
{
    c.Fill(7.5, 1, 1, 14, frame);
    c.Box(4.5, 4, 7, 8, body, frame);
}

}   // namespace

void CandleFrameUp(IconCanvas& c) { Candle(c, kGreen, kPaper); }
void CandleFrameDown(IconCanvas& c) { Candle(c, kRed, kPaper); }
void CandleBodyUp(IconCanvas& c) { Candle(c, kInk, kGreen); }
void CandleBodyDown(IconCanvas& c) { Candle(c, kInk, kRed); }

} // namespace Glyphs

// The quote table's and the grid windows' tabs: moving rows and columns,
// sorting, notes, pins, cells, search and the display of rows.

namespace {

// A grid of three rows and three columns on paper.
void Grid(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kInk);
    for (qreal at : {5.5, 10.0}) {
        c.Fill(2, at, 12, 1, kLightGrey);
        c.Fill(at, 2, 1, 12, kLightGrey);
    }
}

// An arrow from `from` to a bar across its tip.
void ArrowToBar(IconCanvas& c, QPointF from, QPointF tip)
{
    c.ArrowHead(from, tip, 7, kBlue);
    if (from.x() == tip.x())
        c.Fill(3, tip.y() < from.y() ? 1 : 14, 10, 1.5, kInk);
    else
        c.Fill(tip.x() < from.x() ? 1 : 13.5, 3, 1.5, 10, kInk);
}

// A yellow note with three lines of text.
void Note(IconCanvas& c, qreal x, qreal y)
{
    c.Box(x, y, 11, 12, QColor(0xFF, 0xF2, 0xA8), kDarkYellow);
    for (qreal line : {3.0, 5.5, 8.0})
        c.Fill(x + 2, y + line, 7, 1, kDarkYellow);
}

// A drawing pin, head up.
void Pin(IconCanvas& c)
{
    c.Line({{6, 10}, {2, 14}}, kInk, 1.5);
    c.Push(1, -1);
    QPainterPath head;
    head.moveTo(8, 1);
    head.lineTo(14, 7);
    head.lineTo(12, 8);
    head.lineTo(8, 12);
    head.lineTo(3, 7);
    head.lineTo(7, 3);
    head.closeSubpath();
    c.Shape(head, kRed, kInk);
    c.Pop();
}

// A table row or column marked by the eye, open or closed.
void MarkedLine(IconCanvas& c, bool column, bool shown)
{
    Grid(c);
    if (column)
        c.Fill(6, 2, 4, 12, kLightBlue);
    else
        c.Fill(2, 6, 12, 4, kLightBlue);
    c.Push(7, 7, 0.55);
    c.Fill(0, 0, 16, 16, kPaper);
    if (shown)
        Glyphs::EyeOpen(c);
    else
        Glyphs::EyeClosed(c);
    c.Pop();
}

// A-Z beside an arrow that points the order.
void SortOrder(IconCanvas& c, bool ascending)
{
    c.Text(0, 0, 8, 8, QStringLiteral("A"), ascending ? kBlue : kInk, 8);
    c.Text(0, 8, 8, 8, QStringLiteral("Z"), ascending ? kInk : kBlue, 8);
    c.Fill(11, 2, 1.5, 10, kInk);
    c.ArrowHead(ascending ? QPointF{11.75, 4} : QPointF{11.75, 10}, ascending ? QPointF{11.75, 15} : QPointF{11.75, 0.5},
                5, kInk);
}

}   // namespace

namespace Glyphs {

void MoveToTop(IconCanvas& c) { ArrowToBar(c, {8, 14}, {8, 2.5}); }
void MoveToBottom(IconCanvas& c) { ArrowToBar(c, {8, 2}, {8, 13.5}); }
void MoveToStart(IconCanvas& c) { ArrowToBar(c, {14, 8}, {2.5, 8}); }
void MoveToEnd(IconCanvas& c) { ArrowToBar(c, {2, 8}, {13.5, 8}); }
void StepLeft(IconCanvas& c) { c.ArrowHead({13, 8}, {3, 8}, 10, kBlue); }
void StepRight(IconCanvas& c) { c.ArrowHead({3, 8}, {13, 8}, 10, kBlue); }

void SortAscending(IconCanvas& c) { SortOrder(c, true); }
void SortDescending(IconCanvas& c) { SortOrder(c, false); }

void Sort(IconCanvas& c)
{
    c.ArrowHead({4.5, 14}, {4.5, 1}, 6, kBlue);
    c.ArrowHead({11.5, 2}, {11.5, 15}, 6, kInk);
}

void AutoSort(IconCanvas& c)
{
    SortOrder(c, true);
    c.Push(6, 6, 0.6);
    c.Fill(0, 0, 16, 16, kPaper);
    Synchronize(c);
    c.Pop();
}

void AddNote(IconCanvas& c)
{
    Note(c, 1, 1);
    PlusBadge(c);
}

void RemoveNote(IconCanvas& c)
{
    Note(c, 1, 1);
    CrossBadge(c);
}

void RemoveAllNotes(IconCanvas& c)
{
    Note(c, 4, 0);
    Note(c, 1, 3);
    CrossBadge(c);
}

void Unpin(IconCanvas& c)
{
    Pin(c);
    CrossBadge(c);
}

void UnpinAll(IconCanvas& c)
{
    c.Push(-2, 0);
    Pin(c);
    c.Pop();
    c.Push(2, 2);
    Pin(c);
    c.Pop();
    CrossBadge(c);
}

void MergeCells(IconCanvas& c)
{
    c.Box(1, 4, 14, 8, kLightBlue, kInk);
    c.ArrowHead({1.5, 8}, {7, 8}, 4, kBlue);
    c.ArrowHead({14.5, 8}, {9, 8}, 4, kBlue);
}

void SplitCells(IconCanvas& c)
{
    c.Box(1, 4, 14, 8, kPaper, kInk);
    c.Fill(7.5, 4, 1, 8, kInk);
    c.ArrowHead({6, 8}, {2, 8}, 3.5, kBlue);
    c.ArrowHead({10, 8}, {14, 8}, 3.5, kBlue);
}

void CellStyle(IconCanvas& c)
{
    Grid(c);
    c.Fill(6, 6, 4.5, 4.5, kOrange);
}

void SisterCells(IconCanvas& c)
{
    Grid(c);
    for (qreal x : {2.0, 6.5, 11.0})
        c.Fill(x, 6.5, 3, 3.5, x == 6.5 ? kOrange : kYellow);
}

void HideRow(IconCanvas& c) { MarkedLine(c, false, false); }
void ShowRow(IconCanvas& c) { MarkedLine(c, false, true); }
void HideColumn(IconCanvas& c) { MarkedLine(c, true, false); }
void ShowColumns(IconCanvas& c) { MarkedLine(c, true, true); }

void RemoveColumn(IconCanvas& c)
{
    Grid(c);
    c.Fill(6, 2, 4, 12, kLightRed);
    CrossBadge(c);
}

void RowCursor(IconCanvas& c)
{
    Grid(c);
    c.Fill(1, 5, 14, 6, kBlue);
    c.Fill(3, 7, 10, 2, kLightBlue);
}

void HideScrollBar(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kInk);
    c.Fill(10, 2, 4, 12, kLightGrey);
    c.Fill(10.5, 4, 3, 5, kGrey);
    CrossBadge(c);
}

void OfferLines(IconCanvas& c)
{
    c.Box(1, 1, 14, 14, kPaper, kInk);
    for (int line = 0; line < 3; ++line) {
        c.Fill(3, 3.5 + line * 3.5, 4, 2, kGreen);
        c.Fill(9, 3.5 + line * 3.5, 4, 2, kRed);
    }
}

void PricePrecision(IconCanvas& c)
{
    c.Text(0, 2, 16, 12, QStringLiteral("0,00"), kInk, 7);
    c.Fill(8.5, 13, 6, 1.5, kBlue);
}

void Search(IconCanvas& c) { Magnifier(c); }

void SessionDate(IconCanvas& c)
{
    c.Box(1, 2, 14, 13, kPaper, kInk);
    c.Fill(2, 3, 12, 3, kRed);
    c.Fill(4, 1, 1.5, 3, kInk);
    c.Fill(10.5, 1, 1.5, 3, kInk);
    for (qreal y : {8.0, 11.0})
        for (qreal x : {3.5, 6.5, 9.5})
            c.Fill(x, y, 2, 2, kGrey);
    c.Fill(12, 11, 2, 2, kBlue);
}

} // namespace Glyphs

// The drawing tools of "Formacje": blue drawings with ink handles on their
// points, levels in the Fibonacci and Gann colours.

namespace {

const QColor kLevelColours[] = {kRed, kOrange, kGreen, kBlue, kPurple};

void Handle(IconCanvas& c, qreal x, qreal y) { c.Fill(x - 1, y - 1, 2, 2, kInk); }

void ToolLine(IconCanvas& c, QPointF from, QPointF to)
{
    c.Line({from, to}, kBlue, 1.4);
    Handle(c, from.x(), from.y());
    Handle(c, to.x(), to.y());
}

// Rays from `origin` to each end, the middle one stressed.
void Rays(IconCanvas& c, QPointF origin, std::initializer_list<QPointF> ends)
{
    int i = 0;
    for (const QPointF& end : ends)
        c.Line({origin, end}, kLevelColours[i++ % 5], 1.1);
    Handle(c, origin.x(), origin.y());
}

} // namespace

namespace Glyphs {

void DrawSegment(IconCanvas& c) { ToolLine(c, {3, 12.5}, {13, 3.5}); }

void DrawRay(IconCanvas& c)
{
    c.Line({{3, 12.5}, {14.5, 2.2}}, kBlue, 1.4);
    c.ArrowHead({3, 12.5}, {15, 1.8}, 3.5, kBlue);
    Handle(c, 3, 12.5);
    Handle(c, 8, 8);
}

void DrawStraightLine(IconCanvas& c)
{
    c.Line({{0.5, 14}, {15.5, 2}}, kBlue, 1.4);
    Handle(c, 4.5, 10.8);
    Handle(c, 11.5, 5.2);
}

void DrawAngleLine(IconCanvas& c)
{
    c.Line({{2, 13.5}, {15, 13.5}}, kGrey, 1);
    c.Line({{2, 13.5}, {13, 3}}, kBlue, 1.4);
    QPainterPath arc;
    arc.moveTo(8, 13.5);
    arc.arcTo(QRectF(-4, 7.5, 12, 12), 0, 44);
    c.Shape(arc, kNone, kOrange, 1.1);
    Handle(c, 2, 13.5);
}

void DrawVerticalLine(IconCanvas& c)
{
    c.Line({{8, 0.5}, {8, 15.5}}, kBlue, 1.4);
    Handle(c, 8, 8);
}

void DrawHorizontalLine(IconCanvas& c)
{
    c.Line({{0.5, 8}, {15.5, 8}}, kBlue, 1.4);
    Handle(c, 8, 8);
}

void DrawParallelChannel(IconCanvas& c)
{
    QPainterPath band;
    band.moveTo(1.5, 9.5);
    band.lineTo(12.5, 2.5);
    band.lineTo(14.5, 7.5);
    band.lineTo(3.5, 14.5);
    band.closeSubpath();
    c.Shape(band, kLightBlue, kNone);
    ToolLine(c, {1.5, 9.5}, {12.5, 2.5});
    c.Line({{3.5, 14.5}, {14.5, 7.5}}, kBlue, 1.4);
}

void DrawPitchfork(IconCanvas& c)
{
    c.Line({{8, 3}, {8, 13}}, kGrey, 1);
    c.Line({{1.5, 8}, {15.5, 8}}, kRed, 1.2);
    c.Line({{8, 3}, {15.5, 3}}, kBlue, 1.4);
    c.Line({{8, 13}, {15.5, 13}}, kBlue, 1.4);
    Handle(c, 1.5, 8);
    Handle(c, 8, 3);
    Handle(c, 8, 13);
}

void DrawFan(IconCanvas& c) { Rays(c, {2, 14}, {{15, 2}, {15, 7}, {15, 11}}); }

void DrawTriangle(IconCanvas& c)
{
    QPainterPath triangle;
    triangle.moveTo(2, 13.5);
    triangle.lineTo(8, 2.5);
    triangle.lineTo(14, 13.5);
    triangle.closeSubpath();
    c.Shape(triangle, kLightBlue, kBlue, 1.3);
}

void DrawRectangle(IconCanvas& c) { c.Box(1.5, 3.5, 13, 9, kLightBlue, kBlue); }

void DrawEllipse(IconCanvas& c)
{
    QPainterPath ellipse;
    ellipse.addEllipse(QRectF(1.5, 3.5, 13, 9));
    c.Shape(ellipse, kLightBlue, kBlue, 1.3);
}

void DrawCycleLines(IconCanvas& c)
{
    for (const qreal x : {2.5, 7.5, 12.5})
        c.Line({{x, 1}, {x, 15}}, kBlue, 1.2);
    QPainterPath arcs;
    arcs.moveTo(2.5, 12);
    arcs.quadTo(5, 7, 7.5, 12);
    arcs.quadTo(10, 7, 12.5, 12);
    c.Shape(arcs, kNone, kOrange, 1.1);
}

void DrawRegressionChannel(IconCanvas& c)
{
    c.Line({{1, 9}, {15, 3}}, kGrey, 1);
    c.Line({{1, 15}, {15, 9}}, kGrey, 1);
    c.Line({{1, 12}, {15, 6}}, kBlue, 1.4);
    for (const QPointF& dot : {QPointF(3, 10), QPointF(6, 12), QPointF(9, 8), QPointF(12, 9), QPointF(13.5, 5.5)})
        c.Circle(dot.x(), dot.y(), 0.9, kInk);
}

void DrawGannFan(IconCanvas& c) { Rays(c, {1.5, 14.5}, {{6, 1}, {10.5, 1}, {15, 1}, {15, 6}, {15, 10.5}}); }

void DrawGannLine(IconCanvas& c)
{
    for (const qreal at : {5.5, 10.5}) {
        c.Line({{at, 1}, {at, 15}}, kLightGrey, 1);
        c.Line({{1, at}, {15, at}}, kLightGrey, 1);
    }
    c.Line({{2, 14}, {14, 2}}, kOrange, 1.5);
    Handle(c, 2, 14);
    Handle(c, 14, 2);
}

void DrawGannGrid(IconCanvas& c)
{
    for (const qreal at : {-4.0, 1.0, 6.0, 11.0}) {
        c.Line({{at, 15}, {at + 13, 2}}, kOrange, 1);
        c.Line({{at, 2}, {at + 13, 15}}, kBlue, 1);
    }
    c.Clear([] {
        QPainterPath outside;
        outside.addRect(QRectF(0, 0, 16, 16));
        outside.addRect(QRectF(1, 2, 14, 13));
        return outside;
    }());
}

void DrawFiboRetracement(IconCanvas& c)
{
    const qreal levels[] = {2.5, 5.5, 8, 10.5, 13.5};
    for (int i = 0; i < 5; ++i)
        c.Line({{1, levels[i]}, {15, levels[i]}}, kLevelColours[i], 1);
    c.Line({{2.5, 13.5}, {13.5, 2.5}}, kInk, 1);
    Handle(c, 2.5, 13.5);
    Handle(c, 13.5, 2.5);
}

void DrawFiboProjection(IconCanvas& c)
{
    const qreal levels[] = {2.5, 5, 7.5};
    for (int i = 0; i < 3; ++i)
        c.Line({{8, levels[i]}, {15, levels[i]}}, kLevelColours[i], 1);
    c.Line({{1.5, 13.5}, {5, 6}, {8, 11}}, kBlue, 1.3);
    Handle(c, 1.5, 13.5);
    Handle(c, 5, 6);
    Handle(c, 8, 11);
}

void DrawFiboTimeRange(IconCanvas& c)
{
    const qreal columns[] = {2, 6.5, 9, 11.5, 14};
    for (int i = 0; i < 5; ++i)
        c.Line({{columns[i], 1}, {columns[i], 11}}, kLevelColours[i], 1);
    c.Line({{2.5, 13.5}, {13.5, 13.5}}, kInk, 1);
    c.ArrowHead({8, 13.5}, {2, 13.5}, 2.5, kInk);
    c.ArrowHead({8, 13.5}, {14, 13.5}, 2.5, kInk);
}

void DrawFiboArcs(IconCanvas& c)
{
    int i = 0;
    for (const qreal r : {4.0, 7.5, 11.0}) {
        QPainterPath arc;
        arc.moveTo(8 + r * 0.6, 14.5);
        arc.arcTo(QRectF(8 - r * 0.6, 14.5 - r, r * 1.2, r * 2), 0, 180);
        c.Shape(arc, kNone, kLevelColours[i++], 1.1);
    }
    c.Line({{1, 14.5}, {15, 14.5}}, kInk, 1);
}

void DrawFiboFan(IconCanvas& c)
{
    c.Line({{14.5, 1}, {14.5, 14.5}}, kLightGrey, 1);
    Rays(c, {1.5, 14.5}, {{14.5, 3}, {14.5, 7}, {14.5, 10.5}});
}

void DrawFiboTimeZones(IconCanvas& c)
{
    int i = 0;
    for (const qreal x : {1.5, 3.5, 5.5, 8.5, 13.5})
        c.Line({{x, 1}, {x, 15}}, kLevelColours[i++], 1);
}

void DrawSymbols(IconCanvas& c)
{
    QPainterPath arrow;
    arrow.moveTo(4.5, 1.5);
    arrow.lineTo(8.5, 6.5);
    arrow.lineTo(6, 6.5);
    arrow.lineTo(6, 10.5);
    arrow.lineTo(3, 10.5);
    arrow.lineTo(3, 6.5);
    arrow.lineTo(0.5, 6.5);
    arrow.closeSubpath();
    c.Shape(arrow, kGreen, kInk);
    QPainterPath star;
    for (int i = 0; i < 10; ++i) {
        const qreal angle = -M_PI / 2 + i * M_PI / 5;
        const qreal r = i % 2 == 0 ? 5 : 2.2;
        const QPointF point(11 + r * std::cos(angle), 10.5 + r * std::sin(angle));
        i == 0 ? star.moveTo(point) : star.lineTo(point);
    }
    star.closeSubpath();
    c.Shape(star, kYellow, kDarkYellow);
}

void TextTool(IconCanvas& c)
{
    c.Fill(2, 2, 10, 2, kInk);
    c.Fill(6, 2, 2, 12, kInk);
    c.Fill(12.5, 6, 1, 9, kBlue);
    c.Fill(11.5, 6, 3, 1, kBlue);
    c.Fill(11.5, 14, 3, 1, kBlue);
}

void DrawingModes(IconCanvas& c)
{
    c.Push(8, 8);
    QTransform turn;
    turn.rotate(-45);
    QPainterPath body;
    body.addRect(QRectF(-5, -2, 10, 4));
    c.Shape(turn.map(body), kYellow, kInk);
    QPainterPath tip;
    tip.moveTo(-5, -2);
    tip.lineTo(-8, 0);
    tip.lineTo(-5, 2);
    tip.closeSubpath();
    c.Shape(turn.map(tip), kPaper, kInk);
    c.Pop();
    Handle(c, 2.5, 13.5);
}

namespace {

// Three puffs over a flat base, in a 24 x 16 cell.
QPainterPath CloudPath()
{
    QPainterPath cloud;
    // The puffs overlap: their union, not their alternate areas.
    cloud.setFillRule(Qt::WindingFill);
    cloud.addEllipse(QRectF(1.5, 6.5, 9, 8));
    cloud.addEllipse(QRectF(6.5, 2.5, 10, 10));
    cloud.addEllipse(QRectF(13.5, 5.5, 9, 9));
    cloud.addRect(QRectF(5, 9.5, 13, 5));
    return cloud.simplified();
}

void SideArrow(IconCanvas& c, bool buy, qreal cx, qreal top, qreal size, const QColor& colour)
{
    const qreal bottom = top + size;
    if (buy) {
        c.ArrowHead({cx, bottom}, {cx, top}, size * 0.62, colour);
        c.Fill(cx - size * 0.17, top + size * 0.5, size * 0.34, size * 0.5, colour);
    } else {
        c.ArrowHead({cx, top}, {cx, bottom}, size * 0.62, colour);
        c.Fill(cx - size * 0.17, top, size * 0.34, size * 0.5, colour);
    }
}

// A round badge with a side arrow: the notification's big icon.
void PopupSide(IconCanvas& c, bool buy)
{
    c.Circle(8, 8, 7.5, buy ? kLightGreen : kLightRed);
    c.Ring(8, 8, 7, buy ? kGreen : kRed, 1);
    SideArrow(c, buy, 8, 3, 10, buy ? kGreen : kRed);
}

void SmallCloud(IconCanvas& c, qreal x, qreal y, qreal scale)
{
    c.Push(x, y, scale);
    c.Shape(CloudPath(), kPaper, kBlue, 1.5);
    c.Pop();
}

void OperatorText(IconCanvas& c, const QString& text)
{
    c.Box(0.5, 0.5, 15, 15, kPaper, kGrey);
    c.Text(0, 0, 16, 16, text, kInk, 10);
}

} // namespace

void AlertBuyArrow(IconCanvas& c) { SideArrow(c, true, 5, 0.5, 9.5, kGreen); }

void AlertSellArrow(IconCanvas& c) { SideArrow(c, false, 5, 0, 9.5, kRed); }

void CloudFilledWhite(IconCanvas& c) { c.Shape(CloudPath(), kPaper, QColor()); }

void CloudOutlineBlack(IconCanvas& c) { c.Shape(CloudPath(), QColor(), QColor(0, 0, 0), 1); }

void PopupBuy(IconCanvas& c) { PopupSide(c, true); }

void PopupSell(IconCanvas& c) { PopupSide(c, false); }

void PopupCloudBuy(IconCanvas& c)
{
    PopupSide(c, true);
    SmallCloud(c, 8, 9, 0.33);
}

void PopupCloudSell(IconCanvas& c)
{
    PopupSide(c, false);
    SmallCloud(c, 8, 9, 0.33);
}

void PopupMark(IconCanvas& c)
{
    c.Push(0, 2, 16.0 / 24.0);
    c.Shape(CloudPath(), kLightBlue, kBlue, 1.5);
    c.Pop();
    Bell(c);
}

void AddExpression(IconCanvas& c)
{
    c.Circle(8, 8, 7.5, kGreen);
    c.Line({{8, 3.5}, {8, 12.5}}, kPaper, 2.5);
    c.Line({{3.5, 8}, {12.5, 8}}, kPaper, 2.5);
}

void RemoveExpression(IconCanvas& c)
{
    c.Circle(8, 8, 7.5, kLightRed);
    c.Ring(8, 8, 7, kRed, 1);
    c.Line({{5, 5}, {11, 11}}, kRed, 2);
    c.Line({{11, 5}, {5, 11}}, kRed, 2);
}

void RemoveExpressionSelected(IconCanvas& c)
{
    c.Circle(8, 8, 7.5, kRed);
    c.Line({{5, 5}, {11, 11}}, kPaper, 2);
    c.Line({{11, 5}, {5, 11}}, kPaper, 2);
}

void OperatorGreater(IconCanvas& c) { OperatorText(c, QStringLiteral(">")); }
void OperatorGreaterOrEqual(IconCanvas& c) { OperatorText(c, QStringLiteral(">=")); }
void OperatorLess(IconCanvas& c) { OperatorText(c, QStringLiteral("<")); }
void OperatorLessOrEqual(IconCanvas& c) { OperatorText(c, QStringLiteral("<=")); }
void OperatorEqual(IconCanvas& c) { OperatorText(c, QStringLiteral("==")); }
void OperatorNotEqual(IconCanvas& c) { OperatorText(c, QStringLiteral("<>")); }

} // namespace Glyphs

