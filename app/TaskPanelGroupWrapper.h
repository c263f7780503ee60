#pragma once
#include "platform/core/GeneralSettingsGroupBase.h"
#include "platform/kit/TaskPanel.h"

// One settings group shown as a task-panel group: the group's name is the
// caption, and each page a manager adds becomes a link (ids counted from
// 0, the page's parameters as the link's data). The first link makes the
// group expandable and expanded.
class TaskPanelGroupWrapper : public GeneralSettingsGroupBase {
public:
    explicit TaskPanelGroupWrapper(TaskPanel::Item& group);

    TaskPanel::Item& GetTaskPanelGroup() const { return m_group; }
    // The page shown by a link of this group (by its id), or -1.
    int PageOfLink(int linkId) const;

    void SetName(const std::wstring& name) override;
    void AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters) override;
    void AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters, std::shared_ptr<Settings> node,
                 GeneralSettingsGroupManagerBase* manager) override;

private:
    TaskPanel::Item& m_group;
};
