#pragma once
#include "ribbon/ValmoroTab.h"

class RibbonTablesTabsV4ORBIS;

// One of the quote-table tabs: a module tab that builds its groups with
// its creator's builder the first time it is shown.
class TableTab : public ValmoroTab {
public:
    using Builder = bool (RibbonTablesTabsV4ORBIS::*)(RibbonTab&);
    TableTab(RibbonTablesTabsV4ORBIS* creator, Builder builder);

protected:
    bool CreateGroups() override;

private:
    RibbonTablesTabsV4ORBIS* m_tables;
    Builder m_builder;
};
