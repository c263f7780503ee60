#pragma once
#include "app/TaskPanelGroupWrapper.h"
#include "platform/kit/TaskPanel.h"

#include <memory>
#include <vector>

class GeneralSettingsManager;

// The options dialog's task panel: one group per settings group of its
// own entry, in number order, and the shared group "Narzędzia" holding the
// pages of every group of the shared kind.
class GroupsTaskPanel : public TaskPanel {
public:
    static constexpr wchar_t kSharedGroupName[] = L"Narzędzia";

    // Creates the panel and fills it from the registered groups; false
    // when the window cannot be made (no groups are added then).
    bool CreateAndInit(Wnd* parent, unsigned id, const CRect& rect, const GeneralSettingsManager& groups);
    // Fills a panel made already (a dialog's bound control) from the groups.
    void Init(const GeneralSettingsManager& groups);

    const std::vector<std::shared_ptr<TaskPanelGroupWrapper>>& GetWrappers() const { return m_wrappers; }
    // The wrapper of a task-panel group, or null.
    TaskPanelGroupWrapper* WrapperOf(const TaskPanel::Item* group) const;

private:
    TaskPanelGroupWrapper& AddWrapper();

    std::vector<std::shared_ptr<TaskPanelGroupWrapper>> m_wrappers;
};
