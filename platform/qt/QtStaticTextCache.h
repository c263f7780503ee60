#pragma once
#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QString>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Laid-out single lines of plain text by font, so that grids repainting the
// same texts (prices, names) skip Qt's text layout. One cache per thread;
// each font keeps at most kMaxLines lines and is emptied when full.
class QtStaticTextCache {
public:
    static constexpr int kMaxLines = 8192;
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
        struct Picture {
            QImage ink;       // the part of the line with ink, none when blank
            QPoint offset;    // of the ink from the line's top-left corner
            QSizeF lineSize;  // the laid-out line's
        };
        // Looked up by the caller's own text, so that a line drawn again
        // needs no conversion to a QString.
        const Picture& GetPicture(std::wstring_view text, QRgb colour);

    private:
        QFont m_font;
        int m_lineHeight;
        QHash<QString, QStaticText> m_lines;
        QHash<QString, int> m_widths;
        // Pictures by colour and text, found by a view of the text.
        struct PictureKey {
            QRgb colour;
            std::wstring text;
        };
        struct PictureKeyView {
            QRgb colour;
            std::wstring_view text;
        };
        struct PictureKeyHash {
            using is_transparent = void;
            std::size_t operator()(const PictureKeyView& key) const
            {
                return std::hash<std::wstring_view>()(key.text) ^ (std::size_t{key.colour} * 0x9E3779B97F4A7C15ull);
            }
            std::size_t operator()(const PictureKey& key) const { return (*this)(PictureKeyView{key.colour, key.text}); }
        };
        struct PictureKeyEqual {
            using is_transparent = void;
            static PictureKeyView View(const PictureKey& key) { return {key.colour, key.text}; }
            static PictureKeyView View(const PictureKeyView& key) { return key; }
            template <class A, class B>
            bool operator()(const A& a, const B& b) const
            {
                return View(a).colour == View(b).colour && View(a).text == View(b).text;
            }
        };
        std::unordered_map<PictureKey, Picture, PictureKeyHash, PictureKeyEqual> m_pictures;
    };

    static QtStaticTextCache& ForThisThread();
    std::shared_ptr<Lines> ForFont(const QFont& font);

private:
    std::vector<std::shared_ptr<Lines>> m_fonts;
};
