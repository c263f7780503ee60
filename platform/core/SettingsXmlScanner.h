#pragma once
#include <cstddef>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Reads a settings file in the form the program writes, straight from its
// bytes and without building a document: the declaration, elements named in
// letters, attributes in double quotes with the escapes the writer makes,
// and whitespace between elements. Anything else (comments, text, CDATA,
// other escapes, carriage returns, single quotes...) is not that form: the
// scan answers false and the caller reads the file with the general XML
// reader, which also tells what is wrong with a broken one. On the form it
// reads, the scanner gives the same elements and values as that reader.
class SettingsXmlScanner {
public:
    struct Attribute {
        std::string_view name;
        std::string_view value;   // escapes decoded
    };
    // What a handler wants after an element's start.
    enum class Step { Stop, Enter, Skip };
    // Receives the elements in document order. Close follows the content of
    // an element entered; a skipped element gets no Close. `empty` tells an
    // element without content, which a handler may take whole and skip.
    class Handler {
    public:
        virtual ~Handler() = default;
        virtual Step Open(std::string_view tag, std::span<const Attribute> attributes, bool empty) = 0;
        virtual bool Close() = 0;
    };

    SettingsXmlScanner(std::string_view bytes, Handler& handler);

    // True when the bytes are one document of that form, with `rootTag` as
    // its element and no deeper than `maxDepth`, and the handler took it
    // whole; false at the first thing outside the form, at a skipped
    // element with content, or at the handler's first Stop or false.
    bool Scan(std::string_view rootTag, std::size_t maxDepth);

private:
    std::string_view m_bytes;
    const char* m_at;
    const char* m_end;
    Handler& m_handler;
    std::vector<std::string_view> m_open;
    std::vector<Attribute> m_attributes;
    std::string m_decoded;   // the current tag's values that had escapes

    bool SkipSpace();
    bool Letters(std::string_view& name);
    bool KnownName(std::string_view& name);
    bool KnownTag(std::string_view& tag);
    bool StartTag(std::string_view rootTag, std::size_t maxDepth);
    bool EndTag();
    bool Opened(std::string_view tag, Step step, bool empty);
    bool Value(std::string_view& value, bool& escaped);
    bool DecodeValues();
    static bool Decode(std::string_view raw, std::string& out);
};
