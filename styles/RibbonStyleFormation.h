#pragma once
#include "styles/StyleEditTabsCreator.h"

// The style-edit tab of drawing-tool (formation) styles: the copy-from
// gallery in a group of its own, hidden without "--extended", then the
// name box, Discard and Save.
class RibbonStyleFormation : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override;
};
