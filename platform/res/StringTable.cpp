#include "platform/res/StringTable.h"

#include "platform/res/ResourceLines.h"
#include "platform/util/TextHelper.h"

StringTable StringTable::Parse(std::string_view text, std::wstring_view fileName, std::vector<std::wstring>& problems)
{
    StringTable table;
    for (const ResourceRecord& record : ResourceLines::Split(text, fileName, problems)) {
        std::uint32_t id = 0;
        if (record.fields.size() != 2 || !ResourceLines::ParseId(record.fields[0], id)) {
            problems.push_back(ResourceLines::Problem(fileName, record.line, L"oczekiwano identyfikatora i tekstu"));
            continue;
        }
        std::wstring value;
        if (!TextHelper::TryFromUtf8(record.fields[1], value)) {
            problems.push_back(ResourceLines::Problem(fileName, record.line, L"tekst nie jest poprawnym UTF-8"));
            continue;
        }
        if (!table.m_texts.emplace(id, std::move(value)).second) {
            problems.push_back(ResourceLines::Problem(fileName, record.line,
                                                      L"drugi tekst dla identyfikatora " + std::to_wstring(id)));
        }
    }
    return table;
}

const std::wstring* StringTable::Find(std::uint32_t id) const
{
    const auto found = m_texts.find(id);
    return found == m_texts.end() ? nullptr : &found->second;
}
