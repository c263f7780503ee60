/*
 * Runs the ribbon commands for the alert selected in the alerts manager window and keeps their
 * controls up to date. Handlers for the selected alert first ask SelectedCloudAlert: a result
 * sends the work to the cloud interface, and nothing sends it to the local alert module under the
 * rules of IsCommandAllowed. The flag buttons share one command and one update handler, both
 * driven by the table in FlagOf. m_shownName remembers the text last put into the name box by the
 * update handler, so a local name is written again only when it changes.
 */
#include "commands/CmdTargetAlerts.h"

#include "alerts/AlertModule.h"
#include "alerts/IAlertListRow.h"
#include "alerts/IAlertsManagerWindow.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/kit/Control.h"
#include "platform/kit/ControlNotify.h"
#include "platform/ui/CmdUI.h"
#include "platform/ui/Wnd.h"
#include "ribbon/RibbonAlertsTabs.h"
#include "ribbon/RibbonEditExControl.h"
#include "ribbon/RibbonHelpers.h"

#include <array>

namespace {

using Tabs = RibbonAlertsTabs;

// IsManagerOnTab compares against kDefinedTab alone, so any other tab number counts as the history
// tab.
constexpr int kDefinedTab = 0;
constexpr int kHistoryTab = 1;
// Local flag numbers of the alert list.
constexpr int kFlagActive = 3;
// Read only to decide whether the active flag may be switched; no button toggles it.
constexpr int kFlagExecuteAllowed = 6;

void UpdateRibbonCaption()
{
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->UpdateRibbonCaption();
}

} // namespace

// The flag ids share OnFlag and OnUpdateFlag, which tell them apart by id. An id added here for
// those handlers also needs a row in FlagOf, or its command does nothing and its control is left
// as it is.
BEGIN_MESSAGE_MAP(CmdTargetAlerts, CmdTargetBase)
    E::Command<&ThisClass::OnFlag>(Tabs::kActive),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kActive),
    E::Command<&ThisClass::OnFlag>(Tabs::kOnlyOnce),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kOnlyOnce),
    E::Command<&ThisClass::OnFlag>(Tabs::kSynchronous),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kSynchronous),
    E::Command<&ThisClass::OnFlag>(Tabs::kNotifyWindow),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kNotifyWindow),
    E::Command<&ThisClass::OnFlag>(Tabs::kNotifySound),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kNotifySound),
    E::Command<&ThisClass::OnFlag>(Tabs::kNotifyMail),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kNotifyMail),
    E::Command<&ThisClass::OnFlag>(Tabs::kNotifySms),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kNotifySms),
    E::Command<&ThisClass::OnFlag>(Tabs::kNotifyPush),
    E::UpdateCommandUI<&ThisClass::OnUpdateFlag>(Tabs::kNotifyPush),
    E::Command<&ThisClass::OnNewAlert>(Tabs::kNewAlert),
    E::UpdateCommandUI<&ThisClass::OnUpdateNewAlert>(Tabs::kNewAlert),
    E::Command<&ThisClass::OnDeleteAlert>(Tabs::kDeleteAlert),
    E::UpdateCommandUI<&ThisClass::OnUpdateDeleteAlert>(Tabs::kDeleteAlert),
    E::Command<&ThisClass::OnEditAlert>(Tabs::kEditAlert),
    E::UpdateCommandUI<&ThisClass::OnUpdateEditAlert>(Tabs::kEditAlert),
    E::Command<&ThisClass::OnDeleteAll>(Tabs::kDeleteAll),
    E::UpdateCommandUI<&ThisClass::OnUpdateDeleteAll>(Tabs::kDeleteAll),
    E::Command<&ThisClass::OnClearHistory>(Tabs::kClearHistory),
    E::UpdateCommandUI<&ThisClass::OnUpdateClearHistory>(Tabs::kClearHistory),
    E::Notify<&ThisClass::OnNameExecuted>(kNotifyExecute, Tabs::kName),
    E::UpdateCommandUI<&ThisClass::OnUpdateName>(Tabs::kName),
    E::UpdateCommandUI<&ThisClass::OnUpdateNotifyLabel>(Tabs::kNotifyLabel),
END_MESSAGE_MAP()

CmdTargetAlerts::CmdTargetAlerts(AlertModule* module, std::shared_ptr<ICloudAlertCommands> cloud, IRibbonFrame* frame)
    : m_module(module), m_cloud(std::move(cloud)), m_frame(frame)
{
}

// Looks the command up in a static table, so the returned pointer stays valid after the call.
// Unknown ids give null, and both flag handlers test for that.
const CmdTargetAlerts::Flag* CmdTargetAlerts::FlagOf(unsigned id)
{
    using C = ICloudAlertCommands;
    // Columns are command id, local flag number, cloud option and cloud bit. The sound row, for
    // example, toggles local flag 1 or cloud option OptionSound, whose present state is read from
    // the kSound bit.
    static constexpr std::array<Flag, 8> flags{{
        {Tabs::kActive, kFlagActive, -1, 0},
        {Tabs::kOnlyOnce, 4, C::OptionOnce, 0},
        {Tabs::kSynchronous, 5, -1, 0},
        {Tabs::kNotifyWindow, 0, C::OptionWindow, C::kWindow},
        {Tabs::kNotifySound, 1, C::OptionSound, C::kSound},
        {Tabs::kNotifyMail, 2, C::OptionMail, C::kMail},
        {Tabs::kNotifySms, -1, C::OptionSms, C::kSms},
        {Tabs::kNotifyPush, -1, C::OptionPush, C::kPush},
    }};
    for (const Flag& flag : flags)
        if (flag.id == id)
            return &flag;
    return nullptr;
}

std::optional<ICloudAlertCommands::CloudAlert> CmdTargetAlerts::SelectedCloudAlert() const
{
    // Local and cloud ids are of different spaces: only a cloud row's id
    // names a cloud alert.
    if (!m_module || !m_cloud || m_module->GetSelectedRowKind() != IAlertListRow::kCloud)
        return std::nullopt;
    // May still be empty for a cloud row, since the lookup also hides an alert that is marked for
    // deletion. Callers then go on as for a local row.
    return m_cloud->CheckIfAlertExist(m_module->GetSelectedRowAlertId());
}

bool CmdTargetAlerts::IsManagerOnTab(int tab) const
{
    const auto manager = m_module ? m_module->GetVisibleAlertsInfoDlg() : nullptr;
    // True when the manager is visible and the asked tab is the active one. For the history tab
    // the right side is false, so the defined alerts tab must be inactive.
    return manager && manager->IsDefinedAlertsTabActive() == (tab == kDefinedTab);
}

bool CmdTargetAlerts::HasSelectedRow() const
{
    // Row kind 0 stands for no selected row.
    return m_module && m_module->GetSelectedRowKind() != 0;
}

// Kinds as the handlers use them: 0 changes the selected alert, 1 deletes it, 3 makes a new one, 4
// deletes all and 5 clears the history. Kind 2 follows the same rule as 0. A null module or a
// number outside 0 to 5 gives false.
bool CmdTargetAlerts::IsCommandAllowed(int kind) const
{
    if (!m_module || kind < 0 || kind > 5)
        return false;
    // Tested before the rule on the definition dialog, so an open dialog does not block clearing
    // the history.
    if (kind == 5)
        return IsManagerOnTab(kHistoryTab) && m_module->GetAlertsHistory().GetRowCount() > 0;
    // The remaining kinds need the defined alerts tab in front and no definition dialog open.
    if (m_module->GetActiveDefinitionDlg() || !IsManagerOnTab(kDefinedTab))
        return false;
    switch (kind) {
    case 0:
    case 2: return HasSelectedRow() && m_module->CanEditSelectedAlert();
    case 1: return HasSelectedRow();
    case 3: return true;
    default: return m_module->GetAlertsListGrid().GetRowCount() > 0;
    }
}

// Switches one flag of the selected alert to its opposite. It returns true on every path, also
// when nothing could be changed.
bool CmdTargetAlerts::OnFlag(unsigned id)
{
    const Flag* flag = FlagOf(id);
    if (!flag || !m_module)
        return true;
    if (const auto cloudAlert = SelectedCloudAlert()) {
        // Leaving here for a negative option matters for the next step: the active and synchronous
        // rows also have cloud bit 0 and would otherwise be read as the once flag.
        if (!cloudAlert->IsChangeable() || flag->cloudOption < 0)
            return true;
        // The cloud takes the wanted value, not a toggle, so the present one is worked out first:
        // with the mail bit set, present is true and the option is set to false.
        const bool present = flag->cloudBit == 0 ? cloudAlert->once : (cloudAlert->notificationBits & flag->cloudBit) != 0;
        m_cloud->SetSelectedAlertOption(flag->cloudOption, !present);
        return true;
    }
    // Cloud-only flags have local number -1 and stop here when a local row or none is selected.
    if (flag->localNumber >= 0 && IsCommandAllowed(0))
        m_module->ToggleSelectedAlertBoolParam(flag->localNumber);
    return true;
}

// Shows one flag for the selected alert. The SMS and push buttons, which have no local number, are
// made visible for a cloud alert and hidden otherwise.
void CmdTargetAlerts::OnUpdateFlag(CmdUI* ui)
{
    const Flag* flag = FlagOf(ui->GetID());
    if (!flag)
        return;
    const bool cloudOnly = flag->localNumber < 0;
    if (const auto cloudAlert = SelectedCloudAlert()) {
        if (cloudOnly)
            SetCloudOnlyVisible(flag->id, true);
        // A cloud alert is shown as active with the button locked; a flag without a cloud option
        // is shown unchecked and locked.
        if (flag->id == Tabs::kActive) {
            ui->SetCheck(1);
            ui->Enable(false);
        } else if (flag->cloudOption < 0) {
            ui->SetCheck(0);
            ui->Enable(false);
        } else {
            const bool on = flag->cloudBit == 0 ? cloudAlert->once : (cloudAlert->notificationBits & flag->cloudBit) != 0;
            ui->SetCheck(on ? 1 : 0);
            ui->Enable(cloudAlert->IsChangeable());
        }
        return;
    }
    // Must come before the local part, which would otherwise ask the module for flag number -1.
    if (cloudOnly) {
        SetCloudOnlyVisible(flag->id, false);
        ui->Enable(false);
        return;
    }
    bool allowed = IsCommandAllowed(0);
    // The active flag needs one more permission from the alert itself. The module is used only
    // after IsCommandAllowed returned true, which a null module never gives.
    if (flag->id == Tabs::kActive)
        allowed = allowed && m_module->GetSelectedAlertBoolParam(kFlagExecuteAllowed);
    ui->Enable(allowed);
    // A disabled flag keeps the check mark it had, because the module is asked only when the
    // command is allowed.
    if (allowed)
        ui->SetCheck(m_module->GetSelectedAlertBoolParam(flag->localNumber) ? 1 : 0);
}

void CmdTargetAlerts::SetCloudOnlyVisible(unsigned id, bool visible)
{
    if (Control* control = FindRibbonGroupControl(m_frame, Tabs::kParametersGroup, id))
        control->SetVisible(visible);
}

void CmdTargetAlerts::PutName(const std::wstring& name)
{
    if (RibbonEditExControl* edit = FindRibbonEditExControl(m_frame, Tabs::kParametersGroup, Tabs::kName))
        edit->SetEditText(name);
}

// Keeps the name box in step with the selection. The cloud case comes first, then the states that
// only disable the box, and last the local alert's name.
void CmdTargetAlerts::OnUpdateName(CmdUI* ui)
{
    if (const auto cloudAlert = SelectedCloudAlert()) {
        ui->Enable(cloudAlert->IsChangeable());
        m_shownName = m_cloud->GetSelectedAlertName();
        PutName(m_shownName);
        return;
    }
    // Here the box is disabled but its text and m_shownName stay, so the same name needs no
    // rewriting once the dialog closes.
    if (!m_module || m_module->GetActiveDefinitionDlg() || !IsManagerOnTab(kDefinedTab)) {
        ui->Enable(false);
        return;
    }
    if (!HasSelectedRow()) {
        ui->Enable(false);
        // Empties the box once when the selection goes away; later updates find m_shownName empty
        // and skip the write.
        if (!m_shownName.empty()) {
            m_shownName.clear();
            PutName(m_shownName);
        }
        return;
    }
    ui->Enable(true);
    const std::wstring name = m_module->GetSelectedLocalAlertName();
    // Updates run again and again, so writing an unchanged name each time would overwrite what the
    // user is typing.
    if (name != m_shownName) {
        m_shownName = name;
        PutName(m_shownName);
    }
}

void CmdTargetAlerts::OnNameExecuted(NotifyHeader* header, LResult*)
{
    const auto* notify = static_cast<ControlNotifyHeader*>(header);
    // A notification from a control other than the edit box gives null here and is ignored.
    const auto* edit = notify ? dynamic_cast<const RibbonEditExControl*>(notify->control) : nullptr;
    if (!edit || !m_module)
        return;
    const std::wstring name = edit->GetEditText();
    if (const auto cloudAlert = SelectedCloudAlert()) {
        if (!cloudAlert->IsChangeable())
            return;
        // On success the manager window is redrawn to show the new name; on failure the box gets
        // back the name the alert still has.
        if (m_cloud->RenameSelectedAlert(name)) {
            if (const auto manager = m_module->GetVisibleAlertsInfoDlg(); manager && manager->GetWnd())
                manager->GetWnd()->Invalidate();
        } else {
            PutName(m_cloud->GetSelectedAlertName());
        }
        return;
    }
    // The alert's own name confirmed again changes nothing.
    if (name != m_module->GetSelectedLocalAlertName())
        m_module->RenameSelectedAlert(name);
    UpdateRibbonCaption();
}

void CmdTargetAlerts::OnUpdateNotifyLabel(CmdUI* ui)
{
    ui->Enable(IsCommandAllowed(0));
}

void CmdTargetAlerts::OnNewAlert()
{
    if (m_module && IsCommandAllowed(3))
        m_module->NewAlert();
}

void CmdTargetAlerts::OnUpdateNewAlert(CmdUI* ui)
{
    ui->Enable(IsCommandAllowed(3));
}

void CmdTargetAlerts::OnDeleteAlert()
{
    if (m_module)
        m_module->DeleteSelectedAlert();
}

void CmdTargetAlerts::OnUpdateDeleteAlert(CmdUI* ui)
{
    // A selected cloud alert is enough by itself, whether it can be changed or not; the local rule
    // counts only without one.
    ui->Enable(SelectedCloudAlert().has_value() || IsCommandAllowed(1));
}

// A cloud alert that cannot be changed ends the command here; it never falls through to the local
// editor.
void CmdTargetAlerts::OnEditAlert()
{
    if (const auto cloudAlert = SelectedCloudAlert()) {
        if (cloudAlert->IsChangeable())
            m_cloud->ShowAlertDefinitionDialog(true, m_module->GetSelectedRowAlertId());
        return;
    }
    if (m_module)
        m_module->EditSelectedAlert();
}

void CmdTargetAlerts::OnUpdateEditAlert(CmdUI* ui)
{
    if (const auto cloudAlert = SelectedCloudAlert()) {
        ui->SetCheck(0);
        ui->Enable(cloudAlert->IsChangeable());
        return;
    }
    ui->Enable(IsCommandAllowed(0));
}

// The order carries the answer: the cloud call runs first, and only when it returns true are the
// local alerts removed. The local rule is checked after that call, against the state it leaves
// behind.
void CmdTargetAlerts::OnDeleteAll()
{
    // One question covers the cloud and the local alerts.
    if (m_cloud && m_cloud->RemoveAllAlerts() && IsCommandAllowed(4))
        m_module->RemoveAllAlerts();
}

void CmdTargetAlerts::OnUpdateDeleteAll(CmdUI* ui)
{
    // One cloud alert is enough to enable the button, even when the local list is empty or its tab
    // is not in front.
    ui->Enable((m_cloud && m_cloud->GetCloudAlertsCount() > 0) || IsCommandAllowed(4));
}

void CmdTargetAlerts::OnClearHistory()
{
    if (m_module)
        m_module->ClearHistory();
}

void CmdTargetAlerts::OnUpdateClearHistory(CmdUI* ui)
{
    ui->Enable(IsCommandAllowed(5));
}
