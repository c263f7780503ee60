#pragma once
#include "commands/GridTabsCreator.h"

class Control;

// The edition's transaction-list tab "Transakcje".
class RibbonTransListsTabsV4ORBIS : public GridTabsCreator {
public:
    RibbonTransListsTabsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    bool CreateMainTabGroups(ValmoroTab& tab) override;
    // "Data": a split button whose drop-down picks the session's day.
    Control* CreateSessionDateControl(RibbonGroup* group);

protected:
    IGenericModule* Module() const override;
};
