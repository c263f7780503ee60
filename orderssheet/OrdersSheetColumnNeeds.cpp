/*
 * Works out how wide a column must be for its widest number, and withdraws that request while the
 * user keeps the column narrower.
 */
#include "orderssheet/OrdersSheetColumnNeeds.h"

int OrdersSheetColumnNeeds::Need(int position, int margin) const
{
    const int widest = m_numbers.Widest(position);
    return widest > 0 && !m_narrowed.contains(position) ? widest + margin : 0;
}

void OrdersSheetColumnNeeds::SetUserWidth(int position, int width, int margin)
{
    const int widest = m_numbers.Widest(position);
    const bool narrowed = widest > 0 && width < widest + margin;
    // With widest 40 and margin 6, width 45 narrows and 46 does not; repeating either leaves the
    // stamp alone.
    const bool changed = narrowed ? m_narrowed.insert(position).second : m_narrowed.erase(position) > 0;
    if (changed)
        ++m_narrowings;
}

void OrdersSheetColumnNeeds::Reset()
{
    m_numbers.Clear();
    m_narrowed.clear();
    ++m_narrowings;
}
