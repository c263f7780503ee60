#pragma once
#include "commands/GridTabsCreator.h"

// The edition's session-statistics tab "Statystyka sesji": which panes the
// window shows, and its display options.
class RibbonSessionStatisticsV4ORBIS : public GridTabsCreator {
public:
    static constexpr unsigned kTabId = 349;
    static constexpr unsigned kContentGroup = 424;
    static constexpr unsigned kDisplayGroup = 425;
    static constexpr unsigned kPanesLabel = 33519;

    RibbonSessionStatisticsV4ORBIS(RibbonsFactory* factory, ValmoroRibbonBar* ribbonBar);
    // A tab that cannot be added is missing; the ribbon is built all the same.
    bool CreateTabs() override;
    bool CreateMainTabGroups(ValmoroTab& tab) override;

protected:
    IGenericModule* Module() const override;

private:
    bool CreateContentGroup(ValmoroTab& tab);
    bool CreateDisplayOptionsGroup(ValmoroTab& tab);
};
