/*
 * Turns lines of id and text into a vector sorted by id and finds texts in it by binary search.
 * Parse checks the records and stores views of the written text; Find decodes its text anew on
 * each call. Find and Contains both rest on Lookup, which depends on the order that Parse keeps.
 */
#include "platform/res/StringTable.h"

#include "platform/res/ResourceLines.h"
#include "platform/util/TextHelper.h"

#include <algorithm>

namespace {

bool ById(const auto& entry, std::uint32_t id)
{
    return entry.id < id;
}

} // namespace

StringTable StringTable::Parse(std::string_view text, std::wstring_view fileName, std::vector<std::wstring>& problems)
{
    StringTable table;
    // One more than the line feeds is the most records the text can hold, so the inserts below do
    // not reallocate.
    table.m_texts.reserve(static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1);
    ResourceLines::ForEachRecord(text, fileName, problems, [&](int line, const std::vector<std::string_view>& fields) {
        std::uint32_t id = 0;
        // An unescaped tab inside the text makes a third field, so the line is refused rather than
        // cut short.
        if (fields.size() != 2 || !ResourceLines::ParseId(fields[0], id)) {
            problems.push_back(ResourceLines::Problem(fileName, line, L"oczekiwano identyfikatora i tekstu"));
            return;
        }
        // Escapes are ASCII: the text is valid UTF-8 exactly when its
        // written form is.
        if (!TextHelper::IsValidUtf8(fields[1])) {
            problems.push_back(ResourceLines::Problem(fileName, line, L"tekst nie jest poprawnym UTF-8"));
            return;
        }
        // An equal id does not take the shortcut to the end, so the search below finds the earlier
        // entry. After 5 and 6, another 5 lands on the first one and is refused, while 2 is
        // inserted before 5.
        std::vector<Entry>& texts = table.m_texts;
        // The file is sorted by id: a new id mostly goes last.
        const auto at = texts.empty() || texts.back().id < id ? texts.end()
                                                              : std::lower_bound(texts.begin(), texts.end(), id, ById<Entry>);
        if (at != texts.end() && at->id == id) {
            problems.push_back(
                ResourceLines::Problem(fileName, line, L"drugi tekst dla identyfikatora " + std::to_wstring(id)));
            return;
        }
        texts.insert(at, Entry{id, fields[1]});
    });
    return table;
}

std::vector<StringTable::Entry>::const_iterator StringTable::Lookup(std::uint32_t id) const
{
    const auto found = std::lower_bound(m_texts.begin(), m_texts.end(), id, ById<Entry>);
    // The search stops at the first id that is not smaller: asking for 7 among 5 and 8 stops at 8,
    // hence the comparison.
    return found != m_texts.end() && found->id == id ? found : m_texts.end();
}

std::optional<std::wstring> StringTable::Find(std::uint32_t id) const
{
    const auto found = Lookup(id);
    if (found == m_texts.end())
        return std::nullopt;
    std::string unescaped;
    // The result is ignored because Parse has already reported unknown escapes through
    // ForEachRecord.
    ResourceLines::Unescape(found->written, unescaped);
    return TextHelper::FromUtf8(unescaped);
}

bool StringTable::Contains(std::uint32_t id) const
{
    return Lookup(id) != m_texts.end();
}
