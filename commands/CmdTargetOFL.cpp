/*
 * Connects the formula editor's ribbon controls to the shared OFLFasade instance, which holds the
 * selection, the open script and its start value. Update handlers pull from it to enable controls
 * and refresh the edit boxes, while command handlers push changes into it and leave the display to
 * the next update. The target stores nothing itself, so there is no copy to keep in step. Selected
 * and active script are separate conditions: adding and deleting follow the explorer's selection,
 * whereas the name, start value and saving follow the open script.
 */
#include "commands/CmdTargetOFL.h"

#include "platform/util/PolishNumber.h"

#include "platform/kit/ControlEdit.h"
#include "platform/modules/formula/FormulaError.h"
#include "platform/modules/formula/OFLFasade.h"
#include "platform/threading/Log.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonHelpers.h"

#include <cwchar>

// clang-format off
BEGIN_MESSAGE_MAP(CmdTargetOFL, CmdTargetBase)
    E::Notify<&ThisClass::OnNameExecute>(kNotifyExecute, kFolderName),
    E::UpdateCommandUI<&ThisClass::OnUpdateFolderName>(kFolderName),
    E::Command<&ThisClass::OnAddFolder>(kAddFolder),
    // A folder can always be added: the first one too, and after the last was deleted.
    E::UpdateCommandUI<&ThisClass::EnableAlways>(kAddFolder),
    E::Command<&ThisClass::OnDeleteFolder>(kDeleteFolder),
    E::UpdateCommandUI<&ThisClass::OnUpdateFolderSelected>(kDeleteFolder),
    E::Notify<&ThisClass::OnNameExecute>(kNotifyExecute, kFormulaName),
    E::UpdateCommandUI<&ThisClass::OnUpdateFormulaName>(kFormulaName),
    E::Notify<&ThisClass::OnStartValueExecute>(kNotifyExecute, kStartValue),
    E::UpdateCommandUI<&ThisClass::OnUpdateStartValue>(kStartValue),
    E::Command<&ThisClass::OnAddFormula>(kAddFormula),
    E::UpdateCommandUI<&ThisClass::OnUpdateAddFormula>(kAddFormula),
    E::Command<&ThisClass::OnDeleteFormula>(kDeleteFormula),
    E::UpdateCommandUI<&ThisClass::OnUpdateDeleteFormula>(kDeleteFormula),
    E::Command<&ThisClass::OnSaveFormula>(kSaveFormula),
    E::UpdateCommandUI<&ThisClass::OnUpdateActiveScript>(kSaveFormula),
END_MESSAGE_MAP()
// clang-format on

std::wstring CmdTargetOFL::FormatStartValue(double value)
{
    return PolishNumber::Format(value, 3);
}

void CmdTargetOFL::UpdateEditBox(CmdUI* ui, unsigned group, bool enabled, const std::function<std::wstring()>& text)
{
    // The cast also covers a failed lookup: null or another control type leaves the ui state
    // untouched.
    auto* box = dynamic_cast<ControlEdit*>(FindRibbonControl(group, ui->GetID()));
    if (!box)
        return;
    ui->Enable(enabled);
    // Skipping a focused box keeps half-typed input from being overwritten by the next update. The
    // early return also means text() runs only when enabled, so callers may read a selection or
    // script that must exist.
    if (!enabled || box->IsFocused())
        return;
    // Updates recur, so the box is written only when its text differs from the library's.
    if (const std::wstring library = text(); box->GetEditText() != library)
        box->SetEditText(library);
}

void CmdTargetOFL::OnUpdateFolderName(CmdUI* ui)
{
    const OFLFasade& ofl = OFLFasade::Instance();
    UpdateEditBox(ui, kFolderGroup, ofl.IsFolderSelected(), [&] { return ofl.GetSelectedFolderName(); });
}

void CmdTargetOFL::OnUpdateFormulaName(CmdUI* ui)
{
    const OFLFasade& ofl = OFLFasade::Instance();
    UpdateEditBox(ui, kFormulaGroup, ofl.HasActiveScript(), [&] { return ofl.GetActiveScriptName(); });
}

void CmdTargetOFL::OnUpdateStartValue(CmdUI* ui)
{
    const OFLFasade& ofl = OFLFasade::Instance();
    // The comparison is made on formatted text, so an accepted entry written differently is
    // replaced by this format once the box loses focus.
    UpdateEditBox(ui, kFormulaGroup, ofl.HasActiveScript(), [&] { return FormatStartValue(ofl.GetThisStartValue()); });
}

void CmdTargetOFL::OnNameExecute(NotifyHeader*, LResult*)
{
    // The box's validator renames through the library.
}

void CmdTargetOFL::OnStartValueExecute(NotifyHeader*, LResult*)
{
    const auto* box = dynamic_cast<ControlEdit*>(FindRibbonControl(kFormulaGroup, kStartValue));
    if (!box)
        return;
    double value = 0.0;
    // Text that does not parse leaves the library's value unchanged. The rejected entry stays
    // while the box has focus, then the next update restores the stored value.
    if (!TextHelper::ToDouble(box->GetEditText(), value)) {
        Log::WriteWarning(L"Wartość początkowa \"" + box->GetEditText() + L"\" nie jest liczbą", L"Valmoro 4",
                          L"CmdTargetOFL::OnStartValueExecute", __LINE__);
        return;
    }
    OFLFasade::Instance().SetThisStartValue(value);
}

void CmdTargetOFL::OnAddFolder() { OFLFasade::Instance().NewFolder(); }
void CmdTargetOFL::OnDeleteFolder() { OFLFasade::Instance().DeleteSelectedFolder(); }
void CmdTargetOFL::OnUpdateFolderSelected(CmdUI* ui) { ui->Enable(OFLFasade::Instance().IsFolderSelected()); }
void CmdTargetOFL::OnAddFormula() { OFLFasade::Instance().NewScript(); }

void CmdTargetOFL::OnUpdateAddFormula(CmdUI* ui)
{
    // Either selection is enough, so a formula can be added while only a folder is selected.
    ui->Enable(OFLFasade::Instance().IsScriptSelected() || OFLFasade::Instance().IsFolderSelected());
}

void CmdTargetOFL::OnDeleteFormula() { OFLFasade::Instance().DeleteSelectedScript(); }
void CmdTargetOFL::OnUpdateDeleteFormula(CmdUI* ui) { ui->Enable(OFLFasade::Instance().IsScriptSelected()); }

void CmdTargetOFL::OnSaveFormula()
{
    FormulaError error;
    // On failure the error message goes to the log and the handler returns normally.
    if (!OFLFasade::Instance().SaveAndCheckActiveScript(error))
        Log::WriteWarning(L"Formuła zapisana z błędem: " + error.message, L"Valmoro 4", L"CmdTargetOFL::OnSaveFormula",
                          __LINE__);
}

void CmdTargetOFL::OnUpdateActiveScript(CmdUI* ui) { ui->Enable(OFLFasade::Instance().HasActiveScript()); }
