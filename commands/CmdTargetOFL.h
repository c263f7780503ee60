#pragma once
#include "commands/CmdTargetBase.h"
#include "ribbon/RibbonOFLTabsCreator.h"

#include <functional>
#include <string>

class CmdUI;
struct NotifyHeader;

// The formula editor's tab "Edytor": the folder and script selected in the
// editor's explorer and the script open in it, all read from the formula
// language at every update. The name boxes take the library's names unless
// the user is typing in them. UI thread only.
class CmdTargetOFL : public CmdTargetBase {
public:
    using Ids = RibbonOFLTabsCreator;
    static constexpr unsigned kFolderGroup = Ids::kFolderGroup;
    static constexpr unsigned kFormulaGroup = Ids::kFormulaGroup;
    static constexpr unsigned kFolderName = Ids::kFolderName;
    static constexpr unsigned kAddFolder = Ids::kAddFolder;
    static constexpr unsigned kDeleteFolder = Ids::kDeleteFolder;
    static constexpr unsigned kFormulaName = Ids::kFormulaName;
    static constexpr unsigned kStartValue = Ids::kStartValue;
    static constexpr unsigned kAddFormula = Ids::kAddFormula;
    static constexpr unsigned kDeleteFormula = Ids::kDeleteFormula;
    static constexpr unsigned kSaveFormula = Ids::kSaveFormula;

    // How the start value of THIS is written into its box.
    static std::wstring FormatStartValue(double value);

private:
    void OnUpdateFolderName(CmdUI* ui);
    void OnUpdateFormulaName(CmdUI* ui);
    void OnUpdateStartValue(CmdUI* ui);
    void OnStartValueExecute(NotifyHeader* header, LResult* result);
    void OnNameExecute(NotifyHeader* header, LResult* result);
    void OnAddFolder();
    void OnDeleteFolder();
    void OnUpdateFolderSelected(CmdUI* ui);
    void OnAddFormula();
    void OnUpdateAddFormula(CmdUI* ui);
    void OnDeleteFormula();
    void OnUpdateDeleteFormula(CmdUI* ui);
    void OnSaveFormula();
    void OnUpdateActiveScript(CmdUI* ui);
    // The edit-box update: off without `enabled`, else the library's text
    // unless the box has the focus.
    static void UpdateEditBox(CmdUI* ui, unsigned group, bool enabled, const std::function<std::wstring()>& text);

    DECLARE_MESSAGE_MAP()
};
