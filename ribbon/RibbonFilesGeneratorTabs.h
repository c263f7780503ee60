#pragma once
#include "ribbon/EmptyTabsCreator.h"

// Makes the files generator's tabs. Adds nothing until they are built.
class RibbonFilesGeneratorTabs : public EmptyTabsCreator {
public:
    using EmptyTabsCreator::EmptyTabsCreator;
};
