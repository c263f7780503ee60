/*
 * Keeps the results of Qt's text layout by font: laid-out lines, widths and drawn pictures. A
 * caller takes its font's Lines from ForFont and asks by text; a miss lays out, measures or draws
 * the text and stores the result, a hit skips that work. Each of these stores has its own limit
 * and is emptied whole when full, so a returned reference or picture lasts only until a later call
 * changes its store. Nothing locks: each thread has a cache of its own.
 */
#include "platform/qt/QtStaticTextCache.h"

#include "platform/qt/QtConvert.h"
#include "platform/qt/QtFontConfigLoader.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>
#include <cstring>
#include <cwchar>
#include <functional>
#include <new>
#include <string_view>

namespace {

// A font's first metrics make Qt look fonts up: the configuration being read
// at start is waited for, not read again.
int LineHeight(const QFont& font)
{
    QtFontConfigLoader::Wait();
    return QFontMetrics(font).height();
}

// The smallest part of a premultiplied picture holding every pixel that is
// not clear: the rest blends to nothing.
QRect InkBounds(const QImage& picture)
{
    // The bounds start inside out, so the first pixel with ink sets all four; a bottom still at -1
    // means there was none.
    int top = picture.height();
    int bottom = -1;
    int left = picture.width();
    int right = -1;
    for (int y = 0; y < picture.height(); ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(picture.constScanLine(y));
        for (int x = 0; x < picture.width(); ++x) {
            if (qAlpha(row[x]) == 0)
                continue;
            top = std::min(top, y);
            bottom = y;
            left = std::min(left, x);
            right = std::max(right, x);
        }
    }
    // Both corners are inclusive: ink from column 2 to column 5 is 4 wide. The default QRect has
    // width and height 0, so a clear picture later takes no ink bytes.
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

QtStaticTextCache::Lines::Lines(const QFont& font) : m_font(font), m_lineHeight(LineHeight(font)) {}

QtStaticTextCache& QtStaticTextCache::ForThisThread()
{
    thread_local QtStaticTextCache cache;
    return cache;
}

std::shared_ptr<QtStaticTextCache::Lines> QtStaticTextCache::ForFont(const Font& font)
{
    const auto held = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const auto& named) { return named.first == font; });
    if (held != m_fonts.end())
        return held->second;
    // The font added first goes, however recently it was used. A painter still holding its shared
    // pointer can go on using those lines.
    if (m_fonts.size() >= kMaxFonts)
        m_fonts.erase(m_fonts.begin());
    // A font made for a cell's height is measured: with the fonts the
    // configuration read at start adds.
    QtFontConfigLoader::Wait();
    return m_fonts.emplace_back(font, std::make_shared<Lines>(QtConvert::ToQFont(font))).second;
}

const QStaticText& QtStaticTextCache::Lines::Get(const QString& text)
{
    if (const auto found = m_lines.constFind(text); found != m_lines.constEnd())
        return *found;
    // Emptying destroys the lines handed out by reference before, and an insertion may move them,
    // so a caller should draw one before asking for the next.
    if (m_lines.size() >= kMaxLines)
        m_lines.clear();
    return *m_lines.insert(text, LaidOut(text));
}

QStaticText QtStaticTextCache::Lines::LaidOut(const QString& text) const
{
    QStaticText line(text);
    // Without this Qt would guess the format, and a text that looks like markup could be laid out
    // as rich text.
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    // Lays the line out now, in this font. MakePicture reads the line's size before a painter has
    // given it a font, so it relies on this.
    line.prepare(QTransform(), m_font);
    return line;
}

int QtStaticTextCache::Lines::GetWidth(std::wstring_view text)
{
    if (const auto found = m_widths.find(text); found != m_widths.end())
        return found->second;
    if (m_widths.size() >= kMaxLines)
        m_widths.clear();
    const int width = QFontMetrics(m_font).horizontalAdvance(QtConvert::ToQString(std::wstring(text)));
    m_widths.emplace(text, width);
    return width;
}

int QtStaticTextCache::Lines::GetWidthBound(std::wstring_view text)
{
    int bound = 0;
    for (const wchar_t c : text) {
        // One character outside the table gives up the sum and measures the whole text, which
        // still satisfies the bound. wchar_t may be signed, hence the test below zero.
        if (c < 0 || c >= kCharWidthsKept)
            return GetWidth(text);
        if (m_charWidths.empty())
            m_charWidths.assign(static_cast<std::size_t>(kCharWidthsKept), -1);
        std::int16_t& width = m_charWidths[static_cast<std::size_t>(c)];
        if (width < 0)
            width = static_cast<std::int16_t>(QFontMetrics(m_font).horizontalAdvance(QChar(static_cast<char16_t>(c))));
        // Characters of 7, 7 and 4 pixels give 8 + 8 + 5 = 21.
        bound += width + 1;
    }
    return bound;
}

QtStaticTextCache::Lines::Picture QtStaticTextCache::Lines::GetPicture(std::wstring_view text, QRgb colour)
{
    const std::size_t hash = std::hash<std::wstring_view>()(text) ^ (std::size_t{colour} * 0x9E3779B97F4A7C15ull);
    // Has to run before the mask is taken, as it may replace the table. It also guarantees the
    // empty slot that ends the search below. A full store is emptied even when the text asked for
    // is in it.
    MakeRoomForPicture();
    const std::size_t mask = m_pictures.size() - 1;
    for (std::size_t slot = hash & mask;; slot = (slot + 1) & mask) {
        PictureSlot& held = m_pictures[slot];
        // Slots are never cleared singly, so an empty one proves that the text is not further
        // along.
        if (!held.block) {
            std::size_t bytes = 0;
            held = {hash, MakePicture(text, colour, bytes)};
            ++m_pictureCount;
            m_pictureBytes += bytes;
            return PictureOf(held.block.get());
        }
        // The hash is compared first, to leave other lines' blocks unread; Holds then settles
        // equal hashes of different lines.
        if (held.hash == hash && Holds(held.block.get(), text, colour))
            return PictureOf(held.block.get());
    }
}

void QtStaticTextCache::Lines::MakeRoomForPicture()
{
    // Tested before the new picture's size is known, so the total can pass the byte limit by one
    // picture.
    if (m_pictureCount >= kMaxLines || m_pictureBytes >= kMaxPictureBytes) {
        // A busy font keeps its table's size.
        for (PictureSlot& slot : m_pictures)
            slot = {};
        m_pictureCount = 0;
        m_pictureBytes = 0;
    }
    // With 64 slots the 32nd picture still fits (2 * 32 = 64), while the 33rd needs 66 and doubles
    // the table to 128. The empty first table fails this test too and gets its first slots.
    if (2 * static_cast<std::size_t>(m_pictureCount + 1) <= m_pictures.size())
        return;
    std::vector<PictureSlot> grown(std::max(kFirstPictureSlots, 2 * m_pictures.size()));
    const std::size_t mask = grown.size() - 1;
    for (PictureSlot& held : m_pictures) {
        if (!held.block)
            continue;
        // The kept hash finds the new place without reading the text. Only the pointer moves, so
        // the blocks stay where they are.
        std::size_t slot = held.hash & mask;
        while (grown[slot].block)
            slot = (slot + 1) & mask;
        grown[slot] = std::move(held);
    }
    m_pictures = std::move(grown);
}

QtStaticTextCache::Lines::Picture QtStaticTextCache::Lines::PictureOf(const std::byte* block)
{
    const auto* header = reinterpret_cast<const PictureHeader*>(block);
    const auto* ink = reinterpret_cast<const std::uint32_t*>(block + sizeof(PictureHeader) + header->length * sizeof(wchar_t));
    return {header->inkSize.isEmpty() ? nullptr : ink, header->inkSize, header->offset, header->lineSize};
}

bool QtStaticTextCache::Lines::Holds(const std::byte* block, std::wstring_view text, QRgb colour)
{
    const auto* header = reinterpret_cast<const PictureHeader*>(block);
    // The lengths must match before the characters are compared, or the comparison could read past
    // the block's text.
    return header->colour == colour && header->length == text.size() &&
           std::wmemcmp(reinterpret_cast<const wchar_t*>(block + sizeof(PictureHeader)), text.data(), text.size()) == 0;
}

std::unique_ptr<std::byte[]> QtStaticTextCache::Lines::MakePicture(std::wstring_view text, QRgb colour, std::size_t& bytes)
{
    // Keeps both the text and the ink after it on 4-byte boundaries, so that PictureOf and Holds
    // can read them in place.
    static_assert(sizeof(wchar_t) == sizeof(std::uint32_t) && sizeof(PictureHeader) % alignof(std::uint32_t) == 0);
    // Not kept among the lines: the picture is all that is drawn again.
    const QStaticText line = LaidOut(QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())));
    // Rounded up so that a part pixel at the edge is not cut off: a width of 41.3 makes 42
    // columns.
    QImage picture(qCeil(line.size().width()), qCeil(line.size().height()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A line of no width (blanks only) makes a null picture nothing can paint on.
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setFont(m_font);
        // QColor::fromRgb ignores the alpha, so the text is drawn opaque; the alpha still counts
        // when pictures are told apart.
        painter.setPen(QColor::fromRgb(colour));
        painter.drawStaticText(0, 0, line);
    }
    const QRect ink = InkBounds(picture);
    const std::size_t textBytes = text.size() * sizeof(wchar_t);
    const std::size_t inkBytes = static_cast<std::size_t>(ink.width()) * static_cast<std::size_t>(ink.height()) * 4;
    // Five characters with 10 × 12 pixels of ink take 20 + 480 bytes after the header.
    bytes = sizeof(PictureHeader) + textBytes + inkBytes;
    auto block = std::make_unique<std::byte[]>(bytes);
    new (block.get()) PictureHeader{colour, static_cast<std::uint32_t>(text.size()), ink.size(), ink.topLeft(), line.size()};
    std::memcpy(block.get() + sizeof(PictureHeader), text.data(), textBytes);
    std::byte* pixels = block.get() + sizeof(PictureHeader) + textBytes;
    // Packs the rows without the picture's margins. With no ink the loop does not run, so a null
    // picture's rows are never asked for.
    for (int y = 0; y < ink.height(); ++y, pixels += ink.width() * 4)
        std::memcpy(pixels, picture.constScanLine(ink.top() + y) + ink.left() * 4, static_cast<std::size_t>(ink.width()) * 4);
    return block;
}
