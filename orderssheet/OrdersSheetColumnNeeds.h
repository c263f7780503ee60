#pragma once
#include "platform/controls/ColumnNumberWidths.h"

#include <set>

// The widths a sheet's columns need for the numbers they show, shared by all
// the tables of both panes so that their columns grow alike and stay under
// one another: a larger font widens a column instead of showing "###", a
// smaller one gives it back its width. A column the user dragged narrower
// than its numbers keeps "###" in every table. By display position; UI
// thread only.
class OrdersSheetColumnNeeds {
public:
    ColumnNumberWidths& Numbers() { return m_numbers; }
    // The widest number of the column with `margin` around it; 0 before
    // one was shown or when the user made the column narrower.
    int Need(int position, int margin) const;
    // Changes whenever a need does; never 0.
    unsigned GetStamp() const
    {
        const unsigned stamp = m_numbers.GetStamp() + m_narrowings;
        return stamp == 0 ? 1 : stamp;
    }
    // The user gave the column `width`: narrower than its need, its
    // numbers no longer widen it; as wide, they do again.
    void SetUserWidth(int position, int width, int margin);
    // The fonts may have changed: every number is measured again.
    void Clear() { m_numbers.Clear(); }
    // The columns were built anew (moved, shown, another mode): no width
    // of theirs is known, nor a user's narrowing.
    void Reset();

private:
    ColumnNumberWidths m_numbers;
    std::set<int> m_narrowed;
    // Moves the stamp when a column is narrowed or widened again.
    unsigned m_narrowings = 0;
};
