/*
 * Toggles and edits the active drawing's parameters for the derived targets. A command id is
 * looked up in the target's table, the row found names the parameter, and the new value goes to
 * the active drawing. The update handlers make the same lookup and bring the present value back
 * into the control. An id without a row is ignored, so an entry in a derived map needs a table row
 * too.
 */
#include "commands/CmdTargetFormationBase.h"

#include "charttools/FormationCommandRoutines.h"
#include "commands/FormationTab.h"
#include "platform/kit/ControlNotify.h"
#include "platform/kit/RibbonBar.h"
#include "platform/modules/chart/ActiveObjectsContainer.h"
#include "platform/ui/CmdUI.h"
#include "platform/util/Number2String.h"
#include "platform/util/PolishNumber.h"
#include "platform/util/SimpleValue.h"
#include "platform/util/TextHelper.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"
#include "ribbon/RibbonsFactory.h"
#include "ribbon/ValmoroRibbonBar.h"

#include <cmath>

using AOC = ActiveObjectsContainer;

namespace {

RibbonEditExControl* FindEdit(unsigned groupId, unsigned id)
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    return factory ? FindRibbonEditExControl(factory->GetFrame(), groupId, id) : nullptr;
}

} // namespace

FormationTab* CmdTargetFormationBase::SelectedFormationTab()
{
    RibbonsFactory* factory = GetGlobalRibbonsFactory();
    ValmoroRibbonBar* bar = factory ? factory->GetRibbonBar() : nullptr;
    // The cast gives null both for no selected tab and for a tab of another kind, so callers test
    // only the result.
    return bar ? dynamic_cast<FormationTab*>(bar->GetSelectedTab()) : nullptr;
}

const CmdTargetFormationBase::BoolParam* CmdTargetFormationBase::FindBool(unsigned id) const
{
    for (const BoolParam& row : m_bools)
        if (row.id == id)
            return &row;
    return nullptr;
}

const CmdTargetFormationBase::NumericEdit* CmdTargetFormationBase::FindEdit(unsigned id) const
{
    for (const NumericEdit& row : m_edits)
        if (row.id == id)
            return &row;
    return nullptr;
}

void CmdTargetFormationBase::OnToggleBoolParam(unsigned id)
{
    if (const BoolParam* row = FindBool(id))
        ToggleFormationBoolParam(row->param);
}

void CmdTargetFormationBase::OnUpdateBoolParam(CmdUI* ui)
{
    if (const BoolParam* row = FindBool(ui->GetID()))
        UpdateFormationBoolParamUI(ui, row->param);
}

void CmdTargetFormationBase::OnNumericEditExecute(unsigned id, NotifyHeader* header, LResult*)
{
    const NumericEdit* row = FindEdit(id);
    const auto* notify = static_cast<const ControlNotifyHeader*>(header);
    // The edit is taken from the notification itself, not searched for in the ribbon.
    const auto* edit = notify ? dynamic_cast<const ControlEdit*>(notify->control) : nullptr;
    double number = 0.0;
    // The edit takes numbers only; anything else changes nothing.
    if (!row || !edit || !TextHelper::ToDouble(edit->GetEditText(), number))
        return;
    if (row->wholeNumber) {
        // Truncation comes before the range test: 12.9 is stored as 12, and -0.5 becomes zero and
        // passes, while -1 is dropped. The upper bound is the largest 32-bit unsigned value;
        // converting a double beyond the target's range would be undefined.
        const double whole = std::trunc(number);
        if (whole < 0.0 || whole > 4294967295.0)
            return;
        AOC::UpdateActiveFormationParameter(row->param, SimpleValue(static_cast<unsigned>(whole)));
        return;
    }
    AOC::UpdateActiveFormationParameter(row->param, SimpleValue(number));
}

void CmdTargetFormationBase::OnUpdateNumericEdit(CmdUI* ui)
{
    const NumericEdit* row = FindEdit(ui->GetID());
    if (!row)
        return;
    if (row->needsActiveFormation && !AOC::IsFormationActive()) {
        ui->Enable(false);
        return;
    }
    // A group named in the row wins. With 0 the selected tab is asked, and if it is no drawing's
    // tab the group stays 0 and no edit is looked for.
    const FormationTab* tab = row->groupId ? nullptr : SelectedFormationTab();
    const unsigned groupId = row->groupId ? row->groupId : tab ? tab->GetSettingsGroupId() : 0;
    // The leading :: is needed, because inside the class FindEdit means the member that finds a
    // table row and hides the free function that finds the control.
    RibbonEditExControl* edit = groupId ? ::FindEdit(groupId, row->id) : nullptr;
    // A missing edit disables the command only for rows that need an active drawing; for others
    // the state is left alone.
    if (!edit) {
        if (row->needsActiveFormation)
            ui->Enable(false);
        return;
    }
    const double value = AOC::GetActiveFormationParameter(row->param).AsDouble();
    edit->SetEditText(PolishNumber::FromPointText(Number2String(L"%s", value, row->precision, 0).GetText()));
    // The number has been shown by now even for RegressionKind 0, which only disables the edit.
    if (row->needsDeviationChannel)
        ui->Enable(AOC::GetActiveFormationParameter(FormationParam::RegressionKind).AsUnsigned() != 0);
    else
        ui->Enable(true);
}

void CmdTargetFormationBase::OnUpdateEnableIfActive(CmdUI* ui) { EnableIfFormationActive(ui); }
