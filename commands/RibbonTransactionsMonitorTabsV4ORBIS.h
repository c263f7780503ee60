#pragma once
#include "ribbon/RibbonTabsCreator.h"

// The edition's transactions-monitor tabs. Stand-in until the module ribbon tabs arrive.
class RibbonTransactionsMonitorTabsV4ORBIS : public RibbonTabsCreator {
public:
    using RibbonTabsCreator::RibbonTabsCreator;
};
