#include "orderssheet/MatrixDataBufor.h"

#include <algorithm>

MatrixDataBufor::MatrixDataBufor(int cellCount, int dateCell, int timeCell)
    : m_cellCount(cellCount), m_dateCell(dateCell), m_timeCell(timeCell)
{
}

void MatrixDataBufor::Reset(int rows)
{
    const std::size_t cells = static_cast<std::size_t>(rows) * static_cast<std::size_t>(m_cellCount);
    m_values.assign(cells, kNoValue);
    m_states.assign(cells, kNewRow);
    m_rows.assign(static_cast<std::size_t>(rows), Row{});
    m_keys.clear();
    m_index.Clear();
}

std::wstring MatrixDataBufor::GetText(int row, int cell) const
{
    const Row& r = m_rows[row];
    if (!r.hasTime)
        return {};
    if (cell == m_dateCell)
        return r.time.FormatDate();
    if (cell == m_timeCell)
        return r.time.FormatTime();
    return {};
}

void MatrixDataBufor::SetDateTime(int row, const OSDateTimeFields& local)
{
    m_rows[row].hasTime = true;
    m_rows[row].time = local;
}

void MatrixDataBufor::SetKey(int row, std::string_view key)
{
    Row& r = m_rows[row];
    r.keyOffset = static_cast<std::uint32_t>(m_keys.size());
    r.keyLength = static_cast<std::uint32_t>(key.size());
    r.keyHash = HashKey(key);
    m_keys.append(key);
}

std::string_view MatrixDataBufor::GetKey(int row) const
{
    const Row& r = m_rows[row];
    return std::string_view(m_keys).substr(r.keyOffset, r.keyLength);
}

std::wstring MatrixDataBufor::GetKeyText(int row) const
{
    // Keys are single-byte text; each byte is one character.
    const std::string_view key = GetKey(row);
    std::wstring text(key.size(), L'\0');
    std::transform(key.begin(), key.end(), text.begin(),
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
    return text;
}

void MatrixDataBufor::ReverseRows()
{
    const int rows = GetRowCount();
    for (int a = 0, b = rows - 1; a < b; ++a, --b) {
        std::swap_ranges(m_values.begin() + static_cast<std::ptrdiff_t>(Cell(a, 0)),
                         m_values.begin() + static_cast<std::ptrdiff_t>(Cell(a, 0) + m_cellCount),
                         m_values.begin() + static_cast<std::ptrdiff_t>(Cell(b, 0)));
        std::swap_ranges(m_states.begin() + static_cast<std::ptrdiff_t>(Cell(a, 0)),
                         m_states.begin() + static_cast<std::ptrdiff_t>(Cell(a, 0) + m_cellCount),
                         m_states.begin() + static_cast<std::ptrdiff_t>(Cell(b, 0)));
    }
    std::reverse(m_rows.begin(), m_rows.end());
}

std::uint64_t MatrixDataBufor::HashKey(std::string_view key)
{
    return OSHashText(key);
}

void MatrixDataBufor::RebuildKeyIndex()
{
    m_index.Clear();
    m_index.Reserve(m_rows.size());
    for (int row = 0; row < GetRowCount(); ++row) {
        const std::string_view key = GetKey(row);
        // Only the first of several rows with one key is indexed.
        if (!key.empty() && FindRow(key) < 0)
            m_index.Insert(static_cast<std::uint32_t>(row), m_rows[row].keyHash);
    }
}

int MatrixDataBufor::FindRow(std::string_view key) const
{
    if (key.empty())
        return -1;
    const std::uint64_t hash = HashKey(key);
    const std::uint32_t row = m_index.Find(hash, [&](std::uint32_t r) {
        return m_rows[r].keyHash == hash && GetKey(static_cast<int>(r)) == key;
    });
    return row == OSHashIndex::kNone ? -1 : static_cast<int>(row);
}

void MatrixDataBufor::AppendKeyTexts(std::vector<std::wstring>& keys) const
{
    for (int row = 0; row < GetRowCount(); ++row)
        keys.push_back(GetKeyText(row));
}
