/*
 * Finds an element by its id in page text and edits the text so that the element becomes a link. A
 * Scanner walks the page tag by tag and records each tag's name, attributes and offsets.
 * LinkElementById takes the first start tag with the wanted id, and the tag's kind decides whether
 * it is rewritten, replaced or wrapped. ContentEnd runs a second Scanner to find where the
 * element's content stops. The recorded offsets refer to the unedited page, so scanning is
 * finished before an edit and later positions are edited first.
 */
#include "platform/ui/HtmlElementLinker.h"

#include <optional>
#include <vector>

namespace {

struct Attribute {
    std::wstring name;   // lower case
    std::wstring value;
    // The offsets let an attribute be copied exactly as the page wrote it, quotes included.
    std::size_t begin = 0; // of the name, in the document
    std::size_t end = 0;   // after the value
};

struct Tag {
    std::wstring name;     // lower case; empty for anything but an element tag
    bool closing = false;
    bool selfClosing = false;
    std::size_t begin = 0; // at '<'
    std::size_t end = 0;   // after '>'
    std::vector<Attribute> attributes;
};

// Folds ASCII letters only, independent of the locale; other characters pass unchanged.
wchar_t Lower(wchar_t c)
{
    return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c;
}

bool IsSpace(wchar_t c)
{
    return c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f';
}

// A tag name must begin with a letter, so the '<' in "a < b" or "<3" is taken as text.
bool IsNameStart(wchar_t c)
{
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z');
}

// The prefix must already be in lower case, as only the text is folded. `at` may not lie beyond
// the text, or the unsigned subtraction would wrap.
bool StartsWithNoCase(std::wstring_view text, std::size_t at, std::wstring_view prefix)
{
    if (text.size() - at < prefix.size())
        return false;
    for (std::size_t i = 0; i < prefix.size(); ++i) {
        if (Lower(text[at + i]) != prefix[i])
            return false;
    }
    return true;
}

// Without a match the answer is the end of the text, so an unclosed comment swallows the rest of
// the page.
std::size_t After(std::wstring_view text, std::size_t from, std::wstring_view what)
{
    const std::size_t at = text.find(what, from);
    return at == std::wstring_view::npos ? text.size() : at + what.size();
}

// Holds only a view, so the text must stay alive and unchanged while scanning. The tags it returns
// own their strings and stay usable after the page is edited.
class Scanner {
public:
    explicit Scanner(std::wstring_view text) : m_text(text) {}

    // The next element tag from `m_at`, skipping text, comments and
    // declarations; nothing at the end.
    std::optional<Tag> Next()
    {
        while ((m_at = m_text.find(L'<', m_at)) != std::wstring_view::npos) {
            if (m_text.compare(m_at, 4, L"<!--") == 0) {
                m_at = After(m_text, m_at + 4, L"-->");
            } else if (m_at + 1 < m_text.size() && (m_text[m_at + 1] == L'!' || m_text[m_at + 1] == L'?')) {
                m_at = After(m_text, m_at, L">");
            } else if (std::optional<Tag> tag = ReadTag()) {
                // Moves past raw content now, so that the next call starts at the end tag and does
                // not take a '<' in a script for markup.
                SkipRawText(*tag);
                return tag;
            } else {
                // A failed ReadTag leaves the position at the '<'; without this step the loop
                // would find the same one forever.
                ++m_at;   // a lone '<' in text
            }
        }
        m_at = m_text.size();
        return std::nullopt;
    }

private:
    std::wstring ReadName()
    {
        std::wstring name;
        while (m_at < m_text.size() && !IsSpace(m_text[m_at]) && m_text[m_at] != L'>' && m_text[m_at] != L'/' &&
               m_text[m_at] != L'=')
            name += Lower(m_text[m_at++]);
        return name;
    }

    void SkipSpaces()
    {
        while (m_at < m_text.size() && IsSpace(m_text[m_at]))
            ++m_at;
    }

    // The caller makes sure a character is left to read. A missing closing quote makes the value
    // run to the end of the text.
    std::wstring ReadValue()
    {
        const wchar_t quote = m_text[m_at];
        if (quote == L'"' || quote == L'\'') {
            const std::size_t close = m_text.find(quote, m_at + 1);
            const std::size_t end = close == std::wstring_view::npos ? m_text.size() : close;
            std::wstring value(m_text.substr(m_at + 1, end - m_at - 1));
            m_at = end == m_text.size() ? end : end + 1;
            return value;
        }
        const std::size_t begin = m_at;
        // A slash belongs to a bare value, so href=a/b is read whole.
        while (m_at < m_text.size() && !IsSpace(m_text[m_at]) && m_text[m_at] != L'>')
            ++m_at;
        return std::wstring(m_text.substr(begin, m_at - begin));
    }

    std::optional<Tag> ReadTag()
    {
        Tag tag;
        tag.begin = m_at;
        std::size_t at = m_at + 1;
        tag.closing = at < m_text.size() && m_text[at] == L'/';
        if (tag.closing)
            ++at;
        if (at >= m_text.size() || !IsNameStart(m_text[at]))
            return std::nullopt;
        // The position moves only once a name is certain, which is what lets Next step over a lone
        // '<'.
        m_at = at;
        tag.name = ReadName();
        for (;;) {
            SkipSpaces();
            if (m_at >= m_text.size())
                break;
            if (m_text[m_at] == L'>') {
                ++m_at;
                break;
            }
            if (m_text[m_at] == L'/') {
                // Only a slash directly before '>' marks the tag as self-closing; one elsewhere is
                // passed over.
                tag.selfClosing = m_at + 1 < m_text.size() && m_text[m_at + 1] == L'>';
                ++m_at;
                continue;
            }
            Attribute attribute;
            attribute.begin = m_at;
            attribute.name = ReadName();
            // Spaces, '>' and '/' are handled above, so an empty name means the position is at
            // '='. Taking that character keeps the loop moving.
            if (attribute.name.empty())
                attribute.name = m_text[m_at++];   // a stray '=': keep going
            SkipSpaces();
            if (m_at < m_text.size() && m_text[m_at] == L'=') {
                ++m_at;
                SkipSpaces();
                if (m_at < m_text.size())
                    attribute.value = ReadValue();
            }
            // For an attribute without a value this also takes in the spaces after its name, as
            // they were skipped while looking for '='.
            attribute.end = m_at;
            tag.attributes.push_back(std::move(attribute));
        }
        tag.end = m_at;
        return tag;
    }

    // Elements whose content is text that may hold '<' freely.
    void SkipRawText(const Tag& tag)
    {
        if (tag.closing || tag.selfClosing)
            return;
        for (std::wstring_view raw : {L"script", L"style", L"textarea", L"title"}) {
            if (tag.name != raw)
                continue;
            const std::wstring end = L"</" + tag.name;
            // Stops at the '<' of the end tag rather than after it, so Next still reports that
            // tag. Other '<' characters in the content are stepped over.
            while ((m_at = m_text.find(L'<', m_at)) != std::wstring_view::npos && !StartsWithNoCase(m_text, m_at, end))
                ++m_at;
            if (m_at == std::wstring_view::npos)
                m_at = m_text.size();
            return;
        }
    }

    std::wstring_view m_text;
    std::size_t m_at = 0;
};

bool IsVoidElement(const std::wstring& name)
{
    for (std::wstring_view voidName : {L"area", L"base", L"br", L"col", L"embed", L"hr", L"img", L"input", L"link",
                                       L"meta", L"param", L"source", L"track", L"wbr"}) {
        if (name == voidName)
            return true;
    }
    return false;
}

// The first of several equal names wins. The pointer leads into the tag's own list and is valid as
// long as the tag is.
const Attribute* FindAttribute(const Tag& tag, std::wstring_view name)
{
    for (const Attribute& attribute : tag.attributes) {
        if (attribute.name == name)
            return &attribute;
    }
    return nullptr;
}

// `text` as it may stand in the page; with `raw`, references in it are kept.
std::wstring Escaped(std::wstring_view text, bool raw = false)
{
    std::wstring out;
    for (wchar_t c : text) {
        switch (c) {
        // Text taken from the page already has its references: without `raw`, "a &amp; b" would
        // turn into "a &amp;amp; b". A plain href such as "x?a=1&b=2" needs the ampersand escaped.
        case L'&': out += raw ? L"&" : L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        case L'>': out += L"&gt;"; break;
        case L'"': out += L"&quot;"; break;
        default: out += c;
        }
    }
    return out;
}

// Where the content of `start` ends: before its matching end tag, or, when it
// has none, at the next tag.
std::size_t ContentEnd(std::wstring_view html, const Tag& start)
{
    // The scan begins after the start tag, so its offsets count from there and start.end is added
    // back to each result.
    Scanner scanner(html.substr(start.end));
    int depth = 0;
    std::optional<std::size_t> firstTag;
    while (std::optional<Tag> tag = scanner.Next()) {
        if (!firstTag)
            firstTag = tag->begin;
        if (tag->name != start.name || tag->selfClosing)
            continue;
        // Nested elements of the same name are counted. In "<div id=x>a<div>b</div>c</div>" the
        // inner start raises the depth to 1, the first end tag lowers it to 0, and the second, met
        // at 0, is the match.
        if (!tag->closing)
            ++depth;
        else if (depth-- == 0)
            return start.end + tag->begin;
    }
    // With no match and no further tag, the content runs to the end of the page.
    return start.end + firstTag.value_or(html.size() - start.end);
}

} // namespace

bool HtmlElementLinker::LinkElementById(std::wstring& html, std::wstring_view id, std::wstring_view href)
{
    Scanner scanner(html);
    std::optional<Tag> found;
    while ((found = scanner.Next())) {
        // End tags are passed over, so an id written on one is not found.
        const Attribute* idAttribute = found->closing ? nullptr : FindAttribute(*found, L"id");
        // The id is compared exactly, upper and lower case apart, with the value as the page
        // writes it.
        if (idAttribute && idAttribute->value == id)
            break;
    }
    if (!found)
        return false;
    const Tag& tag = *found;
    const std::wstring open = L"<a href=\"" + Escaped(href) + L"\">";
    if (tag.name == L"a") {
        // The anchor keeps its attributes but its target.
        std::wstring rebuilt = L"<a href=\"" + Escaped(href) + L"\"";
        for (const Attribute& attribute : tag.attributes) {
            // All href attributes are dropped, as the new one already stands in front; the others
            // are copied from the page unchanged.
            if (attribute.name != L"href")
                rebuilt += L" " + html.substr(attribute.begin, attribute.end - attribute.begin);
        }
        rebuilt += tag.selfClosing ? L"/>" : L">";
        html.replace(tag.begin, tag.end - tag.begin, rebuilt);
    } else if (tag.name == L"input") {
        const Attribute* value = FindAttribute(tag, L"value");
        // The value comes from the page, so its references are kept. An input without a value
        // gives a link with empty text.
        html.replace(tag.begin, tag.end - tag.begin, open + Escaped(value ? value->value : L"", true) + L"</a>");
    } else if (tag.selfClosing || IsVoidElement(tag.name)) {
        // The end goes in first: inserting at the start would shift the text and make tag.end
        // wrong.
        html.insert(tag.end, L"</a>");
        html.insert(tag.begin, open);
    } else {
        // ContentEnd reads the page before the insert changes it, and the later position is again
        // edited first. "<td id=x>Go</td>" becomes "<td id=x><a href="u">Go</a></td>" for the
        // target "u".
        html.insert(ContentEnd(html, tag), L"</a>");
        html.insert(tag.end, open);
    }
    return true;
}
