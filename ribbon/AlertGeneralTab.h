#pragma once
#include "ribbon/ValmoroTab.h"

class RibbonAlertsTabs;

// The alerts manager's context tab; its groups are built when first shown.
class AlertGeneralTab : public ValmoroTab {
public:
    explicit AlertGeneralTab(RibbonAlertsTabs* creator);

protected:
    bool CreateGroups() override;

private:
    RibbonAlertsTabs* m_creator;
};
