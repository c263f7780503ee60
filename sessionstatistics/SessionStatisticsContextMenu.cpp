#include "sessionstatistics/SessionStatisticsContextMenu.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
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

void SessionStatisticsContextMenu::Show(int x, int y)
{
    MenuItem move;
    move.id = kMoveToPanel;
    move.caption = L"Przenieś na";
    MenuItem popup;
    popup.kind = MenuItem::Kind::Popup;
    popup.items.push_back(std::move(move));
    std::vector<MenuItem> menu{std::move(popup)};
    BuildMoveToPanelSubmenu(menu, kMoveToPanel, OtherPanels(), kFirstPanelCommand);
    const unsigned command =
        MenuTracker::TrackPopupMenu(menu, TPM_RETURNCMD | TPM_NONOTIFY | TPM_RIGHTBUTTON, {x, y}, m_window);
    if (command > 0)
        OnCommand(command);
}

void SessionStatisticsContextMenu::OnCommand(unsigned command)
{
    if (command < kFirstPanelCommand)
        return;
    const std::vector<std::wstring> names = OtherPanels();
    const std::size_t index = command - kFirstPanelCommand;
    if (index < names.size())
        if (IAppMediator* mediator = PluginBase::GetAppMediator())
            mediator->MoveActiveModuleWndToPanel(names[index]);
}
