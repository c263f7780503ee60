/*
 * Supplies the grid tab base with the offers module and the groups of its main tab.
 */
#pragma once
#include "commands/GridTabsCreator.h"

// The edition's offers tab "Oferty".
class RibbonOffersTabsV4ORBIS : public GridTabsCreator {
public:
    RibbonOffersTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateMainTabGroups(ValmoroTab& tab) override;

protected:
    IGenericModule* Module() const override;
};
