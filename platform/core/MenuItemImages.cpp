/*
 * Gives context menu commands their module pictures: Prepare loads one for each entry and shares
 * it between its own map and the matching item.
 */
#include "platform/core/MenuItemImages.h"

#include "platform/core/IAppMediator.h"
#include "platform/core/PluginBase.h"
#include "platform/ui/Image.h"

MenuItem* MenuItemImages::FindCommand(std::vector<MenuItem>& items, unsigned id)
{
    for (MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Command && item.id == id)
            return &item;
        // A popup is searched before the items that follow it, so the first match in menu order
        // wins.
        if (item.kind == MenuItem::Kind::Popup)
            if (MenuItem* found = FindCommand(item.items, id))
                return found;
    }
    return nullptr;
}

void MenuItemImages::Prepare(std::vector<MenuItem>& items, const std::vector<Entry>& entries)
{
    m_images.clear();
    IAppMediator* mediator = PluginBase::GetAppMediator();
    for (const Entry& entry : entries) {
        auto image = std::make_shared<Image>();
        if (!mediator || !mediator->LoadModuleKindImage(entry.moduleKind, *image))
            continue;
        // Kept even when no item has this command.
        m_images[entry.command] = image;
        if (MenuItem* item = FindCommand(items, entry.command))
            item->image = image;
    }
}
