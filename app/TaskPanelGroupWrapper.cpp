/*
 * Keeps a task-panel group in step with a settings group: each page added to the base class also
 * gets a link, numbered by the links already there, so a link's id doubles as its page index.
 */
#include "app/TaskPanelGroupWrapper.h"

TaskPanelGroupWrapper::TaskPanelGroupWrapper(TaskPanel::Item& group) : m_group(group)
{
    // A raw pointer, so the wrapper must outlive any use of this data.
    m_group.SetItemData(this);
    m_group.SetExpandable(false);
    m_group.SetExpanded(false);
}

int TaskPanelGroupWrapper::PageOfLink(int linkId) const
{
    // Links are numbered in the order of the pages.
    return linkId >= 0 && static_cast<std::size_t>(linkId) < GetPagesCount() ? linkId : -1;
}

void TaskPanelGroupWrapper::SetName(const std::wstring& name)
{
    GeneralSettingsGroupBase::SetName(name);
    m_group.SetCaption(name);
}

void TaskPanelGroupWrapper::AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters)
{
    AddPage(std::move(parameters), nullptr, nullptr);
}

void TaskPanelGroupWrapper::AddPage(std::shared_ptr<GeneralSettingsParametersContainer> parameters,
                                    std::shared_ptr<Settings> node, GeneralSettingsGroupManagerBase* manager)
{
    TaskPanel::Item& link =
        m_group.AddLinkItem(static_cast<int>(m_group.GetItems().size()), parameters ? parameters->GetCaption() : L"");
    // Must come before the move below, which leaves `parameters` empty.
    link.SetItemData(parameters.get());
    GeneralSettingsGroupBase::AddPage(std::move(parameters), std::move(node), manager);
    // True only after the first link, so later pages leave the expansion state alone.
    if (m_group.GetItems().size() == 1) {
        m_group.SetExpandable(true);
        m_group.SetExpanded(true);
    }
}
