/*
 * Declares a GridTabsCreator that supplies its own main groups and names the module they work for.
 */
#pragma once
#include "commands/GridTabsCreator.h"

// The edition's details tab "Szczegóły".
class RibbonDetailsTabsV4ORBIS : public GridTabsCreator {
public:
    RibbonDetailsTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateMainTabGroups(ValmoroTab& tab) override;

protected:
    IGenericModule* Module() const override;
};
