#pragma once
#include "ribbon/EmptyTabsCreator.h"

// Makes the formula language's tabs. Adds nothing until they are built.
class RibbonOFLTabsCreator : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
