#pragma once
#include "styles/RibbonStyleOrdersSheet.h"

// The style-edit tabs of the orders sheet style: general settings, the odd
// and even rows, the current-price row and the summary colours, registered
// in the order the mode selects from.
class RibbonStyleOrdersSheetV4Orbis : public RibbonStyleOrdersSheet {
public:
    using RibbonStyleOrdersSheet::RibbonStyleOrdersSheet;
    bool CreateTabs() override;

protected:
    bool CreatePriceRowTab() override;
    bool CreateColumnsAndRowsTab() override;
    bool CreateStyleGroup(RibbonGroup* group) override;
    bool IsGroupAvailable(unsigned /*groupId*/) const override { return true; }

private:
    bool CreateGeneralTab();
    bool CreateSummaryTab();
};
