#pragma once
#include "platform/res/MenuItem.h"

#include <vector>

class CommandBar;

// Fills a bar with the entries of a menu resource: one control per command,
// a separator starting a group. The command bars' site is asked before each
// control is made (WM_KIT_BEFORECREATECONTROL) and told after
// (WM_KIT_AFTERCREATECONTROL), so the frame can put its own controls in.
class MenuBarLoader {
public:
    static void Fill(CommandBar& bar, const std::vector<MenuItem>& entries);
    // The same for a drop-down button's menu resource, whose items usually
    // stand wrapped in one popup named like the button: the button shows
    // the items themselves, not one entry leading to them.
    static void FillDropDown(CommandBar& bar, const std::vector<MenuItem>& menu);
};
