#pragma once
#include "styles/StyleEditTabsCreator.h"

#include <array>

class RibbonGroup;
class RibbonTab;

// What a session statistics style's tab creator builds beside the general
// and charts tabs: a list's side tab (its chooser group and parameter
// group, ten controls) and the style group.
class RibbonStyleSessionStatisticsTabs : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;

protected:
    virtual bool CreateSideTab(RibbonTab* tab, const std::array<unsigned, 2>& groups,
                               const std::array<unsigned, 10>& controls) = 0;
    virtual bool CreateStyleGroup(RibbonGroup* group) = 0;
};
