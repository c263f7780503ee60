#pragma once
#include "platform/core/ERibbonTabLevel.h"
#include "platform/kit/RibbonTab.h"

class RibbonTabsCreator;

// A tab of the main window's ribbon: it knows its level and builds its
// groups the first time it is needed.
class ValmoroTab : public RibbonTab {
public:
    // `creator` (not owned) supplies the group builders.
    ValmoroTab(ERibbonTabLevel level, RibbonTabsCreator* creator) : m_nLevel(level), m_pCreator(creator) {}

    ERibbonTabLevel GetLevel() const { return m_nLevel; }
    RibbonTabsCreator* GetCreator() const { return m_pCreator; }
    bool AreGroupsCreated() const { return m_bGroupsCreated; }

    // Whether the tab may be shown for the active module window's state.
    virtual bool IsAvailable() { return true; }
    // Builds the groups once: a tab whose build failed is not built again.
    virtual bool EnsureGroupsCreated();

protected:
    virtual bool CreateGroups() = 0;

private:
    const ERibbonTabLevel m_nLevel;
    bool m_bGroupsCreated = false;
    RibbonTabsCreator* m_pCreator;
};
