#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <utility>
#include <vector>

// The widths of the widest numbers a table's columns have shown, by column
// id, so that the table can widen a column whose numbers grew with its font
// (ITableHandler::GetColumnsNeedStamp) instead of marking them as not
// fitting. A column measures a number only when it is longer than any it
// measured in the same font since the fonts last changed, not on every
// paint of every cell.
class ColumnNumberWidths {
public:
    // `fontKey` tells apart the fonts one column's cells are drawn in (a
    // font's address, a size step).
    bool IsNew(int columnId, std::uintptr_t fontKey, std::wstring_view text) const
    {
        const auto id = static_cast<std::size_t>(columnId);
        if (columnId < 0)
            return false;
        if (id < m_columns.size())
            for (const auto& [key, length] : m_columns[id].lengths)
                if (key == fontKey)
                    return text.size() > length && IsMeasured(text);
        return IsMeasured(text);
    }
    // A new text's width in the font it is shown in.
    void Take(int columnId, std::uintptr_t fontKey, std::size_t length, int width);
    // The fonts changed: every column measures its numbers again.
    void Clear();
    // The widest number's width, 0 before one was shown.
    int Widest(int columnId) const;
    // Changes whenever a widest width does; never 0.
    unsigned GetStamp() const { return m_stamp; }

private:
    static bool IsMeasured(std::wstring_view text);
    void Bump();

    struct Column {
        // The longest text measured in each font.
        std::vector<std::pair<std::uintptr_t, std::size_t>> lengths;
        int width = 0;
    };
    std::vector<Column> m_columns;
    unsigned m_stamp = 1;
};
