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
    m_index.clear();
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
    std::uint64_t hash = 0xcbf29ce484222325ull;
    for (const char c : key) {
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001b3ull;
    }
    hash ^= hash >> 29;
    hash *= 0xbf58476d1ce4e5b9ull;
    return hash ^ (hash >> 32);
}

void MatrixDataBufor::RebuildKeyIndex()
{
    std::size_t size = 16;
    while (size < m_rows.size() * 2)
        size *= 2;
    m_index.assign(size, -1);
    const std::size_t mask = size - 1;
    for (int row = 0; row < GetRowCount(); ++row) {
        const std::string_view key = GetKey(row);
        if (key.empty())
            continue;
        std::size_t i = m_rows[row].keyHash & mask;
        bool taken = false;
        for (; m_index[i] != -1; i = (i + 1) & mask) {
            const Row& other = m_rows[m_index[i]];
            if (other.keyHash == m_rows[row].keyHash && GetKey(m_index[i]) == key) {
                taken = true;
                break;
            }
        }
        if (!taken)
            m_index[i] = row;
    }
}

int MatrixDataBufor::FindRow(std::string_view key) const
{
    if (key.empty() || m_index.empty())
        return -1;
    const std::uint64_t hash = HashKey(key);
    const std::size_t mask = m_index.size() - 1;
    for (std::size_t i = hash & mask; m_index[i] != -1; i = (i + 1) & mask) {
        const int row = m_index[i];
        if (m_rows[row].keyHash == hash && GetKey(row) == key)
            return row;
    }
    return -1;
}

void MatrixDataBufor::AppendKeyTexts(std::vector<std::wstring>& keys) const
{
    for (int row = 0; row < GetRowCount(); ++row)
        keys.push_back(GetKeyText(row));
}
