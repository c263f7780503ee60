/*
 * Walks the menu depth first, rewrites the first matching command in place and stops there, so a
 * second entry with the same id stays as it was.
 */
#include "platform/ui/BuildMoveToPanelSubmenu.h"

bool BuildMoveToPanelSubmenu(std::vector<MenuItem>& items, unsigned itemId,
                             const std::vector<std::wstring>& otherPanels, unsigned firstCommand)
{
    for (MenuItem& item : items) {
        if (item.kind == MenuItem::Kind::Popup) {
            if (BuildMoveToPanelSubmenu(item.items, itemId, otherPanels, firstCommand))
                return true;
            continue;
        }
        // Matches by kind as well as id; other kinds are passed over even if their id is equal.
        if (item.kind != MenuItem::Kind::Command || item.id != itemId)
            continue;
        if (otherPanels.empty()) {
            item.grayed = true;
            return true;
        }
        item.kind = MenuItem::Kind::Popup;
        item.items.clear();
        for (std::size_t i = 0; i < otherPanels.size(); ++i) {
            MenuItem panel;
            // With firstCommand 500, three panels get 500, 501 and 502, so the caller must keep
            // that range free.
            panel.id = firstCommand + static_cast<unsigned>(i);
            panel.caption = otherPanels[i];
            item.items.push_back(std::move(panel));
        }
        return true;
    }
    return false;
}
