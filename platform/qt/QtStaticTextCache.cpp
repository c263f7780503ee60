#include "platform/qt/QtStaticTextCache.h"

#include <QFontMetrics>
#include <QPainter>
#include <QtMath>

#include <algorithm>

QtStaticTextCache::Lines::Lines(const QFont& font) : m_font(font), m_lineHeight(QFontMetrics(font).height()) {}

QtStaticTextCache& QtStaticTextCache::ForThisThread()
{
    thread_local QtStaticTextCache cache;
    return cache;
}

std::shared_ptr<QtStaticTextCache::Lines> QtStaticTextCache::ForFont(const QFont& font)
{
    const auto held = std::find_if(m_fonts.begin(), m_fonts.end(), [&](const auto& lines) { return lines->GetFont() == font; });
    if (held != m_fonts.end())
        return *held;
    if (m_fonts.size() >= kMaxFonts)
        m_fonts.erase(m_fonts.begin());
    return m_fonts.emplace_back(std::make_shared<Lines>(font));
}

const QStaticText& QtStaticTextCache::Lines::Get(const QString& text)
{
    if (const auto found = m_lines.constFind(text); found != m_lines.constEnd())
        return *found;
    if (m_lines.size() >= kMaxLines)
        m_lines.clear();
    QStaticText line(text);
    line.setTextFormat(Qt::PlainText);
    line.setPerformanceHint(QStaticText::AggressiveCaching);
    line.prepare(QTransform(), m_font);
    return *m_lines.insert(text, line);
}

int QtStaticTextCache::Lines::GetWidth(const QString& text)
{
    if (const auto found = m_widths.constFind(text); found != m_widths.constEnd())
        return *found;
    if (m_widths.size() >= kMaxLines)
        m_widths.clear();
    return *m_widths.insert(text, QFontMetrics(m_font).horizontalAdvance(text));
}

namespace {

// The smallest part of a premultiplied picture holding every pixel that is
// not clear: the rest blends to nothing.
QRect InkBounds(const QImage& picture)
{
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
    return bottom < 0 ? QRect() : QRect(QPoint(left, top), QPoint(right, bottom));
}

} // namespace

const QtStaticTextCache::Lines::Picture& QtStaticTextCache::Lines::GetPicture(std::wstring_view text, QRgb colour)
{
    if (const auto found = m_pictures.find(PictureKeyView{colour, text}); found != m_pictures.end())
        return found->second;
    if (m_pictures.size() >= kMaxLines)
        m_pictures.clear();
    const QStaticText& line = Get(QString::fromWCharArray(text.data(), static_cast<qsizetype>(text.size())));
    QImage picture(qCeil(line.size().width()), qCeil(line.size().height()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A line of no width (blanks only) makes a null picture nothing can paint on.
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setFont(m_font);
        painter.setPen(QColor::fromRgb(colour));
        painter.drawStaticText(0, 0, line);
    }
    const QRect ink = InkBounds(picture);
    Picture kept{ink.isEmpty() ? QImage() : picture.copy(ink), ink.topLeft(), line.size()};
    return m_pictures.emplace(PictureKey{colour, std::wstring(text)}, std::move(kept)).first->second;
}
