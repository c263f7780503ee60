/*
 * Picks the controls of a ribbon group that get a separator line in front; hidden controls before
 * the first visible one do not count.
 */
#include "platform/kit/RibbonTabGroup.h"

bool RibbonTabGroup::DrawsSeparatorBefore(const Control* control) const
{
    // Grouped rows are apart already.
    if (m_grouping || !control || !control->IsVisible() || !control->GetBeginGroup())
        return false;
    for (int i = 0; i < m_controls.GetCount(); ++i) {
        const Control* each = m_controls.GetAt(i);
        if (each->IsVisible())
            return each != control;
    }
    return false;
}
