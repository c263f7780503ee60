#pragma once
#include "orderssheet/OSHashIndex.h"
#include "orderssheet/OSLocalTime.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// One table layout of a sheet snapshot: rows of numeric cells with a change
// state each, a row key, the row's last-change tick, its element index and
// PEG flag, and for the orders layout the order's local date and time (the
// "Data" and "Czas" cells). Rows are found by key through an index in which
// only the first of several rows with one key is kept. Cells and rows sit in
// flat arrays, so a rebuild of thousands of rows allocates a handful of times.
class MatrixDataBufor {
public:
    // Cell change states.
    static constexpr int kNewRow = 0;
    static constexpr int kRose = 1;
    static constexpr int kFell = 2;
    static constexpr int kUnchanged = 3;
    static constexpr double kNoValue = -1.0;

    // `dateCell`/`timeCell`: the cells that show the row's date and time, or -1.
    MatrixDataBufor(int cellCount, int dateCell = -1, int timeCell = -1);

    int GetCellCount() const { return m_cellCount; }
    int GetRowCount() const { return static_cast<int>(m_rows.size()); }
    // Empties the layout and makes `rows` rows of unwritten cells (-1.0,
    // state 0, no text, no key).
    void Reset(int rows);

    double GetValue(int row, int cell) const { return m_values[Cell(row, cell)]; }
    void SetValue(int row, int cell, double value) { m_values[Cell(row, cell)] = value; }
    int GetState(int row, int cell) const { return m_states[Cell(row, cell)]; }
    void SetState(int row, int cell, int state) { m_states[Cell(row, cell)] = static_cast<std::uint8_t>(state); }
    // The date or time text of a date/time cell; empty for other cells.
    std::wstring GetText(int row, int cell) const;
    void SetDateTime(int row, const OSDateTimeFields& local);

    // Keys are appended; set each row's key once. `id` tells apart rows
    // that share a key (orders of one second); it is not part of the key.
    void SetKey(int row, std::string_view key, std::string_view id = {});
    std::string_view GetKey(int row) const;
    std::wstring GetKeyText(int row) const;

    std::uint32_t GetTick(int row) const { return m_rows[row].tick; }
    void SetTick(int row, std::uint32_t tick) { m_rows[row].tick = tick; }
    int GetElementIndex(int row) const { return m_rows[row].element; }
    void SetElementIndex(int row, int element) { m_rows[row].element = element; }
    bool GetPeg(int row) const { return m_rows[row].peg; }
    void SetPeg(int row, bool peg) { m_rows[row].peg = peg; }

    // Reverses the row order (keys move with their rows).
    void ReverseRows();
    void RebuildKeyIndex();
    // The row with that key, or -1 (also for an empty key).
    int FindRow(std::string_view key) const;
    // The row showing the same entry as another layout's row: same key and
    // id. `hint` is tried first (rows of two snapshots mostly line up).
    int FindMatchingRow(const MatrixDataBufor& other, int otherRow, int hint) const;

    // Rows whose keys are not in a set: the text keys of every row.
    void AppendKeyTexts(std::vector<std::wstring>& keys) const;

private:
    struct Row {
        std::uint32_t keyOffset = 0;
        std::uint32_t keyLength = 0;
        std::uint32_t idLength = 0;   // the id follows the key in the arena
        std::int32_t nextSameKey = -1;
        std::uint64_t keyHash = 0;
        std::uint32_t tick = 0;
        std::int32_t element = -1;
        bool peg = false;
        bool hasTime = false;
        OSDateTimeFields time;
    };

    std::size_t Cell(int row, int cell) const
    {
        return static_cast<std::size_t>(row) * static_cast<std::size_t>(m_cellCount) + static_cast<std::size_t>(cell);
    }
    static std::uint64_t HashKey(std::string_view key);
    std::string_view GetId(int row) const;
    bool Matches(int row, const MatrixDataBufor& other, int otherRow) const;
    int FindRow(std::string_view key, std::uint64_t hash) const;

    int m_cellCount;
    int m_dateCell;
    int m_timeCell;
    std::vector<double> m_values;
    std::vector<std::uint8_t> m_states;
    std::vector<Row> m_rows;
    std::string m_keys;
    OSHashIndex m_index;   // rows by key
};
