/*
 * Inserts tabs into the strip, taking ownership of them and rejecting a null one before the base
 * class sees it.
 */
#include "ribbon/ValmoroRibbonControlTab.h"

#include "platform/core/ValmoroException.h"
#include "ribbon/ValmoroTab.h"

ValmoroTab* ValmoroRibbonControlTab::AddValmoroTabItem(std::unique_ptr<ValmoroTab> tab, int index,
                                                       const std::wstring& caption, unsigned id)
{
    if (!tab)
        throw ValmoroException(L"Valmoro 4", L"ValmoroRibbonControlTab::AddValmoroTabItem", 35,
                               L"tab can't be nullptr !");
    // The cast relies on InsertItem returning the tab just passed in, or null.
    return static_cast<ValmoroTab*>(InsertItem(index, std::move(tab), caption, id));
}
