#pragma once
#include "ribbon/RibbonTabsCreator.h"

#include <string>

class RibbonTab;

// Makes the formula editor's green context tab "Edytor" (1480): the folder
// selected in the editor's explorer and the script open in it. The tab
// belongs to the formula language's module and shows while the editor is
// the user's window; CmdTargetOFL answers its controls.
class RibbonOFLTabsCreator : public RibbonTabsCreator {
public:
    static constexpr unsigned kTabId = 1480;
    static constexpr unsigned kFolderGroup = 1482;
    static constexpr unsigned kFormulaGroup = 1483;
    static constexpr unsigned kFolderName = 33937;
    static constexpr unsigned kDeleteFolder = 33938;
    static constexpr unsigned kAddFolder = 33939;
    static constexpr unsigned kFormulaName = 33940;
    static constexpr unsigned kDeleteFormula = 33941;
    static constexpr unsigned kAddFormula = 33942;
    static constexpr unsigned kSaveFormula = 33943;
    static constexpr unsigned kStartValue = 33944;

    using RibbonTabsCreator::RibbonTabsCreator;

    bool CreateTabs() override;
    bool CreateFolderGroup(RibbonTab* tab);
    bool CreateFormulaGroup(RibbonTab* tab);

    // The name boxes' width: the text in the ribbon's font.
    static int NameBoxWidth(const std::wstring& caption);
};
