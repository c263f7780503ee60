/*
 * Creates the three main tabs in order and registers each with the ribbon factory. It needs both
 * the factory and the ribbon bar, and stops at the first tab that fails.
 */
#include "commands/ValmoroMainTabsV4Orbis.h"

#include "commands/IMainTabsHost.h"
#include "commands/MainToolsTabOrbis.h"
#include "commands/TAPointersTab.h"
#include "commands/FormationsMainTab.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

bool ValmoroMainTabsV4Orbis::CreateTabs()
{
    RibbonsFactory* factory = GetRibbonsFactory();
    if (!factory || !GetRibbonBar())
        return false;
    IMainTabsHost& host = IMainTabsHost::Get();
    return AddMainTab(MainToolsTabOrbis::kTabId, std::make_unique<MainToolsTabOrbis>(this, *factory, host)) &&
           AddMainTab(TAPointersTab::kTabId, std::make_unique<TAPointersTab>(this, *factory, host)) &&
           AddMainTab(FormationsMainTab::kTabId, std::make_unique<FormationsMainTab>(this, *factory));
}

bool ValmoroMainTabsV4Orbis::AddMainTab(unsigned tabId, std::unique_ptr<ValmoroTab> tab)
{
    ValmoroTab* added = GetRibbonBar()->AddTab(tabId, std::move(tab));
    if (!added)
        return false;
    RibbonsFactory* factory = GetRibbonsFactory();
    // Read before registering, since the list is no longer empty afterwards. Only the first tab
    // has its groups built here, and its failure to build them fails the whole creation.
    const bool first = factory->GetMainTabs().empty();
    factory->RegisterMainTab(added);
    return !first || added->EnsureGroupsCreated();
}
