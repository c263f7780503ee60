#pragma once
#include "alerts/SubExpressionRecord.h"

#include <cstdint>
#include <vector>

class BLDirectAlert;

// The working copy of one alert side in the definition window: whether the
// side is checked, how its rows are joined, its rows, and the places of the
// bound expressions whose rows were removed. The side itself changes only
// in StoreInto.
class AlertSideRows {
public:
    enum EJoin { AnyExpression = 0, AllExpressions = 1 };

    // 1 buy, 0 sell.
    explicit AlertSideRows(int sideNumber) : m_sideNumber(sideNumber) {}

    int GetSideNumber() const { return m_sideNumber; }
    bool IsChecked() const { return m_checked; }
    void SetChecked(bool checked) { m_checked = checked; }
    int GetJoin() const { return m_join; }
    void SetJoin(int join) { m_join = join; }

    const std::vector<SubExpressionRecord>& GetRows() const { return m_rows; }
    std::vector<SubExpressionRecord>& GetRows() { return m_rows; }
    // The row of that id; null when none.
    SubExpressionRecord* FindRow(std::uint64_t id);
    int IndexOf(std::uint64_t id) const;

    // The new row, at `position` (appended when negative or past the end):
    // " >" on the buy side, " <" on the sell side.
    SubExpressionRecord& AddRow(std::uint64_t id, int position);
    void AddRow(SubExpressionRecord row);
    // The last row stays; a row made from an expression leaves that
    // expression to be taken out of the side on StoreInto.
    bool RemoveRow(std::uint64_t id);
    void Clear();

    bool HasEmptyRow() const;
    // The rows in order; the first incomplete one is marked and ends it.
    bool ValidateRows();
    void ClearInvalidMarks();
    // The side becomes the rows: removed expressions go, kept ones are
    // rewritten, new non-empty rows come in at their places.
    void StoreInto(BLDirectAlert& side) const;

private:
    int m_sideNumber;
    bool m_checked = false;
    int m_join = AllExpressions;
    std::vector<SubExpressionRecord> m_rows;
    std::vector<std::size_t> m_removedOrigins;
};
