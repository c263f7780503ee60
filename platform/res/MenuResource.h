#pragma once
#include "platform/res/MenuItem.h"

#include <string>
#include <string_view>
#include <vector>

// Reads a menu resource written in the lines of ResourceLines:
//
//   popup <TAB> caption [<TAB> grayed]
//       item <TAB> id <TAB> caption [<TAB> grayed] [<TAB> checked]
//       separator
//   end
//
// Popups nest; every popup is closed by "end".
class MenuResource {
public:
    // False, with the reasons in problems, when a line does not fit the
    // format, an "end" has no popup, a popup is never closed or the menu is
    // empty; a menu with a fault is not used at all.
    static bool Parse(std::string_view text, std::wstring_view fileName, std::vector<MenuItem>& menu,
                      std::vector<std::wstring>& problems);
};
