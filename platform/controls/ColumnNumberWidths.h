#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

// The widths of the widest numbers a table's columns have shown, by column
// id, so that the table can widen a column whose numbers grew with its font
// (ITableHandler::GetColumnsNeedStamp) instead of marking them as not
// fitting. A column measures a number when it is longer than any it
// measured in the same font since the fonts last changed (IsNew), and when
// its cell did not hold it (the handler's say: one of the same length may
// be wider), not on every paint of every cell. A column of names or captions (`texts`) measures
// each of its texts once in each font too, so that a larger font widens it
// instead of cutting the words; the other columns' texts end where their
// cells do (a file path is not worth a column across the window).
class ColumnNumberWidths {
public:
    // `fontKey` tells apart the fonts one column's cells are drawn in (a
    // font's address, a size step).
    bool IsNew(int columnId, std::uintptr_t fontKey, std::wstring_view text, bool texts = false) const
    {
        if (columnId < 0)
            return false;
        const Measured* measured = Find(columnId, fontKey);
        // The length first: most cells repeat a length already measured.
        if (!texts)
            return (!measured || text.size() > measured->length) && IsNumber(text);
        if (IsNumber(text))
            return !measured || text.size() > measured->length;
        // A name's letters differ in width, so its length tells nothing:
        // each one is measured once.
        return !text.empty() && (!measured || !measured->texts.contains(text));
    }
    // A new text's width in the font it is shown in.
    void Take(int columnId, std::uintptr_t fontKey, std::wstring_view text, int width);
    // The fonts changed: every column measures its numbers again.
    void Clear();
    // The widest number's width, 0 before one was shown.
    int Widest(int columnId) const;
    // Changes whenever a widest width does; never 0.
    unsigned GetStamp() const { return m_stamp; }

private:
    struct TextHash {
        using is_transparent = void;
        std::size_t operator()(std::wstring_view text) const { return std::hash<std::wstring_view>{}(text); }
    };
    // What a column measured in one font.
    struct Measured {
        std::uintptr_t fontKey = 0;
        // The longest number.
        std::size_t length = 0;
        // Every text that is not a number, of a column of texts.
        std::unordered_set<std::wstring, TextHash, std::equal_to<>> texts;
    };
    struct Column {
        std::vector<Measured> fonts;
        int width = 0;
    };

    const Measured* Find(int columnId, std::uintptr_t fontKey) const
    {
        const auto id = static_cast<std::size_t>(columnId);
        if (id >= m_columns.size())
            return nullptr;
        for (const Measured& measured : m_columns[id].fonts)
            if (measured.fontKey == fontKey)
                return &measured;
        return nullptr;
    }
    static bool IsNumber(std::wstring_view text);
    void Bump();

    std::vector<Column> m_columns;
    unsigned m_stamp = 1;
};
