#pragma once
#include "platform/ui/Font.h"

#include <QFont>
#include <QHash>
#include <QImage>
#include <QStaticText>
#include <QString>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

// Laid-out single lines of plain text by font, so that grids repainting the
// same texts (prices, names) skip Qt's text layout. One cache per thread;
// each font keeps at most kMaxLines lines, and pictures of at most
// kMaxPictureBytes, and is emptied when full: a live feed draws new prices
// and times without end.
class QtStaticTextCache {
public:
    static constexpr int kMaxLines = 8192;
    // Many times a full screen of a grid's distinct cells in one font.
    static constexpr std::size_t kMaxPictureBytes = std::size_t{2} << 20;
    static constexpr std::size_t kMaxFonts = 8;

    // The lines of one font; a painter looks it up once per font change.
    class Lines {
    public:
        explicit Lines(const QFont& font);
        const QFont& GetFont() const { return m_font; }
        int GetLineHeight() const { return m_lineHeight; }
        const QStaticText& Get(const QString& text);
        // The line's advance as QFontMetrics measures it: grids measure the
        // same texts on every paint (numbers fitted to their cells), so a
        // text measured before is found by its own characters, without
        // making a Qt string.
        int GetWidth(std::wstring_view text);
        // No less than GetWidth(text), added from the widths of its
        // characters, a pixel more each for kerning and rounding: a grid's
        // cell that holds it need not measure its number, which would cost
        // a look-up of every distinct number on every paint.
        int GetWidthBound(std::wstring_view text);
        // The line drawn in `colour` on a clear picture, for painting on
        // pixels without scaling: one picture copied instead of a glyph each.
        struct Picture {
            // The part of the line with ink, premultiplied, inkSize.width()
            // pixels a line; null when the line has none.
            const std::uint32_t* ink = nullptr;
            QSize inkSize;
            QPoint offset;    // of the ink from the line's top-left corner
            QSizeF lineSize;  // the laid-out line's
        };
        // Looked up by the caller's own text, so that a line drawn again
        // needs no conversion to a QString. Valid until the next picture.
        Picture GetPicture(std::wstring_view text, QRgb colour);
        // The memory the kept pictures take.
        std::size_t GetPictureBytes() const { return m_pictureBytes; }

    private:
        // A kept picture is one block: this header, the text, then the ink,
        // so that finding and copying a line reads one place in memory.
        struct PictureHeader {
            QRgb colour;
            std::uint32_t length;
            QSize inkSize;
            QPoint offset;
            QSizeF lineSize;
        };
        struct PictureSlot {
            std::size_t hash = 0;
            std::unique_ptr<std::byte[]> block;   // none in an empty slot
        };
        // A power of two. A table starts small, since most fonts draw a few
        // captions, and doubles to stay at most half full (2 * kMaxLines
        // slots at most).
        static constexpr std::size_t kFirstPictureSlots = 64;

        QStaticText LaidOut(const QString& text) const;
        static Picture PictureOf(const std::byte* block);
        static bool Holds(const std::byte* block, std::wstring_view text, QRgb colour);
        // The table made ready for one more picture: emptied when full,
        // grown when half full.
        void MakeRoomForPicture();
        // `bytes`: the block's size.
        std::unique_ptr<std::byte[]> MakePicture(std::wstring_view text, QRgb colour, std::size_t& bytes);

        QFont m_font;
        int m_lineHeight;
        QHash<QString, QStaticText> m_lines;
        struct TextHash {
            using is_transparent = void;
            std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>()(text); }
        };
        std::unordered_map<std::wstring, int, TextHash, std::equal_to<>> m_widths;
        // The widths of the characters below kCharWidthsKept (Latin, Polish,
        // the number marks), -1 until measured; empty until asked.
        static constexpr wchar_t kCharWidthsKept = 0x2400;
        std::vector<std::int16_t> m_charWidths;
        // Open addressing by the hash of colour and text.
        std::vector<PictureSlot> m_pictures;
        int m_pictureCount = 0;
        std::size_t m_pictureBytes = 0;
    };

    static QtStaticTextCache& ForThisThread();
    // The lines of `font`, with the Qt font it names: a painter names the
    // same few fonts on every paint, and each is made into a Qt font once.
    std::shared_ptr<Lines> ForFont(const Font& font);

private:
    std::vector<std::pair<Font, std::shared_ptr<Lines>>> m_fonts;
};
