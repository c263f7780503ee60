#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's transactions-monitor tabs. Stand-in until the module ribbon tabs arrive.
class RibbonTransactionsMonitorTabsV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
