#pragma once
#include "ribbon/EmptyTabsCreator.h"

// The edition's session-statistics tabs. Stand-in until the module ribbon tabs arrive.
class RibbonSessionStatisticsV4ORBIS : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
