/*
 * Turns the registered settings groups into task panel groups, each paired with a wrapper kept in
 * m_wrappers. A manager of the own-entry kind gets a wrapper to itself, while those of the shared
 * kind all add to one wrapper, made when the first of them comes up. WrapperOf leads back from a
 * panel group to its wrapper.
 */
#include "app/GroupsTaskPanel.h"

#include "app/GeneralSettingsManager.h"
#include "platform/ui/WindowStyles.h"
#include "platform/ui/DialogStyles.h"

bool GroupsTaskPanel::CreateAndInit(Wnd* parent, unsigned id, const CRect& rect, const GeneralSettingsManager& groups)
{
    if (!Create(L"", WS_CHILD | WS_VISIBLE | WS_TABSTOP, rect, parent, id))
        return false;
    Init(groups);
    return true;
}

void GroupsTaskPanel::Init(const GeneralSettingsManager& groups)
{
    // Wrappers refer to the panel's groups, so both are emptied together; numbering then restarts
    // at 0.
    m_wrappers.clear();
    RemoveAllGroups();
    TaskPanelGroupWrapper* shared = nullptr;
    for (GeneralSettingsManager::CConstIterator it(groups); it.IsNotEnd(); it.Next()) {
        GeneralSettingsGroupManagerBase& manager = *it.Value();
        if (manager.GetGroupKind() == GeneralSettingsGroupManagerBase::kOwnEntryGroup) {
            TaskPanelGroupWrapper& wrapper = AddWrapper();
            manager.CreateGroup(wrapper, true);
            wrapper.SetGroupManager(&manager);
        } else if (manager.GetGroupKind() == GeneralSettingsGroupManagerBase::kSharedEntryGroup) {
            if (shared == nullptr) {
                shared = &AddWrapper();
                shared->SetName(kSharedGroupName);
            }
            manager.CreateGroup(*shared, true);
        }
    }
}

TaskPanelGroupWrapper* GroupsTaskPanel::WrapperOf(const TaskPanel::Item* group) const
{
    for (const auto& wrapper : m_wrappers)
        if (&wrapper->GetTaskPanelGroup() == group)
            return wrapper.get();
    return nullptr;
}

TaskPanelGroupWrapper& GroupsTaskPanel::AddWrapper()
{
    // The group's number is the count of wrappers before it: 0, then 1.
    TaskPanel::Item& group = AddGroup(static_cast<int>(m_wrappers.size()));
    m_wrappers.push_back(std::make_shared<TaskPanelGroupWrapper>(group));
    return *m_wrappers.back();
}
