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
    // The same walk without copies: `record` gets each record's number and
    // its fields as written, each checked for unknown escapes (reported as
    // Split reports them). The views point into `text`.
    template <class Record>
    static void ForEachRecord(std::string_view text, std::wstring_view fileName, std::vector<std::wstring>& problems,
                              Record record);
    // A field as written with its escapes resolved; false when it holds one
    // that is not known (kept as written).
    static bool Unescape(std::string_view field, std::string& out);
    // A decimal id of 1 to 10 digits that fits 32 bits; no sign, no blanks.
    static bool ParseId(std::string_view field, std::uint32_t& id);
    static std::wstring Problem(std::wstring_view fileName, int line, std::wstring_view what);

private:
    // The next record line of `text` (consumed up to its end), without its
    // line end and indent; false at the end. `number` counts every line.
    static bool NextRecordLine(std::string_view& text, int& number, std::string_view& line);
    // The fields of a record line, each reported when it holds an unknown
    // escape.
    static void CheckedFields(std::string_view line, int number, std::wstring_view fileName,
                              std::vector<std::wstring>& problems, std::vector<std::string_view>& fields);
};

template <class Record>
void ResourceLines::ForEachRecord(std::string_view text, std::wstring_view fileName,
                                  std::vector<std::wstring>& problems, Record record)
{
    int number = 0;
    std::string_view line;
    std::vector<std::string_view> fields;
    while (NextRecordLine(text, number, line)) {
        CheckedFields(line, number, fileName, problems, fields);
        record(number, fields);
    }
}
