/*
 * Holds settings edits back until they are confirmed: a changed grid row is recorded in m_changes
 * and its group in m_touchedGroups, and OnOK carries the values into the nodes, checks them and
 * saves those groups. Notifications from the task panel and the grid arrive in WindowProc, which
 * leads to ShowItem and OnValueChanged. m_currentGroup and m_currentLinkId tell whose parameters
 * the grid shows, so ShowItem has to set them before a change can be credited to a group.
 */
#include "app/GeneralSettingsDlg.h"

#include "platform/core/GeneralSettingsGroupManagerBase.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/core/Settings.h"
#include "platform/ui/DataExchange.h"
#include "platform/ui/DialogStyles.h"
#include "platform/ui/MessageBox.h"

namespace {

void AddGroupName(std::wstring& names, const TaskPanelGroupWrapper& wrapper)
{
    names += (names.empty() ? L"" : L", ") + wrapper.GetTaskPanelGroup().GetCaption();
}

} // namespace

GeneralSettingsDlg::GeneralSettingsDlg(const GeneralSettingsManager& groups, Wnd* parent)
    : Dialog(IDD, parent), m_groups(groups)
{
}

void GeneralSettingsDlg::DoDataExchange(DataExchange& exchange)
{
    // The task panel and the grid take the places the template keeps for them.
    DDX_Control(exchange, kTaskPanelId, m_taskPanel);
    DDX_Control(exchange, kPropertyGridId, m_propertyGrid);
    Dialog::DoDataExchange(exchange);
}

bool GeneralSettingsDlg::OnInitDialog()
{
    Dialog::OnInitDialog();
    m_taskPanel.Init(m_groups);
    // OnSize does nothing while this size is zero; once set, it is the base that resizing is
    // measured from.
    m_initialSize = {GetClientRect().Width(), GetClientRect().Height()};
    m_anchors = {{kTaskPanelId, 0, 0, 0, 1}, {kPropertyGridId, 0, 0, 1, 1}, {IDOK, 1, 1, 1, 1},
                 {IDCANCEL, 1, 1, 1, 1},    {kRestoreDefaultsId, 0, 1, 0, 1}};
    for (Anchor& anchor : m_anchors)
        if (Wnd* control = GetDlgItem(anchor.id)) {
            // Window rectangles are in screen coordinates, while OnSize places the controls in
            // those of the dialog's client area.
            anchor.initial = control->GetWindowRect();
            ScreenToClient(anchor.initial);
        }
    if (!m_taskPanel.GetGroups().empty()) {
        TaskPanel::Item* first = m_taskPanel.GetGroups().front().get();
        m_taskPanel.SetFocusedItem(first);
        ShowItem(first);
    }
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->SetAppIcons(this);
    return true;
}

// Rebuilds the grid for one item. m_changes is left alone, so edits made on another page survive
// the switch. An item without parameters leaves an empty category, and null keeps what is shown.
void GeneralSettingsDlg::ShowItem(TaskPanel::Item* item)
{
    if (item == nullptr)
        return;
    m_currentLinkId = item->IsGroup() ? -1 : item->GetID();
    m_currentGroup = item->IsGroup() ? item : item->GetGroup();
    m_propertyGrid.ResetContent();
    const GeneralSettingsParametersContainer* parameters = nullptr;
    if (item->IsGroup()) {
        if (TaskPanelGroupWrapper* wrapper = m_taskPanel.WrapperOf(item))
            parameters = &wrapper->Parameters();
    } else {
        // The cast relies on links carrying a pointer to their parameters container as item data;
        // nothing checks the type.
        parameters = static_cast<const GeneralSettingsParametersContainer*>(item->GetItemData());
    }
    PropertyGridItemCategory& category = m_propertyGrid.AddCategory(L"");
    if (parameters != nullptr)
        ParameterPropertyGrid::FillCategory(category, *parameters, &m_changes);
    category.ExpandAll();
}

// Credits the change to the group on show. The group counts as touched even when the row has no
// node or no pending value, so OnOK still checks and saves it.
void GeneralSettingsDlg::OnValueChanged(PropertyGridItem& item)
{
    TaskPanelGroupWrapper* wrapper = m_taskPanel.WrapperOf(m_currentGroup);
    if (wrapper == nullptr)
        return;
    // Only the changed pages of the shared group are saved.
    if (wrapper->GetGroupManager() == nullptr && wrapper->PageOfLink(m_currentLinkId) >= 0)
        wrapper->SetPageChanged(static_cast<std::size_t>(m_currentLinkId));
    m_touchedGroups.insert(wrapper);
    Settings* node = ParameterPropertyGrid::NodeOf(item);
    if (node == nullptr)
        return;
    if (auto value = ParameterPropertyGrid::ReadPendingValue(item, *node))
        m_changes.Record(*node, std::move(*value));
}

// A group with a manager is saved whole from its source node, and one without a node has nothing
// to write and counts as saved. A group without a manager saves its pages itself.
bool GeneralSettingsDlg::SaveGroup(TaskPanelGroupWrapper& wrapper)
{
    if (GeneralSettingsGroupManagerBase* manager = wrapper.GetGroupManager()) {
        const auto& node = wrapper.GetSettingsSourceNode();
        return !node || manager->SaveGroup(*node);
    }
    return wrapper.SaveSubgrupsNodes();
}

void GeneralSettingsDlg::ReportUnsavedGroups(const std::wstring& groups)
{
    MessageBox(this,
               L"Nie udało się zapisać ustawień: " + groups +
                   L".\nSzczegóły są w pliku dziennika. Zmiany pozostają w oknie opcji.",
               GetWindowText(), MB_OK | MB_ICONERROR);
}

// Stops at the first refusal in panel order, so the user meets one problem at a time. Groups
// without a manager or a node are passed over.
bool GeneralSettingsDlg::CheckTouchedGroups()
{
    for (const auto& wrapper : m_taskPanel.GetWrappers()) {
        GeneralSettingsGroupManagerBase* manager = wrapper->GetGroupManager();
        const auto& node = wrapper->GetSettingsSourceNode();
        if (m_touchedGroups.count(wrapper.get()) == 0 || !manager || !node)
            continue;
        const GeneralSettingsGroupManagerBase::Refusal refusal = manager->CheckGroup(*node);
        if (refusal.text.empty())
            continue;
        // The group is shown with the field, its values as they were tidied.
        TaskPanel::Item* group = &wrapper->GetTaskPanelGroup();
        m_taskPanel.SetFocusedItem(group);
        // The grid has to show this group before SelectField runs, since that searches just the
        // visible rows.
        ShowItem(group);
        MessageBox(this, wrapper->GetTaskPanelGroup().GetCaption() + L": " + refusal.text, GetWindowText(),
                   MB_OK | MB_ICONWARNING);
        SelectField(refusal.field);
        return false;
    }
    return true;
}

// Rows are matched by the address of their node, not by name; a null or unlisted field leaves the
// selection as it is.
void GeneralSettingsDlg::SelectField(const Settings* field)
{
    for (PropertyGridItem* row : m_propertyGrid.GetVisibleRows())
        if (field && ParameterPropertyGrid::NodeOf(*row) == field) {
            m_propertyGrid.SetSelectedItem(row);
            m_propertyGrid.SetFocus();
            return;
        }
}

// The open cell edit is ended before Apply, and Apply comes before the check because CheckGroup
// reads the nodes. A refusal returns with m_changes and m_touchedGroups intact, so the next OK
// goes through the same steps again.
void GeneralSettingsDlg::OnOK()
{
    m_propertyGrid.EndEdit(true);
    m_changes.Apply();
    if (!CheckTouchedGroups())
        return;
    // In the order of the panel, so that saving never depends on addresses.
    std::wstring failed;
    for (const auto& wrapper : m_taskPanel.GetWrappers()) {
        if (m_touchedGroups.count(wrapper.get()) == 0)
            continue;
        // Saved groups leave the set at once. If groups A, B and C are touched and B fails, the
        // message names B, and the next OK saves B alone unless others were edited meanwhile.
        if (SaveGroup(*wrapper))
            m_touchedGroups.erase(wrapper.get());
        else
            AddGroupName(failed, *wrapper);
    }
    // A group that did not save keeps the dialog open with its edits, so the
    // user can try again or give them up with Cancel.
    if (!failed.empty()) {
        ReportUnsavedGroups(failed);
        return;
    }
    m_changes.Clear();
    EndDialog(IDOK);
}

void GeneralSettingsDlg::RestoreDefaults()
{
    // The rows and recorded edits refer to nodes of the groups as they were, so they are dropped
    // before the groups are rebuilt.
    m_propertyGrid.ResetContent();
    m_changes.Clear();
    m_touchedGroups.clear();
    std::wstring failed;
    for (const auto& wrapper : m_taskPanel.GetWrappers()) {
        wrapper->GetTaskPanelGroup().RemoveAllLinks();
        if (GeneralSettingsGroupManagerBase* manager = wrapper->GetGroupManager()) {
            wrapper->ResetContent();
            manager->CreateGroup(*wrapper, false);
        } else {
            wrapper->LoadSubgroupsFabricSettings();
        }
        if (!SaveGroup(*wrapper))
            AddGroupName(failed, *wrapper);
    }
    if (!failed.empty())
        ReportUnsavedGroups(failed);
    if (m_currentGroup == nullptr)
        return;
    m_currentGroup->SetExpanded(true);
    // The old links were removed above, so the page is looked up again by its number; if it no
    // longer exists, its group is shown instead.
    TaskPanel::Item* shown = m_currentLinkId < 0 ? nullptr : m_currentGroup->FindLink(m_currentLinkId);
    if (shown == nullptr)
        shown = m_currentGroup;
    m_taskPanel.SetFocusedItem(shown);
    m_taskPanel.NotifyOwner(TaskPanel::ItemClick, shown);
}

bool GeneralSettingsDlg::OnCommand(WParam wParam, LParam lParam)
{
    if (LoWord(wParam) == kRestoreDefaultsId && HiWord(wParam) == BN_CLICKED) {
        RestoreDefaults();
        return true;
    }
    return Dialog::OnCommand(wParam, lParam);
}

LResult GeneralSettingsDlg::WindowProc(unsigned message, WParam wParam, LParam lParam)
{
    if (message == TaskPanel::NotifyMessage) {
        // ShowItem accepts a null item, whereas OnValueChanged takes a reference, so the grid
        // branch below tests lParam first.
        if (wParam == TaskPanel::ItemClick || wParam == TaskPanel::FocusChanged)
            ShowItem(reinterpret_cast<TaskPanel::Item*>(lParam));
        return 0;
    }
    if (message == PropertyGrid::NotifyMessage) {
        if (wParam == PropertyGrid::ValueChanged && lParam != 0)
            OnValueChanged(*reinterpret_cast<PropertyGridItem*>(lParam));
        return 0;
    }
    return Dialog::WindowProc(message, wParam, lParam);
}

void GeneralSettingsDlg::OnSize(unsigned type, int cx, int cy)
{
    Dialog::OnSize(type, cx, cy);
    if (m_initialSize.cx == 0)
        return;
    // Offsets are taken from the initial size, not the last one, so repeated resizing adds up no
    // error. Growing from 600x400 to 700x450 gives dx 100 and dy 50: the OK button moves by both
    // and keeps its size, the grid gains 100 in width and 50 in height, and the task panel only
    // grows 50 taller.
    const int dx = cx - m_initialSize.cx;
    const int dy = cy - m_initialSize.cy;
    for (const Anchor& anchor : m_anchors)
        if (Wnd* control = GetDlgItem(anchor.id))
            control->MoveWindow({anchor.initial.left + dx * anchor.left, anchor.initial.top + dy * anchor.top,
                                 anchor.initial.right + dx * anchor.right, anchor.initial.bottom + dy * anchor.bottom});
}
