#pragma once
#include "ribbon/EmptyValmoroTab.h"
#include "ribbon/RibbonTabsCreator.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <memory>

// The edition's main tabs: "Narzędzia główne", present but without groups
// until the main tabs are built.
class ValmoroMainTabsV4Orbis : public RibbonTabsCreator {
public:
    static constexpr unsigned HomeTabId = 109;

    using RibbonTabsCreator::RibbonTabsCreator;

    bool CreateTabs() override
    {
        ValmoroTab* home = GetRibbonBar()->AddTab(HomeTabId, std::make_unique<EmptyValmoroTab>(ertlMain, this));
        if (!home)
            return false;
        GetRibbonsFactory()->RegisterMainTab(home);
        return home->EnsureGroupsCreated();
    }
};
