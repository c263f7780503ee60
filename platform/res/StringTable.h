#pragma once
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The program's string table: texts by numeric id, read from lines of
// "id<TAB>text" (ResourceLines). A command's text is its tooltip: a
// description, a line feed and the title shown as caption.
//
// The table keeps each text as written and decodes it when asked for: a
// start reads the whole table but shows a small part of it.
class StringTable {
public:
    // A line that is not a decimal id and one text, a text that is not valid
    // UTF-8 and a second text for an id already read are reported in problems
    // and skipped; the first text of an id stays. The table refers to
    // `text`, which must outlive it.
    static StringTable Parse(std::string_view text, std::wstring_view fileName, std::vector<std::wstring>& problems);

    // Nothing when the table has no text of that id.
    std::optional<std::wstring> Find(std::uint32_t id) const;
    bool Contains(std::uint32_t id) const;
    std::size_t Size() const { return m_texts.size(); }

private:
    struct Entry {
        std::uint32_t id;
        std::string_view written;
    };
    // The entry of the id, or the end.
    std::vector<Entry>::const_iterator Lookup(std::uint32_t id) const;

    // By id.
    std::vector<Entry> m_texts;
};
