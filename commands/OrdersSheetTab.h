#pragma once
#include "ribbon/ValmoroTab.h"

class RibbonOrdersSheetV4ORBIS;

// One of the orders-sheet tabs: a module tab that builds its groups with its
// creator's builder the first time it is shown.
class OrdersSheetTab : public ValmoroTab {
public:
    using Builder = bool (RibbonOrdersSheetV4ORBIS::*)(ValmoroTab&);
    OrdersSheetTab(RibbonOrdersSheetV4ORBIS* creator, Builder builder);

protected:
    bool CreateGroups() override;

private:
    RibbonOrdersSheetV4ORBIS* m_sheets;
    Builder m_builder;
};
