/*
 * Turns a small rich-text subset into paragraphs of formatted runs and lays them out for measuring
 * and drawing. The parser reads the source once, character by character: braces save and restore
 * the formatting state, control words change it, and everything shown passes through one text step
 * that decides whether the character is kept and in which run. Measuring and drawing share one
 * layout pass, so a size computed for a width matches what is drawn at that width. Nothing is
 * cached between calls; each lays the text out again.
 */
#include "platform/kit/RichText.h"

#include "platform/ui/Font.h"
#include "platform/ui/Graphics.h"

#include <algorithm>
#include <cwctype>
#include <optional>

namespace {

constexpr const wchar_t* kFaceName = L"MS Shell Dlg";
constexpr int kDefaultHalfPoints = 24;

// Half points at 96 dots per inch: 16 (8 points) gives 11 pixels.
Font RunFont(const RichText::Run& run)
{
    // Two thirds of the half points, rounded to the nearest pixel: 20 gives 41 / 3 = 13 and the
    // default 24 gives 49 / 3 = 16.
    return Font{kFaceName, -((run.halfPoints * 2 + 1) / 3), run.bold ? Font::Bold : Font::Normal};
}

int TwipsToPixels(int twips)
{
    // A twip is 1/1440 inch; the added 720 is half the divisor and rounds: 100 twips are 6.67
    // pixels and give 10320 / 1440 = 7.
    return (twips * 96 + 720) / 1440;
}

bool IsHighSurrogate(long unit) { return unit >= 0xD800 && unit <= 0xDBFF; }
bool IsLowSurrogate(long unit) { return unit >= 0xDC00 && unit <= 0xDFFF; }

class Parser {
public:
    explicit Parser(std::wstring_view rtf) : m_rtf(rtf) {}

    // Can run only once per parser, as the paragraphs are moved out. Raw line breaks in the source
    // are no text and are dropped; only \par or a backslash before a line break ends a paragraph.
    std::vector<RichText::Paragraph> Run()
    {
        while (m_pos < m_rtf.size()) {
            const wchar_t c = m_rtf[m_pos++];
            if (c == L'{')
                m_stack.push_back(m_state);
            else if (c == L'}')
                PopGroup();
            else if (c == L'\\')
                Control();
            else if (c != L'\r' && c != L'\n')
                Text(c);
        }
        // Text after the last \par still makes a paragraph, but a source that ends with \par gets
        // no extra empty one.
        if (!m_current.runs.empty())
            m_paragraphs.push_back(std::move(m_current));
        return std::move(m_paragraphs);
    }

private:
    // What a group saves at its opening brace and gets back at the closing one. The paragraph
    // indent is kept outside, so \li set within a group still holds after it.
    struct State {
        bool bold = false;
        int halfPoints = kDefaultHalfPoints;
        bool skip = false;
        long unicodeSkip = 1;
    };

    void PopGroup()
    {
        // A closing brace without an opening one is ignored and leaves the formatting as it is.
        if (m_stack.empty())
            return;
        m_state = m_stack.back();
        m_stack.pop_back();
    }

    // Handles what follows a backslash; one at the very end of the source is dropped, as are
    // unknown control symbols.
    void Control()
    {
        if (m_pos >= m_rtf.size())
            return;
        const wchar_t c = m_rtf[m_pos++];
        if (std::iswalpha(c)) {
            const std::size_t start = m_pos - 1;
            while (m_pos < m_rtf.size() && std::iswalpha(m_rtf[m_pos]))
                ++m_pos;
            const std::wstring_view word = m_rtf.substr(start, m_pos - start);
            const std::optional<long> parameter = Parameter();
            // One blank after a control word only delimits it and is not text: "\b x" shows "x",
            // and a second blank would be shown.
            if (m_pos < m_rtf.size() && m_rtf[m_pos] == L' ')
                ++m_pos;
            Word(word, parameter);
        } else if (c == L'\'') {
            Hex();
        } else if (c == L'\\' || c == L'{' || c == L'}') {
            Text(c);
        } else if (c == L'~') {
            Text(L'\u00A0');
        } else if (c == L'*') {
            // Lasts until the enclosing group closes. Groups nested inside start with a copy of
            // the state and so are skipped too.
            m_state.skip = true;
        } else if (c == L'\r' || c == L'\n') {
            EndParagraph();
        }
    }

    std::optional<long> Parameter()
    {
        const std::size_t start = m_pos;
        if (m_pos < m_rtf.size() && m_rtf[m_pos] == L'-')
            ++m_pos;
        long value = 0;
        bool digits = false;
        while (m_pos < m_rtf.size() && std::iswdigit(m_rtf[m_pos])) {
            // Ten digits at most are read; longer numbers keep the limit.
            value = std::min(value * 10 + (m_rtf[m_pos++] - L'0'), 1'000'000'000L);
            digits = true;
        }
        if (!digits) {
            // A minus sign without digits is no parameter and goes back to the text: "\b-x" turns
            // bold on and shows "-x".
            m_pos = start;
            return std::nullopt;
        }
        return m_rtf[start] == L'-' ? -value : value;
    }

    void Hex()
    {
        long value = 0;
        for (int i = 0; i < 2 && m_pos < m_rtf.size() && std::iswxdigit(m_rtf[m_pos]); ++i) {
            const wchar_t digit = static_cast<wchar_t>(std::towlower(m_rtf[m_pos++]));
            value = value * 16 + (std::iswdigit(digit) ? digit - L'0' : digit - L'a' + 10);
        }
        Text(static_cast<wchar_t>(value));
    }

    void Word(std::wstring_view word, std::optional<long> parameter)
    {
        if (word == L"b")
            m_state.bold = parameter.value_or(1) != 0;
        else if (word == L"par")
            EndParagraph();
        else if (word == L"pard")
            m_indent = 0;
        else if (word == L"li")
            m_indent = static_cast<int>(std::clamp(parameter.value_or(0), -32767L, 32767L));
        else if (word == L"fs" && parameter.value_or(0) > 0)
            m_state.halfPoints = static_cast<int>(std::min(*parameter, 3276L));
        else if (word == L"uc")
            m_state.unicodeSkip = std::max(parameter.value_or(1), 0L);
        else if (word == L"u" && parameter)
            Unicode(*parameter < 0 ? *parameter + 65536 : *parameter);
        else if (word == L"fonttbl" || word == L"colortbl" || word == L"stylesheet" || word == L"info" ||
                 word == L"pict")
            m_state.skip = true;
    }

    // A high surrogate shows nothing yet and waits for its low half: 0xD83D and 0xDE00 add up to
    // 0x10000 + 0xF400 + 0x200 = 0x1F600.
    void Unicode(long unit)
    {
        if (IsHighSurrogate(unit)) {
            m_highSurrogate = unit;
        } else if (IsLowSurrogate(unit) && m_highSurrogate) {
            Text(static_cast<wchar_t>(0x10000 + ((m_highSurrogate - 0xD800) << 10) + (unit - 0xDC00)));
            m_highSurrogate = 0;
        } else {
            Text(static_cast<wchar_t>(unit));
        }
        m_fallbackLeft = m_state.unicodeSkip;
    }

    void Text(wchar_t c)
    {
        // Fallbacks are counted before the skip test, so they are used up inside skipped groups as
        // well.
        if (m_fallbackLeft > 0) {
            --m_fallbackLeft;
            return;
        }
        if (m_state.skip)
            return;
        m_current.indentTwips = m_indent;
        auto& runs = m_current.runs;
        // A new run starts only when the formatting really differs, so braces or repeated control
        // words alone do not split the text.
        if (runs.empty() || runs.back().bold != m_state.bold || runs.back().halfPoints != m_state.halfPoints)
            runs.push_back({L"", m_state.bold, m_state.halfPoints});
        runs.back().text += c;
    }

    void EndParagraph()
    {
        if (m_state.skip)
            return;
        // A blank paragraph keeps one empty run, whose font gives the line its height in the
        // layout.
        if (m_current.runs.empty())
            m_current.runs.push_back({L"", m_state.bold, m_state.halfPoints});
        m_current.indentTwips = m_indent;
        m_paragraphs.push_back(std::move(m_current));
        m_current = {};
    }

    std::wstring_view m_rtf;
    std::size_t m_pos = 0;
    State m_state;
    std::vector<State> m_stack;
    int m_indent = 0;
    long m_fallbackLeft = 0;
    long m_highSurrogate = 0;
    RichText::Paragraph m_current;
    std::vector<RichText::Paragraph> m_paragraphs;
};

// The words of `text`, each with the blanks that follow it.
std::vector<std::wstring> SplitWords(const std::wstring& text)
{
    std::vector<std::wstring> words;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find(L' ', start);
        // Goes to the first non-blank after the word, so "ab  cd" splits into "ab  " and "cd".
        // Blanks at the start of the text form a word of their own.
        end = end == std::wstring::npos ? text.size() : text.find_first_not_of(L' ', end);
        end = end == std::wstring::npos ? text.size() : end;
        words.push_back(text.substr(start, end - start));
        start = end;
    }
    return words;
}

} // namespace

RichText RichText::Parse(std::wstring_view rtf)
{
    RichText text;
    text.m_paragraphs = Parser(rtf).Run();
    return text;
}

std::wstring RichText::Escape(std::wstring_view text)
{
    std::wstring escaped;
    escaped.reserve(text.size());
    const auto unicode = [&escaped](long unit) {
        escaped += L"\\u" + std::to_wstring(unit > 32767 ? unit - 65536 : unit) + L'?';
    };
    for (const wchar_t c : text) {
        const auto code = static_cast<unsigned long>(c);
        if (c == L'\\' || c == L'{' || c == L'}') {
            escaped += L'\\';
            escaped += c;
        } else if (c == L'\r') {
            continue;
        } else if (code < 0x80) {
            escaped += c;
        } else if (code > 0xFFFF) {
            unicode(static_cast<long>(0xD800 + ((code - 0x10000) >> 10)));
            unicode(static_cast<long>(0xDC00 + ((code - 0x10000) & 0x3FF)));
        } else {
            unicode(static_cast<long>(code));
        }
    }
    return escaped;
}

std::wstring RichText::GetPlainText() const
{
    std::wstring plain;
    for (const Paragraph& paragraph : m_paragraphs) {
        for (const Run& run : paragraph.runs)
            plain += run.text;
        plain += L'\n';
    }
    return plain;
}

// Places are relative to the top-left corner of the text. The pieces point at the runs of this
// object, so a layout must not outlive them or a change to the paragraphs.
RichText::Layout RichText::LayOut(Graphics& graphics, int width) const
{
    Layout layout;
    graphics.Save();
    int top = 0;
    for (const Paragraph& paragraph : m_paragraphs) {
        const int indent = TwipsToPixels(paragraph.indentTwips);
        int x = indent;
        int lineHeight = 0;
        for (const Run& run : paragraph.runs) {
            graphics.SetFont(RunFont(run));
            // An empty run has no words to measure below, so its line height can come only from
            // here.
            lineHeight = std::max(lineHeight, graphics.GetTextExtent(L"").cy);
            for (std::wstring& word : SplitWords(run.text)) {
                const CSize full = graphics.GetTextExtent(word);
                // The width without trailing blanks decides wrapping and the reported size. For a
                // word of blanks only, the search finds nothing, npos + 1 is 0, and the width is
                // that of an empty string.
                const int inked = graphics.GetTextExtent(word.substr(0, word.find_last_not_of(L' ') + 1)).cx;
                // The first word of a line never wraps, however long it is. At width 100 and x 70,
                // a word 28 wide stays (98) even if its blanks carry x past 100; the next word
                // with ink then wraps.
                if (x > indent && x + inked > width) {
                    top += lineHeight;
                    x = indent;
                    lineHeight = 0;
                }
                lineHeight = std::max(lineHeight, full.cy);
                layout.size.cx = std::max(layout.size.cx, x + inked);
                layout.pieces.push_back({CPoint{x, top}, std::move(word), &run});
                x += full.cx;
            }
        }
        top += lineHeight;
    }
    layout.size.cy = top;
    graphics.Restore();
    return layout;
}

CSize RichText::CalcSize(Graphics& graphics, int width) const
{
    return LayOut(graphics, width).size;
}

void RichText::Draw(Graphics& graphics, const CRect& rect, COLORREF color) const
{
    const Layout layout = LayOut(graphics, rect.Width());
    graphics.Save();
    // Words wider than the rectangle are not broken, so they are cut off at its edge.
    graphics.IntersectClipRect(rect);
    graphics.SetBkMode(Graphics::BkMode::Transparent);
    graphics.SetTextColor(color);
    for (const Piece& piece : layout.pieces) {
        graphics.SetFont(RunFont(*piece.run));
        CRect place{rect.left + piece.at.x, rect.top + piece.at.y, rect.right, rect.bottom};
        graphics.DrawText(piece.text, place, DT_SINGLELINE | DT_NOPREFIX);
    }
    graphics.Restore();
}
