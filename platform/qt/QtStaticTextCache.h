#pragma once
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QString>

#include <memory>
#include <utility>
#include <vector>

// Laid-out single lines of plain text by font, so that grids repainting the
// same texts (prices, names) skip Qt's text layout. One cache per thread;
// each font keeps at most kMaxLines lines and kMaxPictureBytes of pictures,
// and is emptied when full: live prices make new texts without end.
class QtStaticTextCache {
public:
    static constexpr int kMaxLines = 8192;
    static constexpr qsizetype kMaxPictureBytes = 2 * 1024 * 1024;
    static constexpr std::size_t kMaxFonts = 8;

    // The lines of one font; a painter looks it up once per font change.
    class Lines {
    public:
        explicit Lines(const QFont& font);
        const QFont& GetFont() const { return m_font; }
        int GetLineHeight() const { return m_lineHeight; }
        const QStaticText& Get(const QString& text);
        // The line's advance as QFontMetrics measures it: grids measure the
        // same texts on every paint (numbers fitted to their cells).
        int GetWidth(const QString& text);
        // The line drawn in `colour` on a clear picture, for painting on
        // pixels without scaling: one picture copied instead of a glyph each.
        const QImage& GetPicture(const QString& text, QRgb colour);
        // What the pictures held now take.
        qsizetype GetPictureBytes() const { return m_pictureBytes; }

    private:
        QFont m_font;
        int m_lineHeight;
        QHash<QString, QStaticText> m_lines;
        QHash<QString, int> m_widths;
        QHash<QRgb, QHash<QString, QImage>> m_pictures;
        qsizetype m_pictureBytes = 0;
    };

    static QtStaticTextCache& ForThisThread();
    std::shared_ptr<Lines> ForFont(const QFont& font);

private:
    std::vector<std::shared_ptr<Lines>> m_fonts;
};
