#pragma once
#include "styles/RibbonStyleTableTabs.h"

// The style-edit tabs of the quote table style: grid lines, display options
// and the style group, then the odd and even text fields.
class RibbonStyleTableTabsV4Orbis : public RibbonStyleTableTabs {
public:
    using RibbonStyleTableTabs::RibbonStyleTableTabs;
    // The parameters tab only when the general tab was made.
    bool CreateTabs() override { return CreateGeneralTab() && CreateParametersTab(); }

protected:
    bool CreateGeneralTab() override;
    bool CreateParametersTab() override;
};
