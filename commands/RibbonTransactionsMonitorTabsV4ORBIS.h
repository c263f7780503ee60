/*
 * Declares a tab creator that supplies its own content and module and leaves the rest to
 * GridTabsCreator.
 */
#pragma once
#include "commands/GridTabsCreator.h"

// The edition's transactions-monitor tab "Monitor transakcji".
class RibbonTransactionsMonitorTabsV4ORBIS : public GridTabsCreator {
public:
    RibbonTransactionsMonitorTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateMainTabGroups(ValmoroTab& tab) override;

protected:
    IGenericModule* Module() const override;
};
