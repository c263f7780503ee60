/*
 * Matches controls by pointer; for unlisted ones RibbonTabGroup decides.
 */
#include "ribbon/RibbonGroup.h"

bool RibbonGroup::DrawsSeparatorBefore(const Control* control) const
{
    return !m_noSeparator.contains(control) && RibbonTabGroup::DrawsSeparatorBefore(control);
}
