/*
 * Builds the menu from its resource, adds the other panels as a submenu, and moves the active
 * module's window to the panel chosen. Show runs the whole path: BuildMenu, tracking, then
 * OnCommand with the result.
 */
#include "sessionstatistics/SessionStatisticsContextMenu.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/BuildMoveToPanelSubmenu.h"
#include "platform/ui/MenuTracker.h"

#include <string>
#include <vector>

namespace {

std::vector<std::wstring> OtherPanels()
{
    std::vector<std::wstring> names;
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->GetOtherPanelNames(names);
    return names;
}

} // namespace

std::vector<MenuItem> SessionStatisticsContextMenu::BuildMenu()
{
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(kMenuId);
    if (!menu || menu->empty() || menu->front().kind != MenuItem::Kind::Popup)
        return {};
    // Works on a copy, so the images and panel names added below do not end up in the loaded
    // resource.
    std::vector<MenuItem> items = menu->front().items;
    m_images.Prepare(items, {{kMoveToPanel, kMoveToPanelImageKind}});
    BuildMoveToPanelSubmenu(items, kMoveToPanel, OtherPanels(), kFirstPanelCommand);
    return items;
}

void SessionStatisticsContextMenu::Show(int x, int y)
{
    const std::vector<MenuItem> items = BuildMenu();
    if (items.empty())
        return;
    // TPM_RETURNCMD makes the chosen command the return value; 0 means nothing was chosen.
    const unsigned command =
        MenuTracker::TrackPopupMenu(items, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, {x, y}, m_window);
    if (command > 0)
        OnCommand(command);
}

void SessionStatisticsContextMenu::OnCommand(unsigned command)
{
    if (command < kFirstPanelCommand)
        return;
    // The panels are fetched again, so the index is checked against the list as it is now. Command
    // 100002 stands for names[2].
    const std::vector<std::wstring> names = OtherPanels();
    const std::size_t index = command - kFirstPanelCommand;
    if (index < names.size())
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->MoveActiveModuleWndToPanel(names[index]);
}
