#pragma once
#include "platform/res/MenuItem.h"

#include <string>
#include <vector>

// The "move to panel" entry of a module window's context menu: the command
// `itemId` among `items` (searched in popups too) becomes a popup of the
// other panels' captions, commands `firstCommand` + index. Without another
// panel the entry stays and is grayed. False when there is no such entry.
bool BuildMoveToPanelSubmenu(std::vector<MenuItem>& items, unsigned itemId,
                             const std::vector<std::wstring>& otherPanels, unsigned firstCommand);
