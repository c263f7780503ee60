#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

// The program's string table: texts by numeric id, read from lines of
// "id<TAB>text" (ResourceLines). A command's text is its tooltip: a
// description, a line feed and the title shown as caption.
class StringTable {
public:
    // A line that is not a decimal id and one text, a text that is not valid
    // UTF-8 and a second text for an id already read are reported in problems
    // and skipped; the first text of an id stays.
    static StringTable Parse(std::string_view text, std::wstring_view fileName, std::vector<std::wstring>& problems);

    // Null when the table has no text of that id.
    const std::wstring* Find(std::uint32_t id) const;
    std::size_t Size() const { return m_texts.size(); }

private:
    std::unordered_map<std::uint32_t, std::wstring> m_texts;
};
