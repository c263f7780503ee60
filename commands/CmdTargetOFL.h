#pragma once
#include "commands/CmdTargetBase.h"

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
    static constexpr unsigned kFolderGroup = 1482;
    static constexpr unsigned kFormulaGroup = 1483;
    static constexpr unsigned kFolderName = 33937;
    static constexpr unsigned kAddFolder = 33939;
    static constexpr unsigned kDeleteFolder = 33938;
    static constexpr unsigned kFormulaName = 33940;
    static constexpr unsigned kStartValue = 33944;
    static constexpr unsigned kAddFormula = 33942;
    static constexpr unsigned kDeleteFormula = 33941;
    static constexpr unsigned kSaveFormula = 33943;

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
