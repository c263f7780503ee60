#include "platform/qt/QtGraphics.h"

#include "platform/qt/PremultipliedPictures.h"
#include "platform/qt/QtConvert.h"
#include "platform/ui/Image.h"

#include <QFontMetrics>
#include <QImage>
#include <QLinearGradient>
#include <QPaintEngine>
#include <QPainter>
#include <QPolygon>

#include <algorithm>
#include <climits>
#include <cstring>

namespace {

QPolygon ToQPolygon(std::span<const CPoint> points)
{
    QPolygon polygon;
    polygon.reserve(static_cast<int>(points.size()));
    for (const CPoint& point : points)
        polygon.append(QPoint(point.x, point.y));
    return polygon;
}

// Qt alignment and layout flags of a DT_* format. Vertical placement counts
// only for single lines.
int TextFlags(unsigned format)
{
    int flags = (format & DT_CENTER) ? Qt::AlignHCenter : (format & DT_RIGHT) ? Qt::AlignRight : Qt::AlignLeft;
    if (format & DT_SINGLELINE) {
        flags |= Qt::TextSingleLine;
        flags |= (format & DT_VCENTER) ? Qt::AlignVCenter : (format & DT_BOTTOM) ? Qt::AlignBottom : Qt::AlignTop;
    } else {
        flags |= Qt::AlignTop;
    }
    if (format & DT_WORDBREAK)
        flags |= Qt::TextWordWrap;
    if ((format & DT_NOPREFIX) == 0)
        flags |= Qt::TextShowMnemonic;
    return flags;
}

// Opaque, so the premultiplied value is the plain one: red and blue
// swapped, as qRgb makes it. `Colors` is one colour or a vector of them,
// made into pixels in place.
template <class Colors>
[[gnu::always_inline]] inline void MakeOpaquePixels(Colors& colors)
{
    colors = 0xFF000000u | (colors & 0xFFu) << 16 | (colors & 0xFF00u) | (colors >> 16 & 0xFFu);
}

std::uint32_t OpaquePixel(COLORREF color)
{
    MakeOpaquePixels(color);
    return color;
}

// A column run's colour each: a vector of them at a time.
void ToOpaquePixels(std::span<const COLORREF> colors, std::uint32_t* pixels)
{
    using Vector = std::uint32_t __attribute__((vector_size(64)));
    constexpr std::size_t kCount = sizeof(Vector) / sizeof(std::uint32_t);
    std::size_t i = 0;
    for (; i + kCount <= colors.size(); i += kCount) {
        Vector vector;
        std::memcpy(&vector, colors.data() + i, sizeof vector);
        MakeOpaquePixels(vector);
        std::memcpy(pixels + i, &vector, sizeof vector);
    }
    for (; i < colors.size(); ++i)
        pixels[i] = OpaquePixel(colors[i]);
}

} // namespace

QtGraphics::QtGraphics(QPainter& painter, const CRect& area) : m_painter(painter)
{
    m_painter.setRenderHint(QPainter::Antialiasing, false);
    m_state.clip = QtConvert::ToQRect(area);
    m_painter.setClipRect(m_state.clip);
    const QPaintDevice* device = m_painter.device();
    m_pixelsOneToOne = device &&
                       (device->devType() == QInternal::Image || device->devType() == QInternal::Widget ||
                        device->devType() == QInternal::Pixmap) &&
                       device->devicePixelRatio() == 1.0 && m_painter.transform().type() <= QTransform::TxTranslate;
    WritePixelsDirectly();
}

void QtGraphics::WritePixelsDirectly()
{
    // The engine's device: the image itself, or, for a widget, the window's
    // backing store the widget is drawn into at an offset.
    QPaintEngine* engine = m_painter.paintEngine();
    auto* image = engine ? dynamic_cast<QImage*>(engine->paintDevice()) : nullptr;
    const QTransform toDevice = m_painter.deviceTransform();
    const bool plain = image && toDevice.type() <= QTransform::TxTranslate && image->devicePixelRatio() == 1.0 &&
                       m_painter.compositionMode() == QPainter::CompositionMode_SourceOver &&
                       (image->format() == QImage::Format_ARGB32_Premultiplied ||
                        image->format() == QImage::Format_ARGB32 || image->format() == QImage::Format_RGB32);
    if (!plain)
        return;
    const QPoint offset(static_cast<int>(toDevice.dx()), static_cast<int>(toDevice.dy()));
    // The part being repainted: writing beside it could cover what lies over
    // the widget there, so a repaint of several parts goes through Qt.
    const QRegion repainted = engine->systemClip();
    if (offset.x() < 0 || offset.y() < 0 || offset != toDevice.map(QPointF(0, 0)) || repainted.rectCount() > 1)
        return;
    QRect writable = image->rect();
    if (!repainted.isEmpty())
        writable &= repainted.boundingRect();
    std::uint32_t* origin = reinterpret_cast<std::uint32_t*>(image->bits()) +
                            offset.y() * (image->bytesPerLine() / 4) + offset.x();
    m_fills.emplace(origin, image->bytesPerLine() / 4, image->width() - offset.x(), image->height() - offset.y());
    m_runs.emplace(*m_fills, image->width() - offset.x());
    m_imageRect = writable.translated(-offset);
    m_premultiplied = image->format() != QImage::Format_ARGB32;
}

QtGraphics::~QtGraphics()
{
    // All that waits, whatever clip was left.
    WriteWaiting(m_imageRect);
}

void QtGraphics::WriteFills(const QRect& bounds)
{
    WriteWaiting(bounds & m_state.clip);
}

void QtGraphics::WriteWaiting(const QRect& area)
{
    if (!m_runs)
        return;
    m_runs->Flush();
    m_fills->Write(QtConvert::ToCRect(area));
}

void QtGraphics::FillSolidRect(const CRect& rect, COLORREF color)
{
    if (CanFillDirectly())
        return FillRects(std::span(&rect, 1), std::span(&color, 1));
    WriteFills(QtConvert::ToQRect(rect));
    m_painter.fillRect(QtConvert::ToQRect(rect), QtConvert::ToQColor(color));
}

void QtGraphics::FillSolidRects(std::span<const CRect> rects, COLORREF color)
{
    FillRects(rects, std::span(&color, 1));
}

void QtGraphics::FillSolidRects(std::span<const CRect> rects, std::span<const COLORREF> colors)
{
    FillRects(rects.first(std::min(rects.size(), colors.size())), colors);
}

void QtGraphics::FillRects(std::span<const CRect> rects, std::span<const COLORREF> colors)
{
    if (rects.empty())
        return;
    const auto colorOf = [&](std::size_t i) { return colors[colors.size() == 1 ? 0 : i]; };
    if (!CanFillDirectly()) {
        WriteFills();
        for (std::size_t i = 0; i < rects.size(); ++i)
            m_painter.fillRect(QtConvert::ToQRect(rects[i]), QtConvert::ToQColor(colorOf(i)));
        return;
    }
    const CRect clip = DirectClip();
    for (std::size_t i = 0; i < rects.size(); ++i) {
        const std::uint32_t pixel = OpaquePixel(colorOf(i));
        const CRect rect = rects[i].Within(clip);
        if (rect.Width() >= BandedFills::kTileWidth) {
            // Wide: written as rows, after the runs gathered so far.
            m_runs->Flush();
            m_fills->AddRect(rect, pixel);
        } else {
            m_runs->Add(rect, pixel);
        }
    }
}

void QtGraphics::FillColumnRuns(int left, std::span<const ColumnRun> runs, std::span<const COLORREF> colors)
{
    if (!CanFillDirectly() || colors.empty())
        return Graphics::FillColumnRuns(left, runs, colors);
    if (colors.size() != 1)
        runs = runs.first(std::min(runs.size(), colors.size()));
    const CRect inside = DirectClip();
    if (inside.IsRectEmpty())
        return;
    m_pixels.resize(colors.size());
    ToOpaquePixels(colors, m_pixels.data());
    m_runs->AddRuns(left, runs, inside, m_pixels);
}

void QtGraphics::BlendDirectly(const std::uint32_t* picture, int perLine, const QRect& at)
{
    const QRect inside = at & m_state.clip & m_imageRect;
    if (inside.isEmpty())
        return;
    m_runs->Flush();
    m_fills->Blend(QtConvert::ToCRect(inside), picture + (inside.top() - at.top()) * perLine + (inside.left() - at.left()),
                   perLine);
}

CRect QtGraphics::DirectClip() const
{
    return QtConvert::ToCRect(m_state.clip & m_imageRect);
}

bool QtGraphics::CanFillDirectly() const
{
    return m_runs && m_painter.opacity() == 1.0;
}

bool QtGraphics::CanBlendDirectly() const
{
    return m_premultiplied && CanFillDirectly();
}

void QtGraphics::FillGradientRows(const CRect& rect, COLORREF from, COLORREF to)
{
    // Each row is one colour, from the first row's to the last one's, as
    // Qt's gradient gives it: rows written with the other fills, not
    // through a gradient brush for every cell of a table.
    const CRect inside = rect.Within(DirectClip());
    if (inside.IsRectEmpty())
        return;
    const int steps = std::max(1, rect.Height() - 1);
    const auto channel = [steps](int first, int last, int step) {
        return (first * (steps - step) + last * step + steps / 2) / steps;
    };
    m_dots.resize(static_cast<std::size_t>(inside.Height()));
    for (int y = inside.top; y < inside.bottom; ++y) {
        const int row = y - rect.top;
        m_dots[static_cast<std::size_t>(y - inside.top)] =
            OpaquePixel(RGB(channel(GetRValue(from), GetRValue(to), row), channel(GetGValue(from), GetGValue(to), row),
                            channel(GetBValue(from), GetBValue(to), row)));
    }
    m_runs->Flush();
    m_fills->FillRowsNow(inside, m_dots.data());
}

void QtGraphics::FillAlphaRect(const CRect& rect, COLORREF color, int alpha)
{
    WriteFills(QtConvert::ToQRect(rect));
    m_painter.fillRect(QtConvert::ToQRect(rect), QtConvert::ToQColor(color, alpha));
}

void QtGraphics::FillGradient(const CRect& rect, COLORREF from, COLORREF to, Gradient direction)
{
    if (rect.IsRectEmpty())
        return;
    const bool vertical = direction == Gradient::Vertical;
    if (vertical && CanFillDirectly())
        return FillGradientRows(rect, from, to);
    // From the first row (column) to the last, not to the edge after it.
    const QPointF start(rect.left + 0.5, rect.top + 0.5);
    const QPointF end = vertical ? QPointF(rect.left + 0.5, rect.bottom - 0.5) : QPointF(rect.right - 0.5, rect.top + 0.5);
    QLinearGradient gradient(start, end);
    gradient.setColorAt(0, QtConvert::ToQColor(from));
    gradient.setColorAt(1, QtConvert::ToQColor(to));
    WriteFills(QtConvert::ToQRect(rect));
    m_painter.fillRect(QtConvert::ToQRect(rect), gradient);
}

void QtGraphics::DrawRectangle(const CRect& rect, const Pen& pen)
{
    if (pen.style == Pen::Null || rect.IsRectEmpty())
        return;
    const double width = pen.width <= 1 ? 1.0 : pen.width;
    WriteFills();
    m_painter.setPen(QtConvert::ToQPen(pen));
    m_painter.setBrush(Qt::NoBrush);
    m_painter.drawRect(QRectF(rect.left + width / 2, rect.top + width / 2, rect.Width() - width, rect.Height() - width));
}

void QtGraphics::DrawLine(CPoint from, CPoint to, const Pen& pen)
{
    if (from == to)
        return;
    // The pen's flat cap leaves the end point out: the next line of a chain
    // starts there.
    if (pen.style == Pen::Solid && pen.width <= 1 && (from.x == to.x || from.y == to.y) && CanFillDirectly()) {
        // A grid line: the same pixels as the pen (from the lower end up to
        // the higher, either way along) without a pass through the stroker.
        const bool across = from.y == to.y;
        const CRect run{std::min(from.x, to.x), std::min(from.y, to.y), across ? std::max(from.x, to.x) : from.x + 1,
                        across ? from.y + 1 : std::max(from.y, to.y)};
        return FillSolidRects(std::span(&run, 1), pen.color);
    }
    // Qt's dots count from the start of a line drawn rightwards within the
    // image; other lines it anchors by its own clipping.
    if (pen.style == Pen::Dot && pen.width <= 1 && from.y == to.y && from.x < to.x && CanFillDirectly() &&
        from.x >= m_imageRect.left())
        return DrawDottedLine(from, to.x, false, pen.color);
    // A crosshair's upright line: the same downwards.
    if (pen.style == Pen::Dot && pen.width <= 1 && from.x == to.x && from.y < to.y && CanFillDirectly() &&
        from.y >= m_imageRect.top())
        return DrawDottedLine(from, to.y, true, pen.color);
    WriteFills();
    m_painter.setPen(QtConvert::ToQPen(pen));
    m_painter.drawLine(QPoint(from.x, from.y), QPoint(to.x, to.y));
}

void QtGraphics::DrawDottedLine(CPoint from, int to, bool down, COLORREF color)
{
    // The pen's dots: one pixel on, two off, from the start point; the end
    // point stays out. Blended over as a picture one pixel thick, the dots
    // opaque and the gaps clear: a few vector operations for a row.
    constexpr int kDotStep = 3;
    const CRect clip = DirectClip();
    const int start = down ? from.y : from.x;
    const int across = down ? from.x : from.y;
    const int clipStart = down ? clip.top : clip.left;
    const int clipEnd = down ? clip.bottom : clip.right;
    const int first = start + std::max(0, clipStart - start + kDotStep - 1) / kDotStep * kDotStep;
    const int last = std::min(to, clipEnd);
    if (first >= last || across < (down ? clip.left : clip.top) || across >= (down ? clip.right : clip.bottom))
        return;
    m_dots.assign(static_cast<std::size_t>(last - first), 0);
    for (std::size_t i = 0; i < m_dots.size(); i += kDotStep)
        m_dots[i] = OpaquePixel(color);
    m_runs->Flush();
    if (down)
        m_fills->Blend({across, first, across + 1, last}, m_dots.data(), 1);
    else
        m_fills->Blend({first, across, last, across + 1}, m_dots.data(), static_cast<std::ptrdiff_t>(m_dots.size()));
}

void QtGraphics::DrawPolyline(std::span<const CPoint> points, const Pen& pen)
{
    WriteFills();
    m_painter.setPen(QtConvert::ToQPen(pen));
    m_painter.drawPolyline(ToQPolygon(points));
}

void QtGraphics::FillPolygon(std::span<const CPoint> points, COLORREF color, int alpha)
{
    WriteFills();
    m_painter.setPen(Qt::NoPen);
    m_painter.setBrush(QtConvert::ToQColor(color, alpha));
    m_painter.drawPolygon(ToQPolygon(points), Qt::OddEvenFill);
}

int QtGraphics::DrawText(const std::wstring& text, CRect& rect, unsigned format)
{
    if (!(format & DT_CALCRECT) && DrawCachedLine(text, QtConvert::ToQRect(rect), format))
        return m_state.lines->GetLineHeight();
    QString shown = QtConvert::ToQString(text);
    const int flags = TextFlags(format);
    const QFontMetrics metrics(QtFont());
    if ((format & DT_END_ELLIPSIS) && (format & DT_SINGLELINE))
        shown = metrics.elidedText(shown, Qt::ElideRight, rect.Width(), flags & Qt::TextShowMnemonic);

    if (format & DT_CALCRECT) {
        const int width = (format & DT_WORDBREAK) ? rect.Width() : INT_MAX / 2;
        const QRect bounds = metrics.boundingRect(QRect(0, 0, width, INT_MAX / 2), flags & ~Qt::AlignVertical_Mask, shown);
        rect.right = rect.left + bounds.width();
        rect.bottom = rect.top + bounds.height();
        return bounds.height();
    }

    const QRect area = QtConvert::ToQRect(rect);
    WriteFills();
    QRect bounds;
    // Only an opaque background needs the bounds before drawing; otherwise
    // drawing lays the text out once and reports them.
    if (m_state.bkMode == BkMode::Opaque) {
        bounds = metrics.boundingRect(area, flags, shown);
        m_painter.fillRect(bounds, QtConvert::ToQColor(m_state.bkColor));
    }
    m_painter.setFont(QtFont());
    m_painter.setPen(QtConvert::ToQColor(m_state.textColor));
    m_painter.drawText(area, flags, shown, &bounds);
    return bounds.height();
}

QtStaticTextCache::Lines& QtGraphics::CachedLines()
{
    if (!m_state.lines)
        m_state.lines = QtStaticTextCache::ForThisThread().ForFont(m_state.font);
    return *m_state.lines;
}

bool QtGraphics::DrawCachedLine(const std::wstring& text, const QRect& area, unsigned format)
{
    // Plain single lines on a clear background that fit their rectangle (so
    // an end ellipsis is never needed); the rest goes through the full
    // layout, which also clips and elides.
    const unsigned plain = DT_SINGLELINE | DT_NOPREFIX;
    if ((format & plain) != plain || m_state.bkMode != BkMode::Transparent)
        return false;
    // On pixels drawn one to one (a window, a picture) a picture of the line
    // is copied, far cheaper than a glyph at a time; printers, PDF files and
    // scaled painters get the glyphs themselves.
    std::optional<QtStaticTextCache::Lines::Picture> picture;
    if (m_pixelsOneToOne)
        picture = CachedLines().GetPicture(text, OpaquePixel(m_state.textColor));
    const QSizeF size = picture ? picture->lineSize : CachedLines().Get(QtConvert::ToQString(text)).size();
    // A top-aligned line a little taller than its rectangle (dialog texts
    // are often a pixel shorter than the font's line) is cut at the bottom
    // as the full layout clips it.
    const bool cut = size.height() > area.height();
    if (size.width() > area.width() || (cut && (format & (DT_VCENTER | DT_BOTTOM))))
        return false;
    const qreal x = (format & DT_CENTER)  ? area.left() + (area.width() - size.width()) / 2
                    : (format & DT_RIGHT) ? area.left() + area.width() - size.width()
                                          : area.left();
    const qreal y = (format & DT_VCENTER)  ? area.top() + (area.height() - size.height()) / 2
                    : (format & DT_BOTTOM) ? area.top() + area.height() - size.height()
                                           : area.top();
    if (picture) {
        // Ink below the rectangle's bottom stays out when the line is cut.
        const int inkRows = cut ? std::min(picture->inkSize.height(), area.height() - picture->offset.y())
                                : picture->inkSize.height();
        if (!picture->ink || inkRows <= 0)
            return true;
        // Where Qt puts an unscaled picture: on the nearest whole pixel.
        const QRect at(QPoint(qRound(x) + picture->offset.x(), qRound(y) + picture->offset.y()),
                       QSize(picture->inkSize.width(), inkRows));
        if (CanBlendDirectly()) {
            BlendDirectly(picture->ink, picture->inkSize.width(), at);
            return true;
        }
        const QImage ink(reinterpret_cast<const uchar*>(picture->ink), picture->inkSize.width(), inkRows,
                         picture->inkSize.width() * 4, QImage::Format_ARGB32_Premultiplied);
        WriteFills(at);
        m_painter.drawImage(at.topLeft(), ink);
        return true;
    }
    if (cut)
        return false;
    WriteFills();
    m_painter.setFont(QtFont());
    m_painter.setPen(QtConvert::ToQColor(m_state.textColor));
    m_painter.drawStaticText(QPointF(x, y), CachedLines().Get(QtConvert::ToQString(text)));
    return true;
}

CSize QtGraphics::GetTextExtent(const std::wstring& text)
{
    QtStaticTextCache::Lines& lines = CachedLines();
    return {lines.GetWidth(text), lines.GetLineHeight()};
}

int QtGraphics::GetTextWidthBound(const std::wstring& text)
{
    return CachedLines().GetWidthBound(text);
}

void QtGraphics::DrawImage(const Image& image, const CRect& dest, const CRect& source, int alpha)
{
    if (image.IsNull() || dest.IsRectEmpty() || source.IsRectEmpty())
        return;
    if (BlendImageDirectly(image, dest, source, alpha))
        return;
    const QImage view = QtConvert::ToQImage(image);
    WriteFills(QtConvert::ToQRect(dest));
    m_painter.save();
    m_painter.setOpacity(std::clamp(alpha, 0, 255) / 255.0);
    m_painter.setRenderHint(QPainter::SmoothPixmapTransform,
                            dest.Width() != source.Width() || dest.Height() != source.Height());
    m_painter.drawImage(QtConvert::ToQRect(dest), view, QtConvert::ToQRect(source));
    m_painter.restore();
}

bool QtGraphics::BlendImageDirectly(const Image& image, const CRect& dest, const CRect& source, int alpha)
{
    // A small picture drawn as it is (a chart's marks, a grid's icons):
    // premultiplied here and blended with the fills, without Qt's state.
    constexpr int kMostPixels = 64 * 64;
    const bool asItIs = alpha >= 255 && dest.Width() == source.Width() && dest.Height() == source.Height() &&
                        source.left >= 0 && source.top >= 0 && source.right <= image.GetWidth() &&
                        source.bottom <= image.GetHeight() && source.Width() * source.Height() <= kMostPixels;
    if (!asItIs || !CanBlendDirectly())
        return false;
    BlendDirectly(PremultipliedPictures::ForThisThread().Get(image, source), source.Width(), QtConvert::ToQRect(dest));
    return true;
}

void QtGraphics::SetFont(const Font& font)
{
    if (font == m_state.font)
        return;
    m_state.font = font;
    m_state.lines.reset();
}

void QtGraphics::IntersectClipRect(const CRect& rect)
{
    m_state.clip &= QtConvert::ToQRect(rect);
    m_painter.setClipRect(QtConvert::ToQRect(rect), Qt::IntersectClip);
}

CRect QtGraphics::GetClipBox() const
{
    return QtConvert::ToCRect(m_painter.clipBoundingRect().toAlignedRect());
}

void QtGraphics::Save()
{
    m_painter.save();
    m_saved.push_back(m_state);
}

void QtGraphics::Restore()
{
    if (m_saved.empty())
        return;
    m_painter.restore();
    m_state = m_saved.back();
    m_saved.pop_back();
}
