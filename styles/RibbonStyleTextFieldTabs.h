#pragma once
#include "styles/StyleEditTabsCreator.h"

// The style-edit tab of the text field style: its font and colours, and the
// style group, which has the copy-from gallery and the name box always.
class RibbonStyleTextFieldTabs : public StyleEditTabsCreator {
public:
    using StyleEditTabsCreator::StyleEditTabsCreator;
    bool CreateTabs() override;
};
