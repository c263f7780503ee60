#pragma once
#include "styles/StyleEditTabsCreator.h"

// The style-edit tabs of the chart element (series) style, registered in the order the
// mode selects from; the style group sits on the first.
class RibbonStyleChartElementTabsV4Orbis : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override;
};
