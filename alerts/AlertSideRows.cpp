/*
 * Holds the editable rows of one side of an alert and writes them back into that side's
 * expressions. A row with an origin stands for an expression already in the side; a row without
 * one is new. Removing a row leaves the side untouched and just notes the origin, and StoreInto
 * later applies the removals, then the updates and insertions.
 */
#include "alerts/AlertSideRows.h"

#include "alerts/BLDirectAlert.h"

#include <algorithm>
#include <functional>

SubExpressionRecord* AlertSideRows::FindRow(std::uint64_t id)
{
    const int index = IndexOf(id);
    // The pointer leads into the vector, so adding or removing rows can make it invalid.
    return index < 0 ? nullptr : &m_rows[static_cast<std::size_t>(index)];
}

int AlertSideRows::IndexOf(std::uint64_t id) const
{
    const auto found = std::find_if(m_rows.begin(), m_rows.end(), [id](const auto& row) { return row.GetId() == id; });
    return found == m_rows.end() ? -1 : static_cast<int>(found - m_rows.begin());
}

SubExpressionRecord& AlertSideRows::AddRow(std::uint64_t id, int position)
{
    const unsigned compareOperator = m_sideNumber == 1 ? SimpleExpr::Greater : SimpleExpr::Less;
    // Position 0 inserts in front; a negative one, or one at or past the row count, appends.
    const auto at = position < 0 || position >= static_cast<int>(m_rows.size()) ? m_rows.end()
                                                                                 : m_rows.begin() + position;
    return *m_rows.insert(at, SubExpressionRecord(id, compareOperator));
}

void AlertSideRows::AddRow(SubExpressionRecord row)
{
    m_rows.push_back(std::move(row));
}

bool AlertSideRows::RemoveRow(std::uint64_t id)
{
    const int index = IndexOf(id);
    // The last remaining row is refused, so removal cannot leave the side without rows.
    if (index < 0 || m_rows.size() < 2)
        return false;
    const auto row = m_rows.begin() + index;
    // The origin is copied before the erase, which destroys the row.
    if (row->GetOrigin())
        m_removedOrigins.push_back(*row->GetOrigin());
    m_rows.erase(row);
    return true;
}

void AlertSideRows::Clear()
{
    m_rows.clear();
    m_removedOrigins.clear();
    m_join = AllExpressions;
    m_checked = false;
}

bool AlertSideRows::HasEmptyRow() const
{
    return std::any_of(m_rows.begin(), m_rows.end(), [](const auto& row) { return row.IsEmpty(); });
}

bool AlertSideRows::ValidateRows()
{
    for (SubExpressionRecord& row : m_rows)
        if (!row.Validate())
            return false;
    return true;
}

void AlertSideRows::ClearInvalidMarks()
{
    for (SubExpressionRecord& row : m_rows)
        row.ClearInvalidMarks();
}

void AlertSideRows::StoreInto(BLDirectAlert& side) const
{
    // Bound expressions keep their places until the removed ones go, from
    // the last back, so every remembered place is still right.
    std::vector<std::size_t> removed = m_removedOrigins;
    // With origins 1 and 3, place 3 goes first; removing 1 first would move the other expression
    // to place 2.
    std::sort(removed.begin(), removed.end(), std::greater<>());
    for (const std::size_t origin : removed)
        if (origin < side.GetExpressionsCount())
            side.RemoveExpression(origin);
    // Rows from expressions stand in the expressions' order, so a running
    // position meets each kept expression where it now is.
    std::size_t position = 0;
    for (const SubExpressionRecord& row : m_rows) {
        if (row.GetOrigin()) {
            if (!row.IsEmpty() && position < side.GetExpressionsCount())
                row.StoreIntoExpression(side.GetExpression(position));
            // An empty bound row writes nothing but still counts, as its expression keeps its
            // place.
            ++position;
        } else if (!row.IsEmpty()) {
            // For rows kept, new, kept, the new expression goes in at 1 and the second kept one is
            // met at 2.
            row.StoreIntoExpression(side.AddExpression(std::min(position, side.GetExpressionsCount())));
            ++position;
        }
    }
    side.SetLogicOperator(m_join == AnyExpression ? BLDirectAlert::Any : BLDirectAlert::All);
    // Overrides the join set above: a side without expressions holds Any, whatever m_join says.
    if (side.GetExpressionsCount() == 0) {
        side.ResetLastExecutionResult();
        side.SetLogicOperator(BLDirectAlert::Any);
    }
}
