/*
 * Keeps, for each column id and font key, the length of the longest number and the other texts
 * taken, plus one width per column shared by its fonts. IsNew reads these records to decide
 * whether a text needs measuring, and Take stores the result. The stamp moves when a width grows
 * or everything is cleared.
 */
#include "platform/controls/ColumnNumberWidths.h"

#include "platform/ui/CellText.h"

#include <algorithm>

bool ColumnNumberWidths::IsNumber(std::wstring_view text)
{
    return CellText::IsNumber(text);
}

void ColumnNumberWidths::Take(int columnId, std::uintptr_t fontKey, std::wstring_view text, int width)
{
    if (columnId < 0)
        return;
    const auto id = static_cast<std::size_t>(columnId);
    // The id is the index: a first id of 7 makes eight columns, the unused ones with width 0.
    if (id >= m_columns.size())
        m_columns.resize(id + 1);
    Column& column = m_columns[id];
    auto known = std::ranges::find(column.fonts, fontKey, &Measured::fontKey);
    if (known == column.fonts.end()) {
        column.fonts.emplace_back().fontKey = fontKey;
        known = column.fonts.end() - 1;
    }
    if (IsNumber(text))
        known->length = std::max(known->length, text.size());
    else
        known->texts.emplace(text);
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
    // Wraps from the largest value to 1, as a stamp of 0 would mean fixed widths to the table.
    m_stamp = m_stamp == ~0u ? 1 : m_stamp + 1;
}
