/*
 * Builds a tab's groups by calling the creator's member function chosen at construction.
 */
#include "commands/TableTab.h"

#include "commands/RibbonTablesTabsV4ORBIS.h"

TableTab::TableTab(RibbonTablesTabsV4ORBIS* creator, Builder builder)
    : ValmoroTab(ertlModule, creator), m_tables(creator), m_builder(builder)
{
}

bool TableTab::CreateGroups()
{
    return (m_tables->*m_builder)(*this);
}
