#pragma once
#include "styles/StyleEditTabsCreator.h"

// The style-edit tabs of the details window style, registered in the order the
// mode selects from; the style group sits on the first.
class RibbonStyleDetailsTabsV4Orbis : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override;
};
