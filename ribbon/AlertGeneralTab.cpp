/*
 * Leaves building the tab's groups to its creator; without one, or on a result other than 1,
 * creation fails.
 */
#include "ribbon/AlertGeneralTab.h"

#include "ribbon/RibbonAlertsTabs.h"

AlertGeneralTab::AlertGeneralTab(RibbonAlertsTabs* creator) : ValmoroTab(ertlModule, creator), m_creator(creator) {}

bool AlertGeneralTab::CreateGroups()
{
    return m_creator && m_creator->FillAlertGeneralTab(this) == 1;
}
