#include "platform/core/SettingsXmlScanner.h"

#include "platform/util/Markup.h"
#include "platform/util/TextHelper.h"

#include <array>
#include <bit>
#include <cstdint>
#include <cstring>

namespace {

// The declaration the writer puts first, byte for byte.
constexpr std::string_view kDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>";

// Byte classes of the form, one lookup a byte: a file is mostly these loops.
enum : unsigned char { kSpace = 1, kLetter = 2, kValueEnd = 4, kHigh = 8 };

constexpr std::array<unsigned char, 256> kClasses = [] {
    std::array<unsigned char, 256> classes{};
    for (int c = 0; c < 0x20; ++c)
        classes[c] = kValueEnd;   // the writer escapes every control character
    for (const char c : {' ', '\t', '\n'})
        classes[static_cast<unsigned char>(c)] |= kSpace;
    for (int c = 'a'; c <= 'z'; ++c)
        classes[c] = classes[c - 'a' + 'A'] = kLetter;
    for (const char c : {'"', '&', '<'})
        classes[static_cast<unsigned char>(c)] = kValueEnd;
    // Only values may hold bytes beyond ASCII: they are checked for UTF-8
    // there, not in a pass of their own over the whole file.
    for (int c = 0x80; c < 0x100; ++c)
        classes[c] = kHigh;
    return classes;
}();

bool Is(char c, unsigned char byteClass)
{
    return (kClasses[static_cast<unsigned char>(c)] & byteClass) != 0;
}

// Up to eight bytes as one number, the first lowest, as a load reads them.
static_assert(std::endian::native == std::endian::little);

constexpr std::uint64_t Word(std::string_view bytes)
{
    std::uint64_t word = 0;
    for (std::size_t i = 0; i < bytes.size(); ++i)
        word |= std::uint64_t{static_cast<unsigned char>(bytes[i])} << (8 * i);
    return word;
}

constexpr std::uint64_t Mask(std::size_t size)
{
    return size == 8 ? ~std::uint64_t{0} : (std::uint64_t{1} << (8 * size)) - 1;
}

// The attribute names the writer puts on most elements, each with the `="`
// that follows it, and the tag of those elements: most of a file. Matched
// whole, without a loop over their bytes.
struct AttributeWord {
    std::uint64_t word;
    std::uint64_t mask;
    std::size_t nameSize;
};

constexpr AttributeWord Known(std::string_view nameAndQuote)
{
    return {Word(nameAndQuote), Mask(nameAndQuote.size()), nameAndQuote.size() - 2};
}

constexpr AttributeWord kKnownNames[] = {Known("name=\""), Known("type=\""), Known("value=\"")};
constexpr std::string_view kNodeTag = "Node";

// The character a named escape stands for, or 0.
char NamedEscape(std::string_view name)
{
    if (name == "amp")
        return '&';
    if (name == "lt")
        return '<';
    if (name == "gt")
        return '>';
    if (name == "quot")
        return '"';
    if (name == "apos")
        return '\'';
    return 0;
}

// A decimal character reference "#N" of a character other than NUL and
// the surrogates, as UTF-8.
bool AppendReference(std::string_view reference, std::string& out)
{
    constexpr std::size_t kMaxDigits = 7;
    if (reference.size() < 2 || reference.size() > kMaxDigits + 1 || reference[0] != '#')
        return false;
    char32_t code = 0;
    for (const char c : reference.substr(1)) {
        if (c < '0' || c > '9')
            return false;
        code = code * 10 + static_cast<char32_t>(c - '0');
    }
    if (code == 0 || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return false;
    out += TextHelper::ToUtf8(std::wstring(1, static_cast<wchar_t>(code)));
    return true;
}

} // namespace

SettingsXmlScanner::SettingsXmlScanner(std::string_view bytes, Handler& handler)
    : m_bytes(bytes), m_at(bytes.data()), m_end(bytes.data() + bytes.size()), m_handler(handler)
{
}

bool SettingsXmlScanner::Scan(std::string_view rootTag, std::size_t maxDepth)
{
    // The general reader's bounds: a document it refuses is never read here.
    if (m_bytes.size() > Markup::kMaxDocumentBytes)
        return false;
    if (m_bytes.starts_with(kDeclaration))
        m_at += kDeclaration.size();
    do {
        SkipSpace();
        if (m_end - m_at < 2 || *m_at != '<')
            return false;
        if (!(m_at[1] == '/' ? EndTag() : StartTag(rootTag, maxDepth)))
            return false;
    } while (!m_open.empty());
    SkipSpace();
    return m_at == m_end;
}

// Inline, as they run for every name and value. The loops keep their
// position in a local: stored in a member, it would be written back for
// every byte, as a char may alias it.
inline bool SettingsXmlScanner::SkipSpace()
{
    const char* at = m_at;
    while (at != m_end && Is(*at, kSpace))
        ++at;
    const bool skipped = at != m_at;
    m_at = at;
    return skipped;
}

inline bool SettingsXmlScanner::Letters(std::string_view& name)
{
    const char* at = m_at;
    while (at != m_end && Is(*at, kLetter))
        ++at;
    name = std::string_view(m_at, static_cast<std::size_t>(at - m_at));
    m_at = at;
    return !name.empty();
}

// As Letters followed by `="` would read them, with the `="` taken.
inline bool SettingsXmlScanner::KnownName(std::string_view& name)
{
    if (m_end - m_at < 8)
        return false;
    std::uint64_t word;
    std::memcpy(&word, m_at, 8);
    for (const AttributeWord& known : kKnownNames) {
        if ((word & known.mask) == known.word) {
            name = std::string_view(m_at, known.nameSize);
            m_at += known.nameSize + 2;
            return true;
        }
    }
    return false;
}

// As Letters would read the node element's tag.
inline bool SettingsXmlScanner::KnownTag(std::string_view& tag)
{
    if (m_end - m_at <= static_cast<std::ptrdiff_t>(kNodeTag.size()) ||
        std::memcmp(m_at, kNodeTag.data(), kNodeTag.size()) != 0 || Is(m_at[kNodeTag.size()], kLetter))
        return false;
    tag = std::string_view(m_at, kNodeTag.size());
    m_at += kNodeTag.size();
    return true;
}

bool SettingsXmlScanner::StartTag(std::string_view rootTag, std::size_t maxDepth)
{
    ++m_at;
    std::string_view tag;
    if (!(KnownTag(tag) || Letters(tag)) || (m_open.empty() && tag != rootTag) || m_open.size() >= maxDepth)
        return false;
    m_attributes.clear();
    bool escaped = false;
    for (;;) {
        const bool spaced = SkipSpace();
        if (m_at == m_end)
            return false;
        const bool empty = *m_at == '/';
        if (empty || *m_at == '>') {
            if (empty && (++m_at == m_end || *m_at != '>'))
                return false;
            ++m_at;
            return (!escaped || DecodeValues()) && Opened(tag, m_handler.Open(tag, m_attributes, empty), empty);
        }
        std::string_view name;
        std::string_view value;
        if (!spaced)
            return false;
        if (!KnownName(name)) {
            if (!Letters(name) || m_end - m_at < 2 || m_at[0] != '=' || m_at[1] != '"')
                return false;
            m_at += 2;
        }
        if (!Value(value, escaped))
            return false;
        m_attributes.push_back({name, value});
    }
}

bool SettingsXmlScanner::Opened(std::string_view tag, Step step, bool empty)
{
    switch (step) {
    case Step::Enter:
        if (empty)
            return m_handler.Close();
        m_open.push_back(tag);
        return true;
    case Step::Skip: return empty;   // skipping content is the general reader's work
    default: return false;
    }
}

bool SettingsXmlScanner::EndTag()
{
    m_at += 2;
    std::string_view tag;
    if (m_open.empty() || !Letters(tag) || tag != m_open.back() || m_at == m_end || *m_at != '>')
        return false;
    ++m_at;
    m_open.pop_back();
    return m_handler.Close();
}

inline bool SettingsXmlScanner::Value(std::string_view& value, bool& escaped)
{
    const char* at = m_at;
    const char* const end = m_end;
    // Bytes beyond ASCII end the loop until the first is seen.
    unsigned char ends = kValueEnd | kHigh;
    for (;; ++at) {
        while (at != end && !Is(*at, ends))
            ++at;
        if (at == end)
            return false;
        if (Is(*at, kHigh))
            ends = kValueEnd;
        else if (*at == '&')
            escaped = true;
        else
            break;
    }
    if (*at != '"')
        return false;
    value = std::string_view(m_at, static_cast<std::size_t>(at - m_at));
    m_at = at + 1;
    return ends != kValueEnd || TextHelper::IsValidUtf8(value);
}

bool SettingsXmlScanner::DecodeValues()
{
    // Decoding never lengthens a value, so the views stay inside the
    // reserved text.
    std::size_t size = 0;
    for (const Attribute& attribute : m_attributes)
        size += attribute.value.size();
    m_decoded.clear();
    m_decoded.reserve(size);
    for (Attribute& attribute : m_attributes) {
        if (attribute.value.find('&') == std::string_view::npos)
            continue;
        const std::size_t from = m_decoded.size();
        if (!Decode(attribute.value, m_decoded))
            return false;
        attribute.value = std::string_view(m_decoded).substr(from);
    }
    return true;
}

bool SettingsXmlScanner::Decode(std::string_view raw, std::string& out)
{
    while (!raw.empty()) {
        const std::size_t amp = raw.find('&');
        out.append(raw.substr(0, amp));
        if (amp == std::string_view::npos)
            return true;
        const std::size_t semicolon = raw.find(';', amp);
        if (semicolon == std::string_view::npos)
            return false;
        const std::string_view name = raw.substr(amp + 1, semicolon - amp - 1);
        if (const char c = NamedEscape(name))
            out += c;
        else if (!AppendReference(name, out))
            return false;
        raw.remove_prefix(semicolon + 1);
    }
    return true;
}
