/*
 * Keeps one table layout in flat arrays and finds rows again by key. A rebuild calls Reset, fills
 * cells and keys row by row, may reverse the rows, and ends with RebuildKeyIndex. The order
 * matters because the index and the same-key links hold row numbers, which Reset and ReverseRows
 * make stale. Key and id bytes of all rows share one string, and each row holds only offsets into
 * it.
 */
#include "orderssheet/MatrixDataBufor.h"

#include <algorithm>

MatrixDataBufor::MatrixDataBufor(int cellCount, int dateCell, int timeCell)
    : m_cellCount(cellCount), m_dateCell(dateCell), m_timeCell(timeCell)
{
}

void MatrixDataBufor::Reset(int rows)
{
    // The product is taken in size_t, so a large row count does not overflow int.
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

// The id goes straight after the key: key "AB" with id "7" at offset 10 gives keyLength 2, and
// GetId reads one byte at 12. Appending may move the string, so views from GetKey or GetId must
// not be kept across this call.
void MatrixDataBufor::SetKey(int row, std::string_view key, std::string_view id)
{
    Row& r = m_rows[row];
    r.keyOffset = static_cast<std::uint32_t>(m_keys.size());
    r.keyLength = static_cast<std::uint32_t>(key.size());
    r.idLength = static_cast<std::uint32_t>(id.size());
    r.keyHash = HashKey(key);
    m_keys.append(key);
    m_keys.append(id);
}

std::string_view MatrixDataBufor::GetId(int row) const
{
    const Row& r = m_rows[row];
    return std::string_view(m_keys).substr(r.keyOffset + r.keyLength, r.idLength);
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
    // Going through unsigned char keeps bytes above 127 positive: 0xF3 becomes character 243 and
    // is not sign-extended.
    std::transform(key.begin(), key.end(), text.begin(),
                   [](char c) { return static_cast<wchar_t>(static_cast<unsigned char>(c)); });
    return text;
}

void MatrixDataBufor::ReverseRows()
{
    const int rows = GetRowCount();
    // Swaps from both ends inwards; with five rows 0-4 and 1-3 change places and row 2 stays. The
    // key string is untouched since the offsets travel with the row records.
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

// Relies on the links being -1, as Reset leaves them. Rows with an empty key stay out of the index
// and cannot be found.
void MatrixDataBufor::RebuildKeyIndex()
{
    m_index.Clear();
    m_index.Reserve(m_rows.size());
    for (int row = 0; row < GetRowCount(); ++row) {
        const std::string_view key = GetKey(row);
        if (key.empty())
            continue;
        // Only the first of several rows with one key is indexed; the others
        // hang on its chain.
        const int first = FindRow(key, m_rows[row].keyHash);
        if (first < 0) {
            m_index.Insert(static_cast<std::uint32_t>(row), m_rows[row].keyHash);
        } else {
            // The new row is linked in directly behind the first one, so rows 0, 1 and 2 with one
            // key end up chained 0, 2, 1.
            m_rows[row].nextSameKey = m_rows[first].nextSameKey;
            m_rows[first].nextSameKey = row;
        }
    }
}

int MatrixDataBufor::FindRow(std::string_view key) const
{
    return key.empty() ? -1 : FindRow(key, HashKey(key));
}

bool MatrixDataBufor::Matches(int row, const MatrixDataBufor& other, int otherRow) const
{
    return m_rows[row].keyHash == other.m_rows[otherRow].keyHash && GetKey(row) == other.GetKey(otherRow) &&
           GetId(row) == other.GetId(otherRow);
}

// A hint that fits is answered without the index; otherwise the chain of rows with that key is
// walked until the id fits too. Returns -1 when the other row has no key or no row has both.
int MatrixDataBufor::FindMatchingRow(const MatrixDataBufor& other, int otherRow, int hint) const
{
    const std::string_view key = other.GetKey(otherRow);
    if (key.empty())
        return -1;
    if (hint >= 0 && hint < GetRowCount() && Matches(hint, other, otherRow))
        return hint;
    for (int row = FindRow(key, other.m_rows[otherRow].keyHash); row >= 0; row = m_rows[row].nextSameKey)
        if (GetId(row) == other.GetId(otherRow))
            return row;
    return -1;
}

int MatrixDataBufor::FindRow(std::string_view key, std::uint64_t hash) const
{
    // Different keys can share a hash, so the key text decides; comparing the hash first spares
    // most text comparisons.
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
