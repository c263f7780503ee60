#pragma once
#include "commands/GridTabsCreator.h"

// The edition's transaction-list tab "Transakcje".
class RibbonTransListsTabsV4ORBIS : public GridTabsCreator {
public:
    RibbonTransListsTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateMainTabGroups(ValmoroTab& tab) override;

protected:
    IGenericModule* Module() const override;
};
