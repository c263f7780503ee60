/*
 * Hands the building of the tab's groups to its creator.
 */
#include "ribbon/FilesGeneratorTab.h"

#include "ribbon/RibbonFilesGeneratorTabs.h"

FilesGeneratorTab::FilesGeneratorTab(RibbonFilesGeneratorTabs* creator) : ValmoroTab(ertlModule, creator) {}

bool FilesGeneratorTab::CreateGroups()
{
    // The cast relies on the constructor, which takes only this creator type.
    return static_cast<RibbonFilesGeneratorTabs*>(GetCreator())->CreateMainTabGroups(this);
}
