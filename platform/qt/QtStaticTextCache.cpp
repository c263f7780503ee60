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

const QImage& QtStaticTextCache::Lines::GetPicture(const QString& text, QRgb colour)
{
    QHash<QString, QImage>& ofColour = m_pictures[colour];
    if (const auto found = ofColour.constFind(text); found != ofColour.constEnd())
        return *found;
    if (m_pictureBytes >= kMaxPictureBytes) {
        m_pictures.clear();
        m_pictureBytes = 0;
    }
    const QStaticText& line = Get(text);
    QImage picture(qCeil(line.size().width()), qCeil(line.size().height()), QImage::Format_ARGB32_Premultiplied);
    picture.fill(Qt::transparent);
    // A line of no width (blanks only) makes a null picture nothing can paint on.
    if (!picture.isNull()) {
        QPainter painter(&picture);
        painter.setFont(m_font);
        painter.setPen(QColor::fromRgb(colour));
        painter.drawStaticText(0, 0, line);
        painter.end();
        // An image keeps the paint engine it was drawn with, several times
        // its pixels for a short line; a copy has none.
        picture = picture.copy();
    }
    m_pictureBytes += picture.sizeInBytes() + text.size() * qsizetype(sizeof(QChar));
    return *m_pictures[colour].insert(text, std::move(picture));
}
