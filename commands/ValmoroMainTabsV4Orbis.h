#pragma once
#include "ribbon/RibbonTabsCreator.h"

#include <memory>

class ValmoroTab;

// The edition's main tabs, always shown: "Narzędzia główne", "Wskaźniki"
// and "Formacje". The first, selected at start, is built at once; the
// others when first selected or when a control of theirs is looked for.
// Needs the main tabs' host.
class ValmoroMainTabsV4Orbis : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;

    bool CreateTabs() override;

private:
    bool AddMainTab(unsigned tabId, std::unique_ptr<ValmoroTab> tab);
};
