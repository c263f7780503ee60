/*
 * Builds the tab's groups by calling the stored member function on the creator, passing itself in.
 */
#include "commands/OrdersSheetTab.h"

#include "commands/RibbonOrdersSheetV4ORBIS.h"

OrdersSheetTab::OrdersSheetTab(RibbonOrdersSheetV4ORBIS* creator, Builder builder)
    : ValmoroTab(ertlModule, creator), m_sheets(creator), m_builder(builder)
{
}

bool OrdersSheetTab::CreateGroups() { return (m_sheets->*m_builder)(*this); }
