/*
 * Builds the menu from the resource, tracks it and carries out the chosen command. Show calls
 * BuildMenu, which adds pictures, the mode caption and the panel sub-menu, and passes the result
 * to OnCommand. Panel commands are positions in the list of other panels, which is read once for
 * building and again for running the command.
 */
#include "orderssheet/OSContextMenu.h"

#include "orderssheet/OrderSheetMainDlg.h"
#include "platform/core/IAppMediator.h"
#include "platform/core/MenuItemImages.h"
#include "platform/core/PluginBase.h"
#include "platform/res/ResourceManager.h"
#include "platform/ui/BuildMoveToPanelSubmenu.h"
#include "platform/ui/MenuTracker.h"

namespace {

// Module kinds whose pictures the items show.
constexpr int kMoveToPanelImageKind = 113;
constexpr int kModeImageKind = 114;

// Without a mediator the list is empty.
std::vector<std::wstring> OtherPanelNames()
{
    std::vector<std::wstring> names;
    if (IAppMediator* mediator = PluginBase::GetAppMediator())
        mediator->GetOtherPanelNames(names);
    return names;
}

} // namespace

std::vector<MenuItem> OSContextMenu::BuildMenu()
{
    const std::vector<MenuItem>* menu = ResourceManager::Instance().LoadMenu(kMenuId);
    if (!menu || menu->empty() || menu->front().kind != MenuItem::Kind::Popup)
        return {};
    // Works on a copy, so the captions and sub-menu entries added below do not end up in the
    // loaded resource.
    std::vector<MenuItem> items = menu->front().items;
    m_images.Prepare(items, {{kMoveToPanel, kMoveToPanelImageKind}, {kMode, kModeImageKind}});
    UpdateModeItemText(items);
    BuildMoveToPanelSubmenu(items, kMoveToPanel, OtherPanelNames(), kFirstPanelCommand);
    return items;
}

void OSContextMenu::UpdateModeItemText(std::vector<MenuItem>& items) const
{
    MenuItem* item = MenuItemImages::FindCommand(items, kMode);
    if (!item || !m_window)
        return;
    // The caption names the mode the item leads to, so orders mode shows the offers text.
    const bool ordersMode = m_window->GetSettings().GetTableSettings().GetMode() == 1;
    item->caption = ResourceManager::Instance().LoadString(ordersMode ? kOffersModeString : kOrdersModeString);
}

void OSContextMenu::Show(int x, int y)
{
    const std::vector<MenuItem> items = BuildMenu();
    if (items.empty())
        return;
    // TPM_RETURNCMD makes the call return the command; 0 means the menu was closed without a
    // choice.
    const unsigned command =
        MenuTracker::TrackPopupMenu(items, TPM_RETURNCMD | TPM_RIGHTBUTTON | TPM_NONOTIFY, {x, y}, m_window);
    if (command > 0)
        OnCommand(command);
}

void OSContextMenu::OnCommand(unsigned command)
{
    if (command >= kFirstPanelCommand) {
        const std::vector<std::wstring> names = OtherPanelNames();
        // Command 100002 is the third panel, index 2. The list may have become shorter while the
        // menu was open, hence the range check.
        const std::size_t index = command - kFirstPanelCommand;
        if (index < names.size())
            if (IAppMediator* mediator = PluginBase::GetAppMediator())
                mediator->MoveActiveModuleWndToPanel(names[index]);
    } else if (command == kMode && m_window) {
        m_window->GetPaneManager().SetMode(nullptr);
    }
}
