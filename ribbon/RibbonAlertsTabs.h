#pragma once
#include "ribbon/EmptyTabsCreator.h"

// Makes the alerts module's context tab. Adds nothing until they are built.
class RibbonAlertsTabs : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
