/*
 * Builds a tab's groups on first demand.
 */
#include "ribbon/ValmoroTab.h"

bool ValmoroTab::EnsureGroupsCreated()
{
    if (m_bGroupsCreated)
        return true;
    // Set before building, so a call from within CreateGroups does not build twice.
    m_bGroupsCreated = true;
    return CreateGroups();
}
