#pragma once
#include "platform/ui/Color.h"
#include "platform/util/Geometry.h"

#include <string>
#include <string_view>
#include <vector>

class Graphics;

// Formatted text in the small rich-text subset the kit's popups show:
// groups, \b and \b0, \par, \pard, \li (left indent in twips), \fs (size in
// half points), \uN with \ucN, \'hh (read as Latin-1) and the control
// symbols \\ \{ \} \~. Other control words and {\* } destinations are
// skipped. Paragraphs are laid out word by word at a given width.
class RichText {
public:
    struct Run {
        std::wstring text;
        bool bold = false;
        int halfPoints = 24;
        bool operator==(const Run&) const = default;
    };
    struct Paragraph {
        int indentTwips = 0;
        std::vector<Run> runs;
    };

    static RichText Parse(std::wstring_view rtf);
    // `text` as rich text that shows it as it is: backslashes and braces
    // become control symbols, characters beyond ASCII \uN? (UTF-16 units),
    // and carriage returns are dropped.
    static std::wstring Escape(std::wstring_view text);

    const std::vector<Paragraph>& GetParagraphs() const { return m_paragraphs; }
    // The text without formatting, paragraphs ended by line feeds.
    std::wstring GetPlainText() const;

    // The size the text takes when laid out at `width` pixels: words wrap at
    // blanks, a word longer than a line stands alone and may be wider.
    CSize CalcSize(Graphics& graphics, int width) const;
    // Laid out at the rectangle's width from its top-left corner.
    void Draw(Graphics& graphics, const CRect& rect, COLORREF color) const;

private:
    // One word (with its trailing blanks) placed in the layout.
    struct Piece {
        CPoint at;
        std::wstring text;
        const Run* run;
    };
    struct Layout {
        std::vector<Piece> pieces;
        CSize size;
    };

    Layout LayOut(Graphics& graphics, int width) const;

    std::vector<Paragraph> m_paragraphs;
};
