/*
 * Splits resource text into records and fields as views, with no copying: NextRecordLine cuts the
 * next record line off the front of the text, CheckedFields cuts that line at its tabs, and
 * ForEachRecord in the header runs the two in turn. Escapes are checked on the written form, while
 * decoding is left to Unescape, so a caller pays for a string just where it wants one. Nothing is
 * kept between calls: the position lives in the caller's text view and line counter.
 */
#include "platform/res/ResourceLines.h"

#include <algorithm>
#include <charconv>

namespace {

bool HasOnlyKnownEscapes(std::string_view field)
{
    // Stepping by two passes over the escaped character, so the second backslash of a pair is not
    // taken for the start of another escape.
    for (std::size_t i = field.find('\\'); i != std::string_view::npos; i = field.find('\\', i + 2)) {
        const char next = i + 1 < field.size() ? field[i + 1] : '\0';
        if (next != 'n' && next != 't' && next != '\\')
            return false;
    }
    return true;
}

} // namespace

bool ResourceLines::Unescape(std::string_view field, std::string& out)
{
    bool known = true;
    // out is emptied first, so field must not be a view into it.
    out.clear();
    out.reserve(field.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
        if (field[i] != '\\') {
            out += field[i];
            continue;
        }
        const char next = i + 1 < field.size() ? field[i + 1] : '\0';
        switch (next) {
        case 'n': out += '\n'; ++i; break;
        case 't': out += '\t'; ++i; break;
        case '\\': out += '\\'; ++i; break;
        // Just the backslash is written and i stays on it, so the next round copies the following
        // character as plain text.
        default: out += '\\'; known = false; break;
        }
    }
    return known;
}

bool ResourceLines::NextRecordLine(std::string_view& text, int& number, std::string_view& line)
{
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        line = text.substr(0, end);
        // A last line without a line feed takes the whole rest, which ends the loop on the next
        // check.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        // Counted before blank and comment lines are dropped, so the number is the line's place in
        // the file.
        ++number;
        if (!line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
        }
        // A line of nothing but tabs gives npos here; min turns that into the line's size, as
        // removing more than the view holds is undefined. Such a line then counts as blank, and an
        // indented '#' still starts a comment.
        line.remove_prefix(std::min(line.find_first_not_of('\t'), line.size()));
        if (!line.empty() && line.front() != '#') {
            return true;
        }
    }
    return false;
}

void ResourceLines::CheckedFields(std::string_view line, int number, std::wstring_view fileName,
                                  std::vector<std::wstring>& problems, std::vector<std::string_view>& fields)
{
    fields.clear();
    std::size_t start = 0;
    for (;;) {
        const std::size_t tab = line.find('\t', start);
        // There is one field more than there are tabs: "7\t" gives "7" and an empty field.
        fields.push_back(line.substr(start, tab == std::string_view::npos ? std::string_view::npos : tab - start));
        if (!HasOnlyKnownEscapes(fields.back())) {
            problems.push_back(Problem(fileName, number, L"nieznana sekwencja ze znakiem \\ pozostawiona bez zmian"));
        }
        if (tab == std::string_view::npos) {
            return;
        }
        start = tab + 1;
    }
}

std::vector<ResourceRecord> ResourceLines::Split(std::string_view text, std::wstring_view fileName,
                                                 std::vector<std::wstring>& problems)
{
    std::vector<ResourceRecord> records;
    ForEachRecord(text, fileName, problems, [&records](int number, const std::vector<std::string_view>& fields) {
        ResourceRecord record{number, {}};
        for (std::string_view field : fields) {
            std::string value;
            Unescape(field, value);
            record.fields.push_back(std::move(value));
        }
        records.push_back(std::move(record));
    });
    return records;
}

std::wstring ResourceLines::Problem(std::wstring_view fileName, int line, std::wstring_view what)
{
    return std::wstring(fileName) + L":" + std::to_wstring(line) + L": " + std::wstring(what);
}

bool ResourceLines::ParseId(std::string_view field, std::uint32_t& id)
{
    // The length limit also refuses long runs of leading zeros. Ten digits can still be too large:
    // 4294967295 passes, while 4294967296 makes from_chars report an error.
    if (field.empty() || field.size() > 10 || field.front() < '0' || field.front() > '9') {
        return false;
    }
    const char* end = field.data() + field.size();
    const auto [stop, error] = std::from_chars(field.data(), end, id);
    // The stop check refuses "5x", but id already holds 5 by then, so callers must not use id
    // after a false result.
    return error == std::errc() && stop == end;
}
