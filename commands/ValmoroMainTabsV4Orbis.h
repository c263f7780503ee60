#pragma once
#include "ribbon/RibbonTabsCreator.h"

#include <memory>

class ValmoroTab;

// The edition's main tabs, always shown: "Narzędzia główne", "Wskaźniki"
// and "Formacje", each built at once. Needs the main tabs' host.
class ValmoroMainTabsV4Orbis : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;

    bool CreateTabs() override;

private:
    bool AddMainTab(unsigned tabId, std::unique_ptr<ValmoroTab> tab);
};
