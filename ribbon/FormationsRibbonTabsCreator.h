#pragma once
#include "ribbon/EmptyTabsCreator.h"

// Makes the drawing-tool tabs. Adds nothing until they are built.
class FormationsRibbonTabsCreator : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
