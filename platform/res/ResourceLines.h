#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One line of a resource data file: its tab-separated fields with the
// escapes resolved, and its number for messages.
struct ResourceRecord {
    int line = 0;
    std::vector<std::string> fields;
};

// The line format every resource data file shares: UTF-8, one record a line,
// fields separated by tabs. Blank lines and lines starting with '#' are
// skipped; leading tabs indent and are not part of the first field; a
// carriage return before the line feed is dropped. Inside a field "\n" stands
// for a line feed, "\t" for a tab and "\\" for a backslash.
class ResourceLines {
public:
    // An unknown escape or a backslash at the end of a field is reported in
    // problems (with the file name and line) and kept as written.
    static std::vector<ResourceRecord> Split(std::string_view text, std::wstring_view fileName,
                                             std::vector<std::wstring>& problems);
    // A decimal id of 1 to 10 digits that fits 32 bits; no sign, no blanks.
    static bool ParseId(std::string_view field, std::uint32_t& id);
    static std::wstring Problem(std::wstring_view fileName, int line, std::wstring_view what);
};
