#include "platform/controls/ColumnNumberWidths.h"

#include "platform/ui/CellText.h"

#include <algorithm>

bool ColumnNumberWidths::IsMeasured(std::wstring_view text)
{
    // Names and other texts end where their cell does, as they always did;
    // only a number's width widens its column.
    return CellText::IsNumber(text);
}

void ColumnNumberWidths::Take(int columnId, std::uintptr_t fontKey, std::size_t length, int width)
{
    if (columnId < 0)
        return;
    const auto id = static_cast<std::size_t>(columnId);
    if (id >= m_columns.size())
        m_columns.resize(id + 1);
    Column& column = m_columns[id];
    const auto known = std::ranges::find(column.lengths, fontKey, &std::pair<std::uintptr_t, std::size_t>::first);
    if (known == column.lengths.end())
        column.lengths.emplace_back(fontKey, length);
    else
        known->second = std::max(known->second, length);
    if (width > column.width) {
        column.width = width;
        Bump();
    }
}

void ColumnNumberWidths::Clear()
{
    m_columns.clear();
    Bump();
}

int ColumnNumberWidths::Widest(int columnId) const
{
    const auto id = static_cast<std::size_t>(columnId);
    return columnId >= 0 && id < m_columns.size() ? m_columns[id].width : 0;
}

void ColumnNumberWidths::Bump()
{
    m_stamp = m_stamp == ~0u ? 1 : m_stamp + 1;
}
