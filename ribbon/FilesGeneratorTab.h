#pragma once
#include "ribbon/ValmoroTab.h"

class RibbonFilesGeneratorTabs;

// The files generator's context tab "Pliki tekstowe"; its creator builds its groups.
class FilesGeneratorTab : public ValmoroTab {
public:
    explicit FilesGeneratorTab(RibbonFilesGeneratorTabs* creator);

protected:
    bool CreateGroups() override;
};
