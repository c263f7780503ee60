/*
 * Keeps a group's four values and finds the part under a point from the rectangles the painter
 * stored.
 */
#include "sessionstatistics/OverallWindowItemBase.h"

void OverallWindowItemBase::SetValues(double increasing, double decreasing, double unchanged, double total)
{
    m_increasing = increasing;
    m_decreasing = decreasing;
    m_unchanged = unchanged;
    m_total = total;
}

int OverallWindowItemBase::HitTest(CPoint point) const
{
    // An empty rectangle contains no point, so a part without width never matches.
    for (int part = 0; part < kParts; ++part) {
        if (m_hit[part].PtInRect(point))
            return part;
    }
    return -1;
}
